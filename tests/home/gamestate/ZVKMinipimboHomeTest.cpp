// The mini character's animator parameters: the state it shows, the holds of the logo and the idle, and
// the forced spin.
#include "home/gamestate/ZVKMinipimboHome.h"

#include <memory>

#include <gtest/gtest.h>

#include "backend/dto/tapper/ZVKGameState.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Objects.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace home {
namespace {

// Declares the parameters that the mini character writes: State is read back as an integer, the
// other three as booleans. The one looping state has no transitions, so the values a test reads
// are those the component set.
std::shared_ptr<const engine::AnimatorController> Controller() {
    return engine::AnimatorController::Parse(R"({"name":"Minipimbo","parameters":[
        {"name":"State","type":1},{"name":"AllowContinue","type":2},{"name":"StateChange","type":2},
        {"name":"ForceSpin","type":2}],
        "layers":[{"name":"Base","defaultState":"Idle","states":[{"name":"Idle","length":1,"loop":true}]}]})");
}

class ZVKMinipimboHomeTest : public tests::EngineRuntimeFixture {
protected:
    // The animator is added first, so it is already on the object when the mini character arrives.
    ZVKMinipimboHomeTest() {
        engine::SceneObject& object = engine::CreateObject("Minipimbo");
        m_animator = &object.AddComponent<engine::Animator>(Controller());
        m_minipimbo = &object.AddComponent<ZVKMinipimboHome>();
    }
    [[nodiscard]] bool Bool(const char* a_name) const { return m_animator->GetBool(a_name); }

    engine::Animator* m_animator{};
    ZVKMinipimboHome* m_minipimbo{};
};

TEST_F(ZVKMinipimboHomeTest, TheFirstStateSetsNoChangeAndALaterOneDoes) {
    // Nothing has been shown before this call, so State is written without raising StateChange.
    // From the second call on the flag is raised even for an equal state, here 1 followed by 1.
    m_minipimbo->ChangeState(ZVKGameState::ActivePlayedNoRetries);
    EXPECT_EQ(m_animator->GetInteger("State"), 1);
    EXPECT_FALSE(Bool("StateChange"));
    m_minipimbo->ChangeState(ZVKGameState::ActivePlayedNoRetries);
    EXPECT_TRUE(Bool("StateChange")) << "the same state again still counts as a change";
    EXPECT_EQ(m_animator->GetInteger("State"), 1);
}

TEST_F(ZVKMinipimboHomeTest, TheLogoHoldsUnlessAChangeWaitsAndTheIdleHoldsItsTime) {
    m_minipimbo->ChangeState(ZVKGameState::Inactive);
    // No change is waiting after a first state, so entering the logo holds the animation until its
    // time has passed, which takes one frame with a time of 0.
    m_minipimbo->OnBrandStateEnter();
    EXPECT_FALSE(Bool("AllowContinue")) << "the logo holds for its time (0 s here: until the next frame)";
    m_runtime.Step();
    EXPECT_TRUE(Bool("AllowContinue"));

    m_minipimbo->ChangeState(ZVKGameState::ActiveUnplayed);
    // The second ChangeState raised StateChange. Entering the logo uses that flag up and allows
    // the animation to go on in the same call, without waiting for a frame.
    m_minipimbo->OnBrandStateEnter();
    EXPECT_FALSE(Bool("StateChange"));
    EXPECT_TRUE(Bool("AllowContinue")) << "a waiting state shows at once";

    m_minipimbo->ForceSpinning();
    EXPECT_TRUE(Bool("ForceSpin"));
    // Entering the idle ends a forced spin, so one request spins once, and it starts a new hold by
    // clearing AllowContinue.
    m_minipimbo->OnIdleStateEnter(0);
    EXPECT_FALSE(Bool("ForceSpin"));
    EXPECT_FALSE(Bool("AllowContinue"));
}

TEST(ZVKMinipimboHomeStateTest, MapsEveryGameState) {
    // Several game states share a number: both states in which the player can still play give 0,
    // and the two without a number of their own give -1. A value outside the enumeration, such as
    // 7, throws and does not fall back to -1.
    EXPECT_EQ(ZVKMinipimboHome::StateValue(ZVKGameState::ActiveUnplayed), 0);
    EXPECT_EQ(ZVKMinipimboHome::StateValue(ZVKGameState::ActivePlayedWithRetries), 0);
    EXPECT_EQ(ZVKMinipimboHome::StateValue(ZVKGameState::ActivePlayedNoRetries), 1);
    EXPECT_EQ(ZVKMinipimboHome::StateValue(ZVKGameState::Inactive), 2);
    EXPECT_EQ(ZVKMinipimboHome::StateValue(ZVKGameState::Undefined), -1);
    EXPECT_EQ(ZVKMinipimboHome::StateValue(ZVKGameState::WaitingResults), -1);
    EXPECT_THROW((void)ZVKMinipimboHome::StateValue(static_cast<ZVKGameState>(7)), std::out_of_range);
}

} // namespace
} // namespace home
