/*
 * Checks the answer to a participation report, read from JSON with its nested daily prize, and the
 * record that code builds locally without a user name.
 */
#include "backend/dto/tapper/FinishedParticipationDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(FinishedParticipationDTOTest, ReadsTheAnswerToAParticipationReport) {
    const auto finished = *engine::json::Deserialize<FinishedParticipationDTO>(R"({
        "ticketsNumberWin": 3, "maxSkill": 120, "skill": 87, "league": 3, "leaguePrize": 15, "userName": "ana",
        "dailyParticipationPrize": {"daysInARowPlaying": 4, "powerUp": {"categoryId": 2, "subcategoryId": 5, "itemId": 1}}
    })");

    EXPECT_EQ(finished.TicketsNumberWin(), 3);
    EXPECT_EQ(finished.MaxSkill(), 120);
    EXPECT_EQ(finished.Skill(), 87);
    // League 3 is Jade in this enum; the lobby profile reads the same number as platinum through
    // the separate League enum.
    EXPECT_EQ(finished.TournamentLeague(), TournamentLeague::Jade);
    EXPECT_EQ(finished.UserName(), "ana");
    EXPECT_EQ(finished.GetDailyParticipationPrize().DaysInARowPlaying(), 4);
    // The nested power-up is a bare identifier, with neither price nor amount.
    EXPECT_EQ(finished.GetDailyParticipationPrize().PowerUp(), (StoreItemIdentifier{2, 5, 1}));
}

TEST(FinishedParticipationDTOTest, TheLocalResultOfATryGameHasNoUserName) {
    const FinishedParticipationDTO local(1, 10, 5, 0, 0, DailyParticipationPrize());

    // This constructor takes no user name, so the field must stay empty.
    EXPECT_EQ(local.UserName(), "");
    EXPECT_EQ(local.TournamentLeague(), TournamentLeague::Bronce);
}

} // namespace
} // namespace backend
