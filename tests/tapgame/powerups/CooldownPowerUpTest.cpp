/*
 * Steps a runtime by hand, frame by frame, and checks how the cooldown of a power-up moves between
 * 0 (spent) and 1 (ready). Activate spends the charge, then each pair of Step and Update moves the
 * value on by the scaled frame time divided by the recharge time. Step has to come before Update,
 * which works from the time that Step has just advanced. Real power-ups come from the translator,
 * while a recording one also notes its calls so that their order can be compared.
 */
#include "tapgame/powerups/CooldownPowerUp.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "frame/reactive/Listener.h"
#include "tapgame/powerups/PowerUpTranslator.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/tapgame/powerups/PowerUpTestSupport.h"

namespace tapgame {
namespace {

struct RechargeCase {
    const char* m_name;
    PowerUps m_id;
    float m_cooldownTime;
};

class CooldownRechargeTest : public engine::test::RuntimeFixture, public testing::WithParamInterface<RechargeCase> {};

// Frames of a 256th of the recharge time move the cooldown by exactly 1/256, so the end is exact.
TEST_P(CooldownRechargeTest, RechargesFromZeroInItsCooldownTimeEndingExactlyAtOne) {
    const RechargeCase& row = GetParam();
    const std::shared_ptr<IPowerUp> powerUp = PowerUpTranslator::Translator(row.m_id);
    ASSERT_EQ(powerUp->Type(), PowerUpType::Cooldown);
    std::vector<float> published;
    // Subscribing before Activate puts the drop to zero into the list. The 257 entries expected
    // below also show that subscribing publishes nothing by itself.
    const auto subscription = powerUp->GetCooldown().Subscribe(
        frame::Listener<float>::FromClosure([&published](float a_value) { published.push_back(a_value); }));

    powerUp->Activate();
    EXPECT_EQ(powerUp->GetCooldown().Value(), 0.0f) << "spent at once";
    const double frame = row.m_cooldownTime / 256.0;
    // Runs 255 of the 256 frames, so the value stops at 255/256. The last frame is stepped
    // separately to tell almost full from full.
    for (int step = 1; step < 256; ++step) {
        m_runtime.Step(frame);
        powerUp->Update();
    }
    EXPECT_LT(powerUp->GetCooldown().Value(), 1.0f) << "one frame short of the recharge time";
    EXPECT_FLOAT_EQ(powerUp->GetCooldown().Value(), 255.0f / 256.0f);
    m_runtime.Step(frame);
    powerUp->Update();
    EXPECT_EQ(powerUp->GetCooldown().Value(), 1.0f) << "exactly full when the recharge time has passed";
    EXPECT_EQ(published.size(), 257u) << "the spend and every step of the recharge are published";

    m_runtime.Step(frame);
    powerUp->Update();
    EXPECT_EQ(published.size(), 257u) << "a full cooldown does not move";
    powerUp->KillAndRestart();
    EXPECT_EQ(powerUp->GetCooldown().Value(), 1.0f);
}

// These times are exact in binary, so dividing them by 256 loses nothing: 12 seconds gives frames
// of 0.046875 seconds.
INSTANTIATE_TEST_SUITE_P(Table, CooldownRechargeTest,
                         testing::Values(RechargeCase{"Samurai", PowerUps::PowerUpSamurai, 47.5f},
                                         RechargeCase{"FrozenTime", PowerUps::PowerUpFrozenTime, 28.75f},
                                         RechargeCase{"Mines", PowerUps::PowerUpMines, 12.0f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

class CooldownPowerUpTest : public engine::test::RuntimeFixture {
protected:
    test::Calls m_calls;
    // Declared after m_calls because it is constructed with that list and keeps writing to it, and
    // members are built in declaration order.
    test::RecordingCooldown m_mines{m_calls, "Mines", PowerUps::PowerUpMines, 12.0f};
};

TEST_F(CooldownPowerUpTest, RechargesOnScaledGameTimeOnlyWhileAllowedAndRunsItsOwnStepEveryFrame) {
    m_mines.Activate();
    engine::Time::SetTimeScale(0.0f);
    m_runtime.Step(0.25);
    m_mines.Update();
    EXPECT_EQ(m_mines.GetCooldown().Value(), 0.0f) << "a frozen game does not recharge";

    engine::Time::SetTimeScale(0.5f);
    // Half speed turns the 0.25 second step into 0.125 seconds of game time, so a 12 second
    // recharge gains 0.125 / 12, about 0.0104.
    m_runtime.Step(0.25);
    m_mines.Update();
    EXPECT_FLOAT_EQ(m_mines.GetCooldown().Value(), 0.125f / 12.0f);

    m_mines.SetAllowRecharge(false);
    m_runtime.Step(0.25);
    m_mines.Update();
    EXPECT_FLOAT_EQ(m_mines.GetCooldown().Value(), 0.125f / 12.0f) << "held while it may not recharge";
    m_mines.SetAllowRecharge(true);
    // Recharging resumes from the held value: a second 0.125 seconds brings the total to 0.25, and
    // the step spent on hold is not made up.
    m_runtime.Step(0.25);
    m_mines.Update();
    EXPECT_FLOAT_EQ(m_mines.GetCooldown().Value(), 0.25f / 12.0f);

    // Four updates leave four entries, so the custom step also ran in the frozen frame and in the
    // one where recharging was held.
    EXPECT_EQ(m_calls, (test::Calls{"Mines.Activate", "Mines.CustomUpdate", "Mines.CustomUpdate", "Mines.CustomUpdate",
                                    "Mines.CustomUpdate"}));
}

TEST(CooldownPowerUpConstructionTest, ARechargeTimeMustBePositive) {
    test::Calls calls;
    for (const float time : {0.0f, -3.0f})
        EXPECT_THROW(test::RecordingCooldown(calls, "Bad", PowerUps::PowerUpMines, time), std::invalid_argument);
}

TEST(PowerUpKindsTest, AWeaponsButtonDoesNothingAndASingleUseStaysSpent) {
    const std::shared_ptr<IPowerUp> sword = PowerUpTranslator::Translator(PowerUps::PowerUpSword);
    sword->Activate();
    EXPECT_EQ(sword->GetCooldown().Value(), 1.0f);

    engine::Runtime runtime;
    const engine::RuntimeScope scope(runtime);
    const std::shared_ptr<IPowerUp> nuke = PowerUpTranslator::Translator(PowerUps::PowerUpNuke);
    nuke->Activate();
    // Ten frames make 2.5 seconds of game time, and the spent charge has to stay at zero through
    // all of them.
    for (int frame = 0; frame < 10; ++frame) {
        runtime.Step(0.25);
        nuke->Update();
    }
    EXPECT_EQ(nuke->GetCooldown().Value(), 0.0f);
    nuke->KillAndRestart();
    EXPECT_EQ(nuke->GetCooldown().Value(), 0.0f) << "KillAndRestart never refills";
}

} // namespace
} // namespace tapgame
