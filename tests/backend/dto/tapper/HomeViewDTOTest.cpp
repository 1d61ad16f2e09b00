/*
 * Checks the home screen's record: reading it from JSON, writing it back, and deriving the game
 * state from it. Status() first looks at the current tapper's id, then at its numeric status, and
 * for a played game also at the retries held in dudid. The remaining tests cover comparing two
 * records with SameAs and replacing the current tapper in place.
 */
#include "backend/dto/tapper/HomeViewDTO.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

namespace backend {
namespace {

using home::ZVKGameState;

// "Tapper_GetCurrentTapperAndNextProgrammed" answers this under "response".
constexpr std::string_view HomeAnswer = R"({
    "dudid": 2, "totalLives": 4, "timerLives": 1700000123456, "moneyPending": 12.5,
    "currentTapper": {"tapperId": "t7", "countdownToFinish": 5400000, "taps": 321, "prize": 500,
                      "prizeByPlayerPosition": 2.5, "status": 1, "playerHasDressedPimbo": true, "myPosition": 14},
    "nextProgrammedTapper": {"tapperId": "t8", "countdownToRelease": 86400000, "prize": 700}
})";

// Builds a record whose id, status and retries are chosen by the test, while the other tapper
// values are fixed. Differences that SameAs finds between two such records can therefore come only
// from these three arguments.
HomeViewDTO HomeWith(std::string a_tapperId, int a_status, int a_retries) {
    return HomeViewDTO(a_retries, PreviewTapperDTO(std::move(a_tapperId), 1000, 0, 10, 0.0f, a_status, true, 1),
                       NextProgrammedTapperDTO());
}

TEST(HomeViewDTOTest, ReadsTheHomeAnswer) {
    const HomeViewDTO home = *engine::json::Deserialize<HomeViewDTO>(HomeAnswer);

    EXPECT_EQ(home.Dudid(), 2);
    EXPECT_EQ(home.TotalLives(), 4);
    // The value is too large for 32 bits but well inside the range where a double holds whole
    // numbers exactly, so an exact comparison is sound.
    EXPECT_EQ(home.TimerLives(), 1700000123456.0);
    EXPECT_EQ(home.Money(), 12.5f);
    EXPECT_TRUE(home.IsThereCurrentGame());
    EXPECT_EQ(home.CurrentTapper().TapperId(), "t7");
    EXPECT_EQ(home.CurrentTapper().CountdownToFinish(), 5400000);
    EXPECT_EQ(home.CurrentTapper().Taps(), 321);
    EXPECT_EQ(home.CurrentTapper().Prize(), 500);
    EXPECT_EQ(home.CurrentTapper().PrizeByPlayerPosition(), 2.5f);
    EXPECT_EQ(home.CurrentTapper().CurrentStatus(), CurrentTapperStatus::Played);
    EXPECT_TRUE(home.CurrentTapper().PlayerHasDressedPimbo());
    EXPECT_EQ(home.CurrentTapper().MyPosition(), 14);
    EXPECT_EQ(home.NextProgrammedTapper().TapperId(), "t8");
    EXPECT_EQ(home.NextProgrammedTapper().CountdownToRelease(), 86400000);
    EXPECT_EQ(home.NextProgrammedTapper().Prize(), 700);
    // Status 1 means played, and dudid 2 leaves retries, so the two fields together give
    // ActivePlayedWithRetries.
    EXPECT_EQ(home.Status(), ZVKGameState::ActivePlayedWithRetries);
}

TEST(HomeViewDTOTest, RoundTripsThroughItsJsonForm) {
    const HomeViewDTO home = *engine::json::Deserialize<HomeViewDTO>(HomeAnswer);

    // Comparing whole records makes a field that is lost or changed on the way out or back in fail
    // here, provided the record's equality covers it.
    EXPECT_EQ(engine::json::Deserialize<HomeViewDTO>(engine::json::Serialize(home)), home);
}

TEST(HomeViewDTOTest, AnEmptyRecordHasNoCurrentGame) {
    const HomeViewDTO home;

    EXPECT_FALSE(home.IsThereCurrentGame());
    EXPECT_EQ(home.Status(), ZVKGameState::Inactive);
}

TEST(HomeViewDTOTest, TheRetriesConstructorLeavesLivesAndMoneyAtZero) {
    // The 3 passed as retries comes back as Dudid(), while total lives, the timer and money keep
    // their zero defaults.
    const HomeViewDTO home = HomeWith("t1", 0, 3);

    EXPECT_EQ(home.Dudid(), 3);
    EXPECT_EQ(home.TotalLives(), 0);
    EXPECT_EQ(home.TimerLives(), 0.0);
    EXPECT_EQ(home.Money(), 0.0f);
}

TEST(HomeViewDTOTest, ATextWhereANumberBelongsIsAJsonError) {
    // Numbers in quotes are not converted: the text "1" is refused for a status even though it
    // looks like a number.
    EXPECT_THROW(static_cast<void>(engine::json::Deserialize<HomeViewDTO>(R"({"currentTapper":{"status":"1"}})")),
                 engine::json::JsonError);
    // A text in place of the whole nested object is refused as well.
    EXPECT_THROW(static_cast<void>(engine::json::Deserialize<HomeViewDTO>(R"({"currentTapper":"t1"})")),
                 engine::json::JsonError);
}

// One row of the status table: an answer as JSON text and the game state it must lead to.
struct StatusCase {
    std::string_view m_name;
    std::string_view m_answer;
    std::optional<ZVKGameState> m_expected; // nothing: the status is refused
};

class HomeStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(HomeStatusTest, MapsToGameState) {
    const StatusCase& row = GetParam();
    // Reading succeeds for every row, even one with status 7 or -1; an unknown status is refused
    // only when Status() is called.
    const HomeViewDTO home = *engine::json::Deserialize<HomeViewDTO>(row.m_answer);

    // Rows without an expected state need the throw. The id decides first: status 7 without a
    // tapper id is still Inactive, but with the id "t1" it raises out_of_range. For status 1,
    // dudid 1 gives ActivePlayedWithRetries, while 0 and -3 both give ActivePlayedNoRetries.
    // Status 2 gives WaitingResults even with dudid 5, since retries matter only to a played game.
    if (row.m_expected)
        EXPECT_EQ(home.Status(), *row.m_expected);
    else
        EXPECT_THROW(static_cast<void>(home.Status()), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HomeStatusTest,
    testing::Values(
        StatusCase{"NoCurrentTapper", R"({"dudid":1})", ZVKGameState::Inactive},
        StatusCase{"EmptyIdWhateverTheStatus", R"({"currentTapper":{"tapperId":"","status":1}})",
                   ZVKGameState::Inactive},
        StatusCase{"NullIdWhateverTheStatus", R"({"currentTapper":{"tapperId":null,"status":2}})",
                   ZVKGameState::Inactive},
        StatusCase{"UnknownStatusWithoutTapper", R"({"currentTapper":{"status":7}})", ZVKGameState::Inactive},
        StatusCase{"OnGoing", R"({"currentTapper":{"tapperId":"t1","status":0}})", ZVKGameState::ActiveUnplayed},
        StatusCase{"PlayedWithOneRetry", R"({"dudid":1,"currentTapper":{"tapperId":"t1","status":1}})",
                   ZVKGameState::ActivePlayedWithRetries},
        StatusCase{"PlayedWithoutRetries", R"({"dudid":0,"currentTapper":{"tapperId":"t1","status":1}})",
                   ZVKGameState::ActivePlayedNoRetries},
        StatusCase{"PlayedWithNegativeRetries", R"({"dudid":-3,"currentTapper":{"tapperId":"t1","status":1}})",
                   ZVKGameState::ActivePlayedNoRetries},
        StatusCase{"WaitingResults", R"({"dudid":5,"currentTapper":{"tapperId":"t1","status":2}})",
                   ZVKGameState::WaitingResults},
        StatusCase{"UnknownStatusIsRefused", R"({"currentTapper":{"tapperId":"t1","status":7}})", std::nullopt},
        StatusCase{"NegativeStatusIsRefused", R"({"currentTapper":{"tapperId":"t1","status":-1}})", std::nullopt}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(HomeViewDTOTest, SameAsNeedsTheSameTournamentStatusAndRetries) {
    // Starting from an equal pair, each following line changes just one of id, status and retries,
    // so a comparison that ignored one of them would fail on its own line.
    EXPECT_TRUE(HomeWith("t1", 1, 2).SameAs(HomeWith("t1", 1, 2)));
    EXPECT_FALSE(HomeWith("t1", 1, 2).SameAs(HomeWith("t2", 1, 2)));
    EXPECT_FALSE(HomeWith("t1", 1, 2).SameAs(HomeWith("t1", 2, 2)));
    EXPECT_FALSE(HomeWith("t1", 1, 2).SameAs(HomeWith("t1", 1, 1)));
}

TEST(HomeViewDTOTest, SameAsIsNeverTrueWithoutACurrentGame) {
    // Even two identical records are not the same when no game is current, so SameAs cannot stand
    // in for plain equality.
    EXPECT_FALSE(HomeViewDTO().SameAs(HomeViewDTO()));
    // An empty id counts as no current game, although the tapper's other fields are filled in.
    EXPECT_FALSE(HomeWith("", 0, 0).SameAs(HomeWith("", 0, 0)));
    EXPECT_FALSE(HomeWith("t1", 0, 0).SameAs(HomeViewDTO()));
}

TEST(HomeViewDTOTest, UpdateCurrentTapperReplacesIt) {
    HomeViewDTO home = HomeWith("t1", 0, 1);

    // The id stays "t1" while the countdown goes from 1000 to 99 and the status from 0 to 2, so
    // the derived state must follow the new tapper.
    home.UpdateCurrentTapper(PreviewTapperDTO("t1", 99, 0, 10, 0.0f, 2, true, 1));

    EXPECT_EQ(home.CurrentTapper().CountdownToFinish(), 99);
    EXPECT_EQ(home.Status(), ZVKGameState::WaitingResults);
}

} // namespace
} // namespace backend
