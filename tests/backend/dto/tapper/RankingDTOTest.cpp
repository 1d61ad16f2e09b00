/*
 * Checks the ranking answer in both directions. Reading gives the player's own row separately from
 * the ranked rows, which keep the order sent; writing a row built in code must produce the
 * backend's exact keys.
 */
#include "backend/dto/tapper/RankingDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(RankingDTOTest, ReadsTheOwnRowAndTheRankedRowsInOrder) {
    const RankingDTO ranking = *engine::json::Deserialize<RankingDTO>(R"({
        "playerParticipation": {"prize": 0, "ticketsNumber": {"gold": 2}, "league": 2, "itsMe": true,
                                "player": {"playerId": "me", "userName": "ana", "uploadIdMain": "",
                                           "uploadIdThumb": "", "isUpToDateTermsOfService": true}},
        "participations": [
            {"prize": 50.5, "ticketsNumber": {"diamond": 9}, "league": 4, "itsMe": false,
             "player": {"playerId": "p1", "userName": "top", "uploadIdMain": "m1", "uploadIdThumb": "t1"}},
            {"prize": 10, "league": 0, "itsMe": true, "player": {"playerId": "me", "userName": "ana"}}
        ]
    })");

    EXPECT_TRUE(ranking.PlayerParticipation().ItsMe());
    // The answer names only gold, which is enough: a partial ticket object is accepted.
    EXPECT_EQ(ranking.PlayerParticipation().TicketsNumber().Gold(), 2);
    EXPECT_TRUE(ranking.PlayerParticipation().Player().IsUpToDateTermsOfService());
    ASSERT_EQ(ranking.Participations().size(), 2u);
    const ParticipationDTO& first = ranking.Participations()[0];
    EXPECT_EQ(first.Prize(), 50.5f);
    // League 4 is diamond, the last of the five leagues counted from bronze at 0.
    EXPECT_EQ(first.League(), League::diamond);
    EXPECT_EQ(first.TicketsNumber().Diamond(), 9);
    EXPECT_EQ(first.Player().UserName(), "top");
    EXPECT_EQ(first.Player().UploadIdThumb(), "t1");
    // This player's object has no terms-of-service key, and the flag then reads as false.
    EXPECT_FALSE(first.Player().IsUpToDateTermsOfService());
    // The player's own row appears in the ranked list too, under the same id as the separate row
    // above.
    EXPECT_EQ(ranking.Participations()[1].Player().PlayerId(), "me");
}

TEST(RankingDTOTest, RowsBuiltInCodeWriteTheBackendsKeys) {
    const ParticipationDTO row(1.5f, TicketsNumber(), League::silver, false,
                               Tapper_playerDTO("p1", "bo", "m", "t", true));

    // The league is written as its number, silver being 1, and tickets that were never set are
    // written as explicit zeros.
    EXPECT_EQ(engine::json::Serialize(row),
              R"({"prize":1.5,"ticketsNumber":{"bronze":0,"silver":0,"gold":0,"platinum":0,"diamond":0},)"
              R"("league":1,"itsMe":false,"player":{"playerId":"p1","userName":"bo","uploadIdMain":"m",)"
              R"("uploadIdThumb":"t","isUpToDateTermsOfService":true}})");
}

} // namespace
} // namespace backend
