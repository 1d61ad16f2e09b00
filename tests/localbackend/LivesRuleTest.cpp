/*
 * Checks how a player's lives are spent and come back, with every moment passed in as a plain
 * millisecond number, so no test waits for real time. Spend takes a life and changes the account,
 * and At works out the lives for a given moment from that account. The fixture starts each test
 * with a full account counted at time 0.
 */
#include "localbackend/LivesRule.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace localbackend {
namespace {

class LivesRuleTest : public testing::Test {
protected:
    LivesRuleTest() { m_rule.Fill(m_account, 0); }

    // Three lives at most, one back every 100 ms.
    LivesRule m_rule{LivesSettings{3, 100}};
    Account m_account;
};

TEST_F(LivesRuleTest, FullPlayerHasNoLifeOnItsWay) {
    const LivesNow now = m_rule.At(m_account, 5000);
    EXPECT_EQ(now.m_lives, 3);
    EXPECT_EQ(now.m_nextLifeAtMs, 0);
}

TEST_F(LivesRuleTest, SpendingStartsTheClockAndLivesComeBackOneByOne) {
    ASSERT_TRUE(m_rule.Spend(m_account, 1000));
    // This spend must not restart the clock begun at 1000: the first life is still due at 1100,
    // not 1150, and the second at 1200.
    ASSERT_TRUE(m_rule.Spend(m_account, 1050));
    EXPECT_EQ(m_rule.At(m_account, 1050).m_lives, 1);
    EXPECT_EQ(m_rule.At(m_account, 1050).m_nextLifeAtMs, 1100);
    EXPECT_EQ(m_rule.At(m_account, 1100).m_lives, 2);
    EXPECT_EQ(m_rule.At(m_account, 1100).m_nextLifeAtMs, 1200);
    EXPECT_EQ(m_rule.At(m_account, 1199).m_lives, 2);
    EXPECT_EQ(m_rule.At(m_account, 1200).m_lives, 3);
    EXPECT_EQ(m_rule.At(m_account, 1200).m_nextLifeAtMs, 0);
}

TEST_F(LivesRuleTest, NeverRisesAboveTheMaximum) {
    ASSERT_TRUE(m_rule.Spend(m_account, 1000));
    EXPECT_EQ(m_rule.At(m_account, 1'000'000).m_lives, 3);
}

TEST_F(LivesRuleTest, NoLifeNoGameAndNothingChanges) {
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(m_rule.Spend(m_account, 1000));
    const Account before = m_account;
    // 1099 is one millisecond short of 1000 + 100. A refusal that moved the counted time would
    // push back the life that the spend at 1100 relies on.
    EXPECT_FALSE(m_rule.Spend(m_account, 1099));
    EXPECT_EQ(m_account.m_lives, before.m_lives);
    EXPECT_EQ(m_account.m_livesCountedAtMs, before.m_livesCountedAtMs);
    EXPECT_TRUE(m_rule.Spend(m_account, 1100));
}

TEST_F(LivesRuleTest, AClockGoingBackGivesNothing) {
    ASSERT_TRUE(m_rule.Spend(m_account, 1000));
    // 500 lies before the spend at 1000, so the elapsed time is negative; the count must stay at 3
    // - 1 = 2.
    EXPECT_EQ(m_rule.At(m_account, 500).m_lives, 2);
}

TEST(LivesRuleSettingsTest, RefusesRulesWithoutLivesOrInterval) {
    EXPECT_THROW(LivesRule(LivesSettings{0, 100}), std::invalid_argument);
    EXPECT_THROW(LivesRule(LivesSettings{3, 0}), std::invalid_argument);
}

} // namespace
} // namespace localbackend
