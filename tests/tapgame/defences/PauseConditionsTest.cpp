/*
 * Asks a list of conditions whether play is paused: the first that holds settles it, and with none
 * the answer is no. Results are not remembered, so each call asks again.
 */
#include "tapgame/defences/PauseConditions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tapgame {
namespace {

TEST(PauseConditionsTest, WithoutConditionsNothingIsPaused) {
    PauseConditions conditions;
    // An empty condition is accepted and counts for nothing.
    conditions.AddCondition({});
    EXPECT_FALSE(conditions.Paused());
}

TEST(PauseConditionsTest, AsksInOrderAndStopsAtTheFirstThatHolds) {
    std::vector<std::string> asked;
    bool danceRunning = false;
    PauseConditions conditions;
    conditions.AddCondition([&] {
        asked.emplace_back("Dance");
        return danceRunning;
    });
    conditions.AddCondition([&] {
        asked.emplace_back("Other");
        return true;
    });

    // The first condition says no, so the second is asked as well.
    EXPECT_TRUE(conditions.Paused());
    EXPECT_EQ(asked, (std::vector<std::string>{"Dance", "Other"}));

    asked.clear();
    danceRunning = true;
    EXPECT_TRUE(conditions.Paused());
    // Conditions behind the one that holds are not called, so none may rely on being run.
    EXPECT_EQ(asked, std::vector<std::string>{"Dance"});
}

TEST(PauseConditionsTest, IsNotPausedWhileNoConditionHolds) {
    bool danceRunning = false;
    PauseConditions conditions;
    conditions.AddCondition([&] { return danceRunning; });
    EXPECT_FALSE(conditions.Paused());
    // The lambda captures the flag by reference, so the same condition gives a new answer on the
    // next call.
    danceRunning = true;
    EXPECT_TRUE(conditions.Paused());
    danceRunning = false;
    EXPECT_FALSE(conditions.Paused());
}

} // namespace
} // namespace tapgame
