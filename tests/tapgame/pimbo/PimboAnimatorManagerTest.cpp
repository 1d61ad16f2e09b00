/*
 * Drives a character's animator through PimboAnimatorManager and checks both the animation it
 * records and the parameters it sets. A request such as Hit() or Zombie() changes the recorded
 * animation at once, while the controller changes state only when m_runtime steps. The way back
 * runs through the hooks on the controller's idle and tap machines, which lead to the hit-end
 * event and the return to Idle. The zombie requests are also checked as a table, and a manager
 * without an animator is checked on its own.
 */
#include "tapgame/pimbo/PimboAnimatorManager.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "tests/tapgame/pimbo/PimboTestSupport.h"

namespace tapgame::test {
namespace {

// The character's controller as the game expects it: an idle machine of two idles and a tap machine of
// six reactions with their hooks, an intro, an ending, a dance and the zombie states.
constexpr std::string_view CONTROLLER = R"({"name": "Pimbo",
  "parameters": [{"name": "OnIntro", "type": 3}, {"name": "OnEnd", "type": 3}, {"name": "OnHit", "type": 3},
    {"name": "isDancing", "type": 2}, {"name": "Zombie", "type": 1}, {"name": "IdleAnimation", "type": 1},
    {"name": "TapAnimation", "type": 1}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "machines": [
      {"name": "Idle", "defaultState": "pimbo_idle_0", "behaviours": ["PimboAnimatorIdle"],
       "entries": [{"destination": "pimbo_idle_1", "conditions": [{"mode": 4, "parameter": "IdleAnimation", "threshold": 1}]}]},
      {"name": "Tap", "defaultState": "pimbo_tap_0", "behaviours": ["PimboAnimatorTap"],
       "entries": [{"destination": "pimbo_tap_1", "conditions": [{"mode": 4, "parameter": "TapAnimation", "threshold": 1}]}]}],
    "states": [
      {"name": "pimbo_idle_0", "machine": "Idle", "length": 2, "loop": true},
      {"name": "pimbo_idle_1", "machine": "Idle", "length": 2, "loop": true},
      {"name": "pimbo_tap_0", "machine": "Tap", "length": 0.5,
       "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]},
      {"name": "pimbo_tap_1", "machine": "Tap", "length": 0.5,
       "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]},
      {"name": "pimbo_zombie@damage", "length": 1, "loop": true,
       "transitions": [{"destination": "Idle", "duration": 0,
                        "conditions": [{"mode": 4, "parameter": "Zombie", "threshold": 0}]}]}],
    "anyStateTransitions": [
      {"destination": "Tap", "conditions": [{"mode": 0, "parameter": "OnHit"}], "duration": 0, "canTransitionToSelf": false},
      {"destination": "pimbo_zombie@damage", "conditions": [{"mode": 4, "parameter": "Zombie", "threshold": 3}],
       "duration": 0, "canTransitionToSelf": false}]}]})";

// The character with an animator on its body, whose listener points back at it.
constexpr std::string_view ANIMATED_CHARACTER = R"({
  "components": [{"type": "SphereCollider"}, {"type": "Pimbo", "fields": {"m_animator": {"path": "Body", "component": "Animator"}}}],
  "children": [{"name": "Body", "components": [{"type": "Animator"},
    {"type": "PimboAnimatorListener", "fields": {"m_pimbo": {"path": "", "component": "Pimbo"}}}],
    "children": [{"name": "Head", "children": [{"name": "Crown"}, {"name": "Face"}]}]}]
})";

class PimboAnimatorManagerTest : public PimboFixture {
protected:
    // The order matters: the template is replaced before NewPimbo() builds the character from it,
    // and the controller is in place before the first frame runs. The hit-end handler is added
    // last, so m_hitEnds counts only what a test causes.
    PimboAnimatorManagerTest() {
        m_characterTemplate = ReadCharacter(ANIMATED_CHARACTER);
        m_pimbo = &NewPimbo(nullptr);
        m_pimbo->Animator()->SetController(engine::AnimatorController::Parse(CONTROLLER));
        engine::LogCapture quiet; // the bare character warns that it has no model
        m_runtime.Step(FRAME);
        Manager().OnHitEnd().Add(engine::Delegate<>::Bind<&PimboAnimatorManagerTest::HitEnded>(*this));
    }
    void HitEnded() { ++m_hitEnds; }
    [[nodiscard]] PimboAnimatorManager& Manager() const { return m_pimbo->AnimatorManager(); }
    [[nodiscard]] engine::Animator& Animator() const { return *m_pimbo->Animator(); }
    // Advances by many small steps instead of one long one, so that transitions and their hooks
    // run in frames as they would in play.
    void Frames(int a_count, double a_seconds) {
        for (int frame = 0; frame < a_count; ++frame)
            m_runtime.Step(a_seconds);
    }

    // A pointer and not a reference, because the character can only be built in the constructor's
    // body, after the template was replaced.
    Pimbo* m_pimbo{};
    int m_hitEnds{};
};

TEST_F(PimboAnimatorManagerTest, ATapReactionEndsWithOneHitEndAndTheIdleMachineTakesOver) {
    Manager().Hit();
    Manager().Hit(); // two taps in one frame play one reaction
    // The request is recorded before any frame has run; the animator itself has not moved yet.
    EXPECT_EQ(Manager().CurrentAnimation(), PimboAnimation::Hit);
    m_runtime.Step(0.1);
    // The reaction is drawn from 0 to 5, but this controller has an entry for 1 only. Any other
    // number falls to the default pimbo_tap_0, and since both states last 0.5 seconds the timing
    // below does not depend on the draw.
    const int reaction = Animator().GetInteger(PimboAnimatorManager::TAP_ANIMATION);
    EXPECT_GE(reaction, 0);
    EXPECT_LE(reaction, 5);
    EXPECT_EQ(Manager().CurrentAnimation(), PimboAnimation::Hit);

    // With the step above this makes 0.9 seconds, past the 0.5 second reaction, whose transition
    // to Idle waits for its full length.
    Frames(8, 0.1);
    EXPECT_EQ(m_hitEnds, 1);
    // Leaving the tap machine reset the trigger, so the reaction does not replay.
    EXPECT_FALSE(Animator().GetBool(PimboAnimatorManager::ON_HIT));
    EXPECT_EQ(Manager().CurrentAnimation(), PimboAnimation::Idle);
    // Entering the idle machine draws one of its two idles.
    const int idle = Animator().GetInteger(PimboAnimatorManager::IDLE_ANIMATION);
    EXPECT_TRUE(idle == 0 || idle == 1);
    // Another second without a tap: a replayed reaction would have raised the count to 2.
    Frames(10, 0.1);
    EXPECT_EQ(m_hitEnds, 1);
}

// One row: the text requested, then the Zombie parameter and the recorded animation expected after
// it.
struct ZombieCase {
    std::string_view m_name;
    std::string_view m_request;
    int m_parameter{};
    PimboAnimation m_animation{PimboAnimation::Idle};
};

class PimboAnimatorZombieTest : public PimboAnimatorManagerTest, public testing::WithParamInterface<ZombieCase> {};

TEST_P(PimboAnimatorZombieTest, SetsTheZombieStateByItsName) {
    const ZombieCase& row = GetParam();
    // Intro and 9 are values that no known request produces. A request that is ignored leaves both
    // as they are, and one that is understood visibly replaces both.
    Manager().SetCurrentAnimation(PimboAnimation::Intro);
    Animator().SetInteger(PimboAnimatorManager::ZOMBIE, 9);
    Manager().Zombie(row.m_request);
    EXPECT_EQ(Animator().GetInteger(PimboAnimatorManager::ZOMBIE), row.m_parameter);
    EXPECT_EQ(Manager().CurrentAnimation(), row.m_animation);
}

// The known texts map to 1, 2, 3 and 0, and "end" also returns the record to Idle. For "walk" and
// for empty text the expected values are the starting ones, 9 and Intro.
INSTANTIATE_TEST_SUITE_P(Table, PimboAnimatorZombieTest,
                         testing::Values(ZombieCase{"Idle", "idle", 1, PimboAnimation::Zombie},
                                         ZombieCase{"DamageIdle", "damage_idle", 2, PimboAnimation::Zombie},
                                         ZombieCase{"Damage", "damage", 3, PimboAnimation::Zombie},
                                         ZombieCase{"End", "end", 0, PimboAnimation::Idle},
                                         ZombieCase{"AnyOtherTextChangesNothing", "walk", 9, PimboAnimation::Intro},
                                         ZombieCase{"NoTextChangesNothing", "", 9, PimboAnimation::Intro}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(PimboAnimatorManagerTest, TheDamageRequestPlaysTheZombieDamageState) {
    // Sets Zombie to 3, which meets the any-state transition into the damage state. That
    // transition has no duration, so a single step completes it.
    Manager().Zombie("damage");
    m_runtime.Step(0.1);
    EXPECT_TRUE(Animator().GetCurrentAnimatorStateInfo(0).IsName("pimbo_zombie@damage"));
    // Sets Zombie to 0, the condition on which the damage state leaves for Idle; the state loops
    // and has no other way out.
    Manager().Zombie("end");
    m_runtime.Step(0.1);
    EXPECT_FALSE(Animator().GetCurrentAnimatorStateInfo(0).IsName("pimbo_zombie@damage"));
}

TEST_F(PimboAnimatorManagerTest, ADanceHidesTheBodyPieceItReplacesUntilItEnds) {
    // Taken before the dance starts, so the same object can be checked while it is hidden and
    // after it is shown again.
    engine::SceneObject& face = *m_pimbo->Object().FindChild("Body")->FindChild("Head")->FindChild("Face");
    Manager().Dance(true, m_pimbo->Object());
    EXPECT_FALSE(face.ActiveSelf());
    EXPECT_TRUE(Animator().GetBool(PimboAnimatorManager::IS_DANCING));
    EXPECT_EQ(Manager().CurrentAnimation(), PimboAnimation::Dancing);
    // Takes the same root object as the start did, as the hidden piece is found below it and
    // switched back on.
    Manager().Dance(false, m_pimbo->Object());
    EXPECT_TRUE(face.ActiveSelf());
    EXPECT_EQ(Manager().CurrentAnimation(), PimboAnimation::Idle);
}

TEST_F(PimboAnimatorManagerTest, IntroAndEndingFireTheirTriggers) {
    // No frame runs here, and the controller has no transition on either trigger, so both can
    // still be read as set through GetBool().
    Manager().OnIntro();
    EXPECT_EQ(Manager().CurrentAnimation(), PimboAnimation::Intro);
    EXPECT_TRUE(Animator().GetBool(PimboAnimatorManager::ON_INTRO));
    Manager().OnEnd();
    EXPECT_EQ(Manager().CurrentAnimation(), PimboAnimation::End);
    EXPECT_TRUE(Animator().GetBool(PimboAnimatorManager::ON_END));
}

TEST(PimboAnimatorManagerWithoutAnimatorTest, RecordsRequestsAndPlaysNothing) {
    // Requests must be accepted without an animator to play them. The later one wins, so the
    // record says Zombie and not Hit.
    PimboAnimatorManager manager(nullptr);
    manager.Hit();
    manager.Zombie("idle");
    EXPECT_EQ(manager.CurrentAnimation(), PimboAnimation::Zombie);
    EXPECT_EQ(manager.getAnimState(), nullptr);
}

} // namespace
} // namespace tapgame::test
