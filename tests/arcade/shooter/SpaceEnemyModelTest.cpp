// The Shooter's enemy models: the kinds, damage and destruction, the Healer's healing and reuse.
#include "arcade/shooter/MinorSpaceEnemyModel.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace arcade {
namespace {

using State = SpaceEnemyModel::SpaceEnemyState;

// What an enemy model raised, in order.
struct EnemyEvents {
    // Each handler matches the signature of one model event, so it can be bound as a delegate;
    // each only records, and the tests compare the totals afterwards.
    void OnDamaged() { ++m_damaged; }
    void OnDestroyedByPlayer(int a_score) { m_scores.push_back(a_score); }
    void OnHeal() { ++m_heals; }
    void OnState(State a_state) { m_states.push_back(a_state); }

    int m_damaged{};
    std::vector<int> m_scores;
    int m_heals{};
    std::vector<State> m_states;
};

// One model serves each test, with its events bound once in the constructor. Tests go through
// Spawn to put it into play and through Fly to let time pass.
class SpaceEnemyModelTest : public tests::EngineRuntimeFixture {
protected:
    static constexpr engine::Vector3 START{0.0f, 0.0f, 37.5f};
    static constexpr engine::Vector3 PHONE{0.0f, 0.0f, 0.3f};

    SpaceEnemyModelTest() {
        m_model.OnEnemyDamaged().Add(engine::Delegate<>::Bind<&EnemyEvents::OnDamaged>(m_events));
        m_model.OnEnemyDestroyedByPlayer().Add(
            engine::Delegate<int>::Bind<&EnemyEvents::OnDestroyedByPlayer>(m_events));
        m_model.OnHeal().Add(engine::Delegate<>::Bind<&EnemyEvents::OnHeal>(m_events));
        m_states = m_model.State().Subscribe(frame::Listener<State>::Bind<&EnemyEvents::OnState>(m_events));
    }

    // Initialize leaves the model in Appearing, so the state is moved on to Walking by hand. The
    // record is cleared last, which keeps the events of the set-up itself out of a test's counts.
    // Assigning an empty value keeps the same m_events object, so the delegates bound to it stay
    // valid.
    void Spawn(SpaceEnemyType a_type) {
        m_model.Initialize(START, PHONE, a_type);
        m_model.State().SetValue(State::Walking);
        m_events = {};
    }
    // Steps frames of a_seconds in all, running the behaviour each frame.
    void Fly(double a_seconds) {
        // Repeated additions of 0.05 pick up rounding error; the slack of 1e-6 stops a sum that
        // falls a hair short of a_seconds from buying an extra frame. Fly(0.95) therefore runs 19
        // frames and Fly(0.1) runs 2.
        for (double elapsed = 0.0; elapsed < a_seconds - 1e-6; elapsed += 0.05) {
            // The clock moves first, so that Update works with the time of the new frame.
            m_runtime.Step(0.05);
            m_model.Update();
        }
    }

    MinorSpaceEnemyModel m_model{nullptr, {}, {}};
    EnemyEvents m_events;
    std::shared_ptr<frame::IDisposable> m_states;
};

// The values expected of one kind straight after Initialize, with the score its destruction pays.
// m_name becomes the suffix of the generated test's name, so it must be unique and alphanumeric.
struct KindCase {
    const char* m_name;
    SpaceEnemyType m_type;
    float m_speed;
    float m_life;
    float m_scale;
    int m_score;
};

class SpaceEnemyKindTest : public SpaceEnemyModelTest, public testing::WithParamInterface<KindCase> {};

TEST_P(SpaceEnemyKindTest, InitialisesItsKindAndScoresItOnce) {
    const KindCase& row = GetParam();
    Spawn(row.m_type);
    EXPECT_TRUE(m_model.ConfigurationSet().Value());
    EXPECT_FLOAT_EQ(m_model.Speed(), row.m_speed);
    EXPECT_FLOAT_EQ(m_model.TotalLife(), row.m_life);
    EXPECT_FLOAT_EQ(m_model.ActualLife().Value(), row.m_life);
    EXPECT_FLOAT_EQ(m_model.Scale().Value().x, row.m_scale);
    EXPECT_NE(m_model.Behaviour(), nullptr);
    // Damage equal to the whole life is enough to destroy, so a life of exactly zero counts as
    // dead. The further shot must not pay the score again.
    m_model.Damage(row.m_life);
    m_model.Damage(1.0f);
    EXPECT_EQ(m_events.m_scores, std::vector<int>{row.m_score}) << "a shot after the last one scores nothing";
    // The destroying shot raises the destroyed event in place of the damaged one, so a listener
    // never gets both for the same hit.
    EXPECT_EQ(m_events.m_damaged, 0);
}

// Against the Generic speed of 3.0 the other kinds fly at 1.35, 0.85, 0.75 and 0.65 times that,
// for example 3.0 x 1.35 = 4.05 for the Berserker.
INSTANTIATE_TEST_SUITE_P(Table, SpaceEnemyKindTest,
                         testing::Values(KindCase{"Generic", SpaceEnemyType::Generic, 3.0f, 3.0f, 1.0f, 1},
                                         KindCase{"Berserker", SpaceEnemyType::Berserker, 4.05f, 3.0f, 1.0f, 2},
                                         KindCase{"Flash", SpaceEnemyType::Flash, 2.55f, 3.0f, 1.0f, 2},
                                         KindCase{"Healer", SpaceEnemyType::Healer, 2.25f, 14.0f, 1.0f, 5},
                                         KindCase{"Tank", SpaceEnemyType::Tank, 1.95f, 36.0f, 2.0f, 4}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(SpaceEnemyModelTest, ALightShotHurtsAndStopsTheEnemyUntilItsAnimatorIsIdleAgain) {
    Spawn(SpaceEnemyType::Generic);
    m_model.Damage(1.0f);
    EXPECT_FLOAT_EQ(m_model.ActualLife().Value(), 2.0f);
    EXPECT_EQ(m_events.m_damaged, 1);
    EXPECT_EQ(m_model.State().Value(), State::GettingHit);
    // No frame is stepped here: the call from the animator alone takes the enemy from GettingHit
    // back to Walking.
    m_model.Animator_EnterIdle();
    EXPECT_EQ(m_model.State().Value(), State::Walking);
}

TEST_F(SpaceEnemyModelTest, TheShotThatDestroysItExplodesItThenLeavesItHit) {
    Spawn(SpaceEnemyType::Healer);
    m_model.Damage(14.0f);
    EXPECT_EQ(m_events.m_scores, std::vector<int>{5}) << "one heavy shot destroys a Healer";
    // Both changes come out of the single Damage call, so a listener sees Exploding first, but the
    // value left behind afterwards is GettingHit. Code that reads the state later cannot tell a
    // destroyed enemy by it.
    EXPECT_EQ(m_events.m_states, (std::vector<State>{State::Exploding, State::GettingHit}));
}

// The life of 36 falls to 22 and then to 8, and the third shot takes more than is left. The
// surplus changes nothing: the score is still paid once.
TEST_F(SpaceEnemyModelTest, ATankTakesThreeHeavyShots) {
    Spawn(SpaceEnemyType::Tank);
    m_model.Damage(14.0f);
    m_model.Damage(14.0f);
    EXPECT_TRUE(m_events.m_scores.empty());
    EXPECT_EQ(m_events.m_damaged, 2);
    m_model.Damage(14.0f);
    EXPECT_EQ(m_events.m_scores, std::vector<int>{4});
}

// The life runs 14, 9 after the first hit, 8 after the second, then 13 and 18 as two heals of 5
// arrive. The second heal passes the starting life of 14.
TEST_F(SpaceEnemyModelTest, AHitHealerHealsBackOneSecondLaterThenStops) {
    Spawn(SpaceEnemyType::Healer);
    // Time spent unhurt must raise no heal; the count of 1 further down would be higher if it did.
    Fly(2.5);
    m_model.Damage(5.0f);
    Fly(0.95);
    EXPECT_FLOAT_EQ(m_model.ActualLife().Value(), 9.0f);
    m_model.Damage(1.0f);
    // This brings the time since the first hit to 1.05 s, just over the second, while the later
    // hit is only 0.1 s old.
    Fly(0.1);
    EXPECT_FLOAT_EQ(m_model.ActualLife().Value(), 13.0f) << "a hit while healing does not delay the heal";
    EXPECT_EQ(m_events.m_heals, 1);
    Fly(1.2);
    EXPECT_FLOAT_EQ(m_model.ActualLife().Value(), 18.0f) << "healing has no cap";
    Fly(3.0);
    EXPECT_FLOAT_EQ(m_model.ActualLife().Value(), 18.0f);
    EXPECT_EQ(m_events.m_heals, 2);
    EXPECT_EQ(m_events.m_damaged, 2) << "healing raises no damage";
}

TEST_F(SpaceEnemyModelTest, AReusedEnemyStartsAfreshAsItsNewKind) {
    Spawn(SpaceEnemyType::Tank);
    m_model.Damage(3.0f);
    Spawn(SpaceEnemyType::Flash);
    // Initialize is called directly because Spawn would set the state to Walking and hide the
    // Appearing that a reused enemy starts in.
    m_model.Initialize(START, PHONE, SpaceEnemyType::Generic);
    EXPECT_EQ(m_events.m_damaged, 0) << "a smaller new life is no hit";
    EXPECT_FLOAT_EQ(m_model.TotalLife(), 3.0f);
    EXPECT_FLOAT_EQ(m_model.Speed(), 3.0f);
    EXPECT_FLOAT_EQ(m_model.Scale().Value().y, 1.0f);
    EXPECT_EQ(m_model.State().Value(), State::Appearing);
    // The behaviour object has to be exchanged along with the numbers, or a former Flash would go
    // on weaving.
    EXPECT_NE(dynamic_cast<const GenericMinorSpaceEnemyBehaviour*>(m_model.Behaviour()), nullptr);
}

TEST_F(SpaceEnemyModelTest, OnlyTheFiveOrdinaryKindsAreOrdinary) {
    // Giant is a valid enumerator but has its own model, so this one refuses it just as it refuses
    // a value outside the kinds.
    EXPECT_THROW(m_model.Initialize(START, PHONE, SpaceEnemyType::Giant), std::out_of_range);
    EXPECT_THROW(m_model.Initialize(START, PHONE, static_cast<SpaceEnemyType>(9)), std::out_of_range);
    EXPECT_FALSE(m_model.ConfigurationSet().Value()) << "a refused kind leaves the enemy out of play";
}

TEST_F(SpaceEnemyModelTest, TheGiantIsBigSlowAndWorthTwenty) {
    GiantSpaceEnemyModel giant{nullptr};
    std::vector<int> scores;
    // Bind needs a member function and an object, so this small receiver forwards each score to
    // the vector outside it.
    struct Score {
        std::vector<int>& m_scores;
        void On(int a_score) { m_scores.push_back(a_score); }
    } score{scores};
    giant.OnEnemyDestroyedByPlayer().Add(engine::Delegate<int>::Bind<&Score::On>(score));
    giant.Initialize(START, PHONE);
    EXPECT_FLOAT_EQ(giant.Speed(), 0.15f);
    EXPECT_FLOAT_EQ(giant.TotalLife(), 500.0f);
    EXPECT_FLOAT_EQ(giant.Scale().Value().z, 20.0f);
    giant.Damage(500.0f);
    EXPECT_EQ(scores, std::vector<int>{20});
}

// These tests call Movement on a behaviour directly, with a bare transform and no enemy model, and
// check the position it returns.
class SpaceEnemyMovementTest : public tests::EngineRuntimeFixture {
protected:
    engine::Transform& m_enemy{m_runtime.ActiveScene().CreateObject("Enemy").GetTransform()};
};

TEST_F(SpaceEnemyMovementTest, EnemiesFlyStraightAtTheirSpeedAndStopAtTheTarget) {
    m_enemy.SetPosition({0.0f, 0.0f, 10.0f});
    m_runtime.Step(0.25);
    const GenericMinorSpaceEnemyBehaviour generic;
    // A quarter of a second at speed 3 is a step of 0.75, hence 10 - 0.75 = 9.25. In the next
    // check only 0.5 is left to the target, less than one step, and the result is the target
    // itself and not a point beyond it.
    EXPECT_TRUE(generic.Movement(m_enemy, engine::Vector3::Zero(), 3.0f) == (engine::Vector3{0.0f, 0.0f, 9.25f}));
    EXPECT_TRUE(generic.Movement(m_enemy, {0.0f, 0.0f, 9.5f}, 3.0f) == (engine::Vector3{0.0f, 0.0f, 9.5f}));
}

TEST_F(SpaceEnemyMovementTest, AFlashWeavesAroundItsLineLessNearThePhone) {
    const FlashMinorSpaceEnemyBehaviour flash;
    // The weave follows the clock, and at time zero its sine would be 0 and the x check would
    // prove nothing.
    m_runtime.Step(0.25);
    m_runtime.Step(0.25);
    m_enemy.SetPosition({0.0f, 0.0f, 40.0f});
    // With a speed of zero there is no advance, so x and y hold the weave alone.
    const engine::Vector3 far = flash.Movement(m_enemy, engine::Vector3::Zero(), 0.0f);
    const float time = engine::Time::TimeSinceStart();
    EXPECT_NEAR(far.x, -0.12f * std::sin(time), 1e-5f);
    EXPECT_NEAR(far.y, 0.12f * std::cos(2.0f * time), 1e-5f);
    // The weave shrinks in proportion to the distance over 37.5: 3.75 gives a tenth, 0.012. The 40
    // used above lies beyond that range and still gives the full 0.12, so the width is capped.
    m_enemy.SetPosition({0.0f, 0.0f, 3.75f});
    const engine::Vector3 near = flash.Movement(m_enemy, engine::Vector3::Zero(), 0.0f);
    EXPECT_NEAR(near.x, -0.012f * std::sin(time), 1e-5f) << "a tenth of the way, a tenth of the weave";
}

} // namespace
} // namespace arcade
