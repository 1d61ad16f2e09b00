/*
 * Exercises the stack of behaviours that decides how a character moves, scales and answers hits.
 * Behaviours added early wait in a pending list until Initialize() joins them, after which an
 * addition runs at once. On a frame step or a hit, the topmost behaviour that owns it acts alone,
 * and then all add their side effects from the bottom up. RecordingBehaviour writes its calls into
 * m_calls, which is how the tests see the order, while the regular behaviour shows only through
 * the score, the rotation and the printed names.
 */
#include "tapgame/pimbo/PimboBehaviourManager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenEngine.h"
#include "frame/utils/InvalidOperationError.h"
#include "tapgame/pimbo/BehaviourGroup.h"
#include "tests/tapgame/pimbo/PimboTestSupport.h"

namespace tapgame::test {
namespace {

using Settings = RecordingBehaviour::Settings;

// A stack over a character that has run its first frame, with the stack's own tweens and draws.
class PimboBehaviourManagerTest : public PimboFixture {
protected:
    PimboBehaviourManagerTest() {
        engine::LogCapture quiet; // the bare character warns that it has no model
        m_runtime.Step(FRAME);
    }

    // Entries in the shared log start with the name given here, such as "First.OnAdd". The default
    // settings own neither the step nor the hits.
    std::shared_ptr<RecordingBehaviour> Behaviour(const std::string& a_name, Settings a_settings = {}) {
        return std::make_shared<RecordingBehaviour>(m_calls, a_name, a_settings);
    }
    // Left to each test, because several check what the stack does before it is initialised.
    void Initialize() { m_stack.Initialize(m_pimbo); }

    Calls m_calls;
    int m_points{};
    Pimbo& m_pimbo{NewPimbo(nullptr)};
    // The tweens and the generator are passed to m_stack, so they are declared before it: members
    // are built in this order and destroyed in reverse. The fixed seed makes the stack's draws
    // repeatable.
    engine::tween::TweenEngine m_tweens;
    engine::Random m_random{7};
    PimboBehaviourManager m_stack{nullptr, m_tweens, m_random};
};

// These are the neutral values on which other behaviours build: scale 1, speed 10 and a collider
// that is on.
TEST_F(PimboBehaviourManagerTest, AFreshCharacterHasTheRegularBehaviourAlone) {
    Initialize();
    EXPECT_FLOAT_EQ(m_stack.Scale(), 1.0f);
    EXPECT_FLOAT_EQ(m_stack.Speed(), 10.0f);
    EXPECT_TRUE(m_pimbo.Collider()->IsEnabled());
    EXPECT_EQ(m_stack.PrintBehaviours(), " RegularBehaviour");
    EXPECT_NE(m_stack.MovementManager(), nullptr);
}

TEST_F(PimboBehaviourManagerTest, PendingBehavioursJoinInArrivalOrderAfterTheRegularOne) {
    m_stack.Add(Behaviour("First"));
    m_stack.Add(Behaviour("Second"));
    EXPECT_TRUE(m_calls.empty());
    // Three and not two, because the regular behaviour is itself pending from the start and stands
    // first.
    ASSERT_EQ(m_stack.PendingToAdd().size(), 3u);

    Initialize();
    EXPECT_EQ(m_calls, (Calls{"First.OnAdd", "Second.OnAdd"}));
    EXPECT_EQ(m_stack.PrintBehaviours(), " RegularBehaviour RecordingBehaviour RecordingBehaviour");
    EXPECT_TRUE(m_stack.PendingToAdd().empty());
    // Once initialised an addition runs at once.
    m_stack.Add(Behaviour("Third"));
    EXPECT_EQ(m_calls.back(), "Third.OnAdd");
}

TEST_F(PimboBehaviourManagerTest, FoldsScaleSpeedAndInvulnerability) {
    Initialize();
    m_stack.Add(Behaviour("Fast", {.m_scale = 0.5f, .m_speed = 1.2f}));
    m_stack.Add(Behaviour("Faster", {.m_speed = 1.4f}));
    // The factors multiply the base speed: 10 * 1.2 * 1.4 = 16.8. Only "Fast" changes the scale,
    // which also reaches the character's transform without a frame step.
    EXPECT_NEAR(m_stack.Speed(), 16.8f, 1e-4f);
    EXPECT_FLOAT_EQ(m_stack.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(m_pimbo.GetTransform().LocalScale().x, 0.5f);

    // A shield turns the collider off at once; once it leaves, the next frame's pass turns it on.
    const auto shield = Behaviour("Shield", {.m_invulnerable = true});
    m_stack.Add(shield);
    EXPECT_FALSE(m_pimbo.Collider()->IsEnabled());
    shield->Leave();
    EXPECT_FALSE(m_pimbo.Collider()->IsEnabled());
    m_stack.Update();
    EXPECT_TRUE(m_pimbo.Collider()->IsEnabled());
}

TEST_F(PimboBehaviourManagerTest, TheTopOwnerTakesTheFrameStepAndEveryoneAddsTheirSideEffect) {
    Initialize();
    m_stack.Add(Behaviour("Dance", {.m_ownsUpdate = true}));
    m_stack.Add(Behaviour("Duck"));
    m_pimbo.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    const engine::Quaternion before = m_pimbo.GetTransform().Rotation();
    // Clears the OnAdd entries, so that the log holds this frame's calls alone.
    m_calls.clear();

    m_stack.Update();
    // The dance owns the step, once; the regular behaviour below it does not turn the character.
    EXPECT_EQ(m_calls, (Calls{"Dance.OwnUpdate", "Dance.Update", "Duck.Update"}));
    EXPECT_EQ(m_pimbo.GetTransform().Rotation(), before);
}

TEST_F(PimboBehaviourManagerTest, TheRegularBehaviourTurnsTheCharacterAwayFromTheCamera) {
    Initialize();
    m_pimbo.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    // At {6, 0, 0} the character is turned to face along x, away from the origin, which is a yaw
    // of 90 degrees.
    m_stack.Update();
    const engine::Vector3 forward = m_pimbo.GetTransform().Rotation() * engine::Vector3::Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_EQ(m_stack.LookAtCamera(), engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(PimboBehaviourManagerTest, HitsGoToTheTopOwnerOfHitsThenToEveryone) {
    // As the character's model does, before the regular behaviour joins.
    m_stack.AddOnScore([this] { ++m_points; });
    Initialize();
    m_stack.Add(Behaviour("Dance", {.m_ownsUpdate = true}));
    m_calls.clear();
    // The dance owns the step but not the hits: the regular behaviour scores.
    m_stack.OnHit(DamageType::Regular);
    EXPECT_EQ(m_points, 1);
    EXPECT_EQ(m_calls, Calls{"Dance.Hit"});

    // The booster lies above the regular behaviour and takes the hit itself, so the score stays at
    // 1. The side effects still reach both recorders, the lower one first.
    m_stack.Add(Behaviour("Booster", {.m_ownsHit = true}));
    m_calls.clear();
    m_stack.OnHit(DamageType::Slash);
    EXPECT_EQ(m_points, 1);
    EXPECT_EQ(m_calls, (Calls{"Booster.OwnHit", "Dance.Hit", "Booster.Hit"}));
}

TEST_F(PimboBehaviourManagerTest, ABehaviourScoresThroughTheHandlersPresentWhenItJoined) {
    Initialize();
    int late = 0;
    // The handler has to be added before the behaviour joins, since joining fixes the set it
    // scores through. The handler added afterwards is never reached by it.
    m_stack.AddOnScore([this] { ++m_points; });
    const auto early = Behaviour("Early");
    m_stack.Add(early);
    m_stack.AddOnScore([&late] { ++late; });
    early->ScorePoint();
    EXPECT_EQ(m_points, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(PimboBehaviourManagerTest, ABehaviourLeavingDuringItsOwnStepDisturbsNoOther) {
    Initialize();
    // This one removes itself while the stack is walking over its behaviours. The walk must
    // neither skip "After" nor step it twice.
    m_stack.Add(Behaviour("Bite", {.m_killsItselfOnUpdate = true}));
    m_stack.Add(Behaviour("After"));
    m_calls.clear();
    m_stack.Update();
    EXPECT_EQ(m_calls, (Calls{"Bite.Update", "After.Update"}));
    // The regular behaviour and "After" remain.
    EXPECT_EQ(m_stack.Behaviours().size(), 2u);
    m_stack.Update();
    EXPECT_EQ(m_calls.back(), "After.Update");
}

TEST_F(PimboBehaviourManagerTest, LeavingTwiceRemovesNothingTheSecondTime) {
    Initialize();
    const auto shrink = Behaviour("Shrink");
    m_stack.Add(shrink);
    m_stack.Add(Behaviour("Other"));
    shrink->Leave();
    // A second departure must not take a neighbour along: of three behaviours only "Shrink" goes,
    // which leaves two.
    shrink->Leave();
    EXPECT_EQ(m_stack.Behaviours().size(), 2u);
    // Raising it before the behaviour ever joined does nothing either.
    Behaviour("Stray")->Leave();
}

// Without Initialize() the stack has no character to act on, so a step or a hit throws instead of
// being ignored.
TEST_F(PimboBehaviourManagerTest, StepsAndHitsBeforeInitialisingFail) {
    EXPECT_THROW(m_stack.Update(), frame::InvalidOperationError);
    EXPECT_THROW(m_stack.OnHit(DamageType::Regular), frame::InvalidOperationError);
}

TEST_F(PimboBehaviourManagerTest, ABehaviourAddedAfterTheCharacterWasDestroyedStaysPending) {
    Initialize();
    // No frame runs after this, yet the stack already treats the character as gone: the addition
    // is kept as pending and its OnAdd is not called.
    engine::Destroy(m_pimbo.Object());
    m_stack.Add(Behaviour("Late"));
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(m_stack.PendingToAdd().size(), 1u);
}

TEST_F(PimboBehaviourManagerTest, TellsEveryBehaviourBottomFirstThatTheCharacterGoes) {
    Initialize();
    m_stack.Add(Behaviour("Lower"));
    m_stack.Add(Behaviour("Upper"));
    m_calls.clear();
    // The regular behaviour is told as well but writes no log, so only the two recorders appear.
    m_stack.OnPimboDestroyed();
    EXPECT_EQ(m_calls, (Calls{"Lower.OnPimboDestroyed", "Upper.OnPimboDestroyed"}));
}

TEST(BehaviourGroupTest, KeepsEveryBehaviourItMadeInOrder) {
    Calls calls;
    int made = 0;
    // The maker runs once for each GetNew(), giving "Made0" and then "Made1". It captures the log
    // and the counter by reference, so both are declared before the group.
    BehaviourGroup<RecordingBehaviour> group(
        [&] { return std::make_shared<RecordingBehaviour>(calls, "Made" + std::to_string(made++)); });
    const std::shared_ptr<IPimboBehaviour> first = group.GetNew();
    const std::shared_ptr<IPimboBehaviour> second = group.GetNew();
    EXPECT_NE(first, second);
    EXPECT_EQ(group.Count(), 2u);
    // Hands out the behaviours under their own type, although GetNew() returns them through the
    // interface.
    group.DoForAll([](RecordingBehaviour& a_behaviour) { a_behaviour.OnAdd(); });
    EXPECT_EQ(calls, (Calls{"Made0.OnAdd", "Made1.OnAdd"}));
}

} // namespace
} // namespace tapgame::test
