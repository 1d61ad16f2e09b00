#include "tournament/lobby/DifficultyTiers.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tournament {
namespace {

struct TierCase {
    std::string_view m_name;
    int m_difficulty;
    int m_highlightedPanel;
    float m_scroll;
    std::string_view m_levelKey;
};

class DifficultyTiersTest : public testing::TestWithParam<TierCase> {};

TEST_P(DifficultyTiersTest, HighlightsTheTiersPanelScrollsToItAndNamesTheRivalsLevel) {
    const TierCase& row = GetParam();
    EXPECT_EQ(SwitchInt(DifficultyTier(row.m_difficulty)), row.m_highlightedPanel);
    EXPECT_FLOAT_EQ(DefenseScrollPosition(row.m_difficulty), row.m_scroll);
    EXPECT_EQ(LevelTitleKey(OpponentLevel(row.m_difficulty)), row.m_levelKey);
}

// Panel j shows the Dudid of tier 4 − j, so the lowest tier is the fifth panel; tiers 4 and 5 share the first
// one and a higher tier leaves all five plain (it is kept as a panel number none of them has).
INSTANTIATE_TEST_SUITE_P(
    Table, DifficultyTiersTest,
    testing::Values(TierCase{"Zero", 0, 4, 0.0f, "Tournament_DefenseSection_TitleTopBox_05"},
                    TierCase{"LastOfTierZero", 19, 4, 0.0f, "Tournament_DefenseSection_TitleTopBox_05"},
                    TierCase{"TierOne", 20, 3, 0.25f, "Tournament_DefenseSection_TitleTopBox_04"},
                    TierCase{"TierThree", 79, 1, 0.75f, "Tournament_DefenseSection_TitleTopBox_02"},
                    TierCase{"TierFour", 80, 0, 1.0f, "Tournament_DefenseSection_TitleTopBox_01"},
                    TierCase{"LastOfTierFour", 99, 0, 1.0f, "Tournament_DefenseSection_TitleTopBox_01"},
                    TierCase{"TierFive", 100, 0, 1.25f, "Tournament_DefenseSection_TitleTopBox_01"},
                    TierCase{"LastOfTierFive", 119, 0, 1.25f, "Tournament_DefenseSection_TitleTopBox_01"},
                    TierCase{"TierSix", 120, 6, 1.5f, "Tournament_DefenseSection_TitleTopBox_06"},
                    TierCase{"FarAbove", 250, 12, 3.0f, "Tournament_DefenseSection_TitleTopBox_012"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(DifficultyTiersRuleTest, OnlyTheFivePanelNumbersAreHighlightedForTheSixTiersTheServerKnows) {
    for (int tier = 0; tier <= 5; ++tier) {
        EXPECT_GE(SwitchInt(tier), 0) << tier;
        EXPECT_LT(SwitchInt(tier), REWARD_PANEL_COUNT) << tier;
    }
    EXPECT_GE(SwitchInt(6), REWARD_PANEL_COUNT);
}

} // namespace
} // namespace tournament
