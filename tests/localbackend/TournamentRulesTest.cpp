/*
 * Checks the arithmetic of TournamentRules: how added tickets raise an account's skill and league,
 * how hits become a capped score, and what a place pays. The ticket rows each run against a fresh
 * Account, while the score and prize tests build the rules from TournamentSettings and rely on its
 * defaults for what they don't set.
 */
#include "localbackend/TournamentRules.h"

#include <string>

#include <gtest/gtest.h>

namespace localbackend {
namespace {

struct TicketsCase {
    std::string m_name;
    std::int32_t m_league;
    std::int32_t m_skill;
    std::int32_t m_tickets;
    std::int32_t m_expectedLeague;
    std::int32_t m_expectedSkill;
};

class TournamentRulesTicketsTest : public testing::TestWithParam<TicketsCase> {};

TEST_P(TournamentRulesTicketsTest, ClimbsTheLeaguesWithTheSkill) {
    const TicketsCase& row = GetParam();
    Account account;
    account.m_league = row.m_league;
    account.m_skill = row.m_skill;
    TournamentRules::AddTickets(account, row.m_tickets);
    EXPECT_EQ(account.m_league, row.m_expectedLeague);
    EXPECT_EQ(account.m_skill, row.m_expectedSkill);
    // The tickets are booked under the league the account started in, even when the same call
    // moves it up, and a negative amount books nothing.
    EXPECT_EQ(account.m_tickets.Of(row.m_league), std::max(0, row.m_tickets));
}

// In "SeveralLeaguesAtOnce", 35 tickets spend 10 to leave league 0 and 20 to leave league 1, so 5
// remain as skill in league 2. League 4 has nothing above it, so 45 + 20 stops at 50 instead of
// wrapping to 0.
INSTANTIATE_TEST_SUITE_P(Table, TournamentRulesTicketsTest,
                         testing::Values(TicketsCase{"StaysBelowTheMaximum", 0, 0, 9, 0, 9},
                                         TicketsCase{"FullSkillMovesUp", 0, 5, 5, 1, 0},
                                         TicketsCase{"SeveralLeaguesAtOnce", 0, 0, 35, 2, 5},
                                         TicketsCase{"TopLeagueKeepsAFullSkill", 4, 45, 20, 4, 50},
                                         TicketsCase{"NoTicketsNoChange", 2, 7, 0, 2, 7},
                                         TicketsCase{"NegativeTicketsAreNone", 1, 3, -4, 1, 3}),
                         [](const auto& a_info) { return a_info.param.m_name; });

TEST(TournamentRulesTest, ScoreCapCountsHitsUpToWhatTheGamesLengthAllows) {
    const TournamentSettings settings;
    const TournamentRules rules(settings);
    EXPECT_EQ(rules.ScoreCap(0), 0);
    EXPECT_EQ(rules.ScoreCap(10), 150);
    EXPECT_EQ(rules.ScoreCap(-3), 0);
    // Each hit is worth 15 until the count reaches 90 * 12 = 1080, which holds the cap at 16200.
    EXPECT_EQ(rules.ScoreCap(1000000), 90 * 12 * 15);
}

TEST(TournamentRulesTest, PlacesShareTheMoneyAndAllWinDudid) {
    TournamentSettings settings;
    settings.m_prize = 200;
    const TournamentRules rules(settings);
    // The prize is in whole units and the answer in cents: 200 gives 20000 cents, of which first
    // place takes half and third a fifth.
    EXPECT_EQ(rules.PrizeOf(1, 0, 1).m_moneyCents, 10000);
    EXPECT_EQ(rules.PrizeOf(3, 0, 1).m_moneyCents, 4000);
    EXPECT_EQ(rules.PrizeOf(4, 0, 1).m_moneyCents, 0);
    EXPECT_EQ(rules.PrizeOf(4, 2, 1).m_dudid, 10 + TournamentRules::LeaguePrize(2));
    EXPECT_TRUE(rules.PrizeOf(4, 0, 1).m_powerUps.empty());
    EXPECT_EQ(rules.PrizeOf(2, 0, 1).m_powerUps, (std::vector<ItemRef>{{ItemRef::PowerUps, 2, 1}}));
}

// The result screen offers the claim only after counting tickets into its box, so a place without tickets
// could never claim a podium's money.
TEST(TournamentRulesTest, PodiumPlaceWithoutTicketsWinsOnlyTheDudidOfThePlacesBelow) {
    TournamentSettings settings;
    settings.m_prize = 200;
    const TournamentRules rules(settings);
    const PlacePrize first = rules.PrizeOf(1, 1, 0);
    EXPECT_EQ(first.m_moneyCents, 0);
    EXPECT_TRUE(first.m_powerUps.empty());
    EXPECT_EQ(first.m_dudid, rules.PrizeOf(4, 1, 1).m_dudid);
}

} // namespace
} // namespace localbackend
