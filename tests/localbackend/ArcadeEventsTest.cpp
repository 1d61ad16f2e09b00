/*
 * Reports arcade scores through the player gateway and checks the medals, dudid and unlocked
 * levels that come back. Complete sends one report and Profile reads the stored state; both go
 * through AskGateway, which dispatches before it returns, so a test can use the value at once. An
 * empty optional means that no success arrived, and m_failure then holds the error text. Since
 * progress is kept between calls, the order of the reports within a test decides what each one
 * earns.
 */
#include "localbackend/ArcadeEvents.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/dto/arcade/ArcadeLevelCompletedDTO.h"
#include "backend/dto/arcade/MyArcadeProfileDTO.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "engine/core/Log.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"

namespace localbackend {
namespace {

using backend::MedalType;

// The client's player gateway against the embedded backend's arcade, whose medals cost 10, 25 and 50 points.
class ArcadeEventsTest : public testing::Test {
protected:
    // Registers and activates the player, which leaves a signed-in session for the gateway calls
    // that follow.
    void SetUp() override { m_harness.SignUp("anna"); }

    std::optional<backend::MyArcadeProfileDTO> Profile() {
        return AskGateway<backend::MyArcadeProfileDTO>(m_harness, m_failure, [&](auto a_success, auto a_failure) {
            m_harness.Run().Player().GetMyArcadeProfile(a_success, a_failure);
        });
    }
    // The world comes last here so that it can default to 1, while the gateway takes it first.
    std::optional<backend::ArcadeLevelCompletedDTO> Complete(std::int32_t a_level, std::int32_t a_score,
                                                             std::int32_t a_world = 1) {
        return AskGateway<backend::ArcadeLevelCompletedDTO>(m_harness, m_failure, [&](auto a_success, auto a_failure) {
            m_harness.Run().Player().ArcadeLevelCompleted(a_world, a_level, a_score, a_success, a_failure);
        });
    }

    EmbeddedBackendHarness m_harness;
    // AskGateway clears this at the start of each call, so it describes the latest call only.
    std::string m_failure;
};

TEST_F(ArcadeEventsTest, NewPlayerHasTheFirstLevelOfOneWorldOfFive) {
    const std::optional<backend::MyArcadeProfileDTO> profile = Profile();
    ASSERT_TRUE(profile.has_value()) << m_failure;
    ASSERT_EQ(profile->Worlds().size(), 1U);
    const backend::ArcadeProfileWorld& world = profile->Worlds()[0];
    EXPECT_EQ(world.World(), 1);
    EXPECT_EQ(world.LevelUnlocked(), 1);
    EXPECT_TRUE(world.Levels().empty());
    ASSERT_EQ(world.TapsToMedal().size(), 5U);
    // Lists count from zero, so index 4 is the fifth level.
    EXPECT_EQ(world.TapsToMedal()[4].Gold(), 50);
    ASSERT_EQ(world.MedalsToAccess().size(), 5U);
    EXPECT_EQ(world.MedalsToAccess()[0].Bronze(), 0);
    EXPECT_EQ(world.MedalsToAccess()[3].Bronze(), 3);
}

TEST_F(ArcadeEventsTest, MedalStepsWinDudidOnceAndBronzeUnlocksTheNextLevel) {
    // Must exist before the report is sent, or the log line checked below would be missed.
    const engine::LogCapture log;
    // 30 points lie between silver at 25 and gold at 50. The bronze and silver steps are both new,
    // so they pay together: 10 + 20 = 30.
    std::optional<backend::ArcadeLevelCompletedDTO> silver = Complete(1, 30);
    ASSERT_TRUE(silver.has_value()) << m_failure;
    EXPECT_EQ(silver->MedalType(), MedalType::Silver);
    // This is the best medal from before the report: None here, and Silver in the next report
    // although that one earns only Bronze.
    EXPECT_EQ(silver->MaxMedalType(), MedalType::None);
    EXPECT_EQ(silver->Dudid(), 10 + 20);
    EXPECT_EQ(silver->OldMaxScore(), 0);
    EXPECT_EQ(silver->NewMaxScore(), 30);
    EXPECT_EQ(silver->TapsToMedal().size(), 5U);
    EXPECT_TRUE(log.Contains("arcade level 1 of world 1 scored 30"));

    // 12 points reach bronze again, but that step has been paid, so nothing is won and the best
    // score stays 30.
    const std::optional<backend::ArcadeLevelCompletedDTO> worse = Complete(1, 12);
    ASSERT_TRUE(worse.has_value());
    EXPECT_EQ(worse->MedalType(), MedalType::Bronze);
    EXPECT_EQ(worse->MaxMedalType(), MedalType::Silver);
    EXPECT_EQ(worse->Dudid(), 0);
    EXPECT_EQ(worse->NewMaxScore(), 30);

    const std::optional<backend::ArcadeLevelCompletedDTO> gold = Complete(1, 50);
    ASSERT_TRUE(gold.has_value());
    // Only the gold step is left to pay, which brings the total to 30 + 40 = 70, the sum read from
    // the player's profile below.
    EXPECT_EQ(gold->Dudid(), 40);

    const std::optional<backend::MyArcadeProfileDTO> profile = Profile();
    ASSERT_TRUE(profile.has_value());
    const backend::ArcadeProfileWorld& world = profile->Worlds()[0];
    EXPECT_EQ(world.LevelUnlocked(), 2);
    ASSERT_EQ(world.Levels().size(), 1U);
    EXPECT_EQ(world.Levels()[0].Score(), 50);
    EXPECT_EQ(world.Levels()[0].LastScore(), 50);
    EXPECT_EQ(world.Levels()[0].MedalAchieved(), MedalType::Gold);
    const std::optional<backend::MyProfileDTO> mine =
        AskGateway<backend::MyProfileDTO>(m_harness, m_failure, [&](auto a_success, auto a_failure) {
            m_harness.Run().Player().GetMyProfile(a_success, a_failure);
        });
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(mine->TotalArcadeDudid(), 70);
    EXPECT_EQ(mine->Medals().Gold(), 1);
}

// 10 points are exactly the bronze limit. The levels must be played in order, because each becomes
// playable through the bronze of the one before. After the fifth, the unlocked level reads 6, one
// past the last level that can be reported.
TEST_F(ArcadeEventsTest, AllFiveLevelsWithBronzeUnlockSix) {
    for (std::int32_t level = 1; level <= 5; ++level)
        ASSERT_TRUE(Complete(level, 10).has_value()) << level << ": " << m_failure;
    const std::optional<backend::MyArcadeProfileDTO> profile = Profile();
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->Worlds()[0].LevelUnlocked(), 6);
    EXPECT_EQ(profile->Worlds()[0].Levels().size(), 5U);
}

struct RefusedReportCase {
    std::string_view m_name;
    std::int32_t m_world{};
    std::int32_t m_level{};
    std::int32_t m_score{};
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class RefusedReportTest : public ArcadeEventsTest, public testing::WithParamInterface<RefusedReportCase> {};

TEST_P(RefusedReportTest, IsRefusedAndKeepsNothing) {
    const RefusedReportCase& row = GetParam();
    EXPECT_FALSE(Complete(row.m_level, row.m_score, row.m_world).has_value());
    // Has to be checked before Profile, whose own call clears the text.
    EXPECT_FALSE(m_failure.empty());
    const std::optional<backend::MyArcadeProfileDTO> profile = Profile();
    ASSERT_TRUE(profile.has_value());
    EXPECT_TRUE(profile->Worlds()[0].Levels().empty());
}

// The player is new, so only level 1 of world 1 is open. Levels 0 and 6 lie just outside the five,
// while level 2 is in range but still locked.
INSTANTIATE_TEST_SUITE_P(Table, RefusedReportTest,
                         testing::Values(RefusedReportCase{"AnotherWorld", 2, 1, 10},
                                         RefusedReportCase{"LevelZero", 1, 0, 10},
                                         RefusedReportCase{"LevelSix", 1, 6, 10},
                                         RefusedReportCase{"LevelNotUnlocked", 1, 2, 10},
                                         RefusedReportCase{"NegativeScore", 1, 1, -1}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace localbackend
