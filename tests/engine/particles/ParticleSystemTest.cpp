/*
 * Checks particle systems as components in a scene: how play, stop and liveness spread down the
 * object tree, which clock they follow, and what activation and copying do to them. The fixture
 * builds a chain of three systems and leaves them stopped and empty. Tests then start some of them
 * and move time with the runtime's Step, which advances the systems through the scene.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

// An effect of a parent system with a child system and a grandchild system, each emitting 10 particles
// a second that live 1 s. They played on awake when they were added; the fixture stops them.
class ParticleSystemTest : public test::RuntimeFixture {
protected:
    // Clearing m_playOnAwake does not halt a system that already plays, so the explicit Stop is
    // needed. It is called on the parent alone, and Include carries it to the two systems below.
    ParticleSystemTest() {
        for (ParticleSystem* system : {&m_parent, &m_child, &m_grandchild}) {
            system->Main().m_playOnAwake = false;
            system->Main().m_startLifetime = ParticleRange::Constant(1.0f);
            system->Emission().m_rateOverTime = ParticleRange::Constant(10.0f);
        }
        m_parent.Stop(ParticleChildren::Include, ParticleStopBehavior::StopEmittingAndClear);
    }

    static ParticleSystem& AddSystem(SceneObject& a_object, Random& a_random) {
        return a_object.AddComponent<ParticleSystem>(a_random);
    }

    // The declaration order is also the build order: each initializer below uses members above it,
    // and all three systems share this generator.
    Random m_random{11};
    SceneObject& m_effect{ActiveScene().CreateObject("Effect")};
    SceneObject& m_childObject{m_effect.CreateChild("Sparks")};
    ParticleSystem& m_parent{AddSystem(m_effect, m_random)};
    ParticleSystem& m_child{AddSystem(m_childObject, m_random)};
    ParticleSystem& m_grandchild{AddSystem(m_childObject.CreateChild("Smoke"), m_random)};
};

TEST_F(ParticleSystemTest, PlayReachesTheSystemsBelowUnlessExcluded) {
    m_parent.Play(ParticleChildren::Exclude);
    EXPECT_TRUE(m_parent.IsPlaying());
    EXPECT_FALSE(m_child.IsPlaying());
    // The parent already plays, yet the call still reaches the systems below, because including
    // them is the default.
    m_parent.Play();
    EXPECT_TRUE(m_child.IsPlaying());
    EXPECT_TRUE(m_grandchild.IsPlaying());
}

// Only the child's object is switched off; the grandchild is inactive through its parent and is
// skipped as well.
TEST_F(ParticleSystemTest, PlaySkipsInactiveObjects) {
    m_childObject.SetActive(false);
    m_parent.Play();
    EXPECT_FALSE(m_child.IsPlaying());
    EXPECT_FALSE(m_grandchild.IsPlaying());
}

TEST_F(ParticleSystemTest, StopAndClearWithChildrenEndsTheWholeEffectAtOnce) {
    m_parent.Play();
    m_runtime.Step(0.5);
    m_parent.Stop(ParticleChildren::Include, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(m_parent.IsAlive());
    EXPECT_EQ(m_grandchild.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TheEffectLivesWhileAnySystemBelowLives) {
    m_parent.Play();
    m_runtime.Step(0.3);
    m_parent.Stop(ParticleChildren::Exclude, ParticleStopBehavior::StopEmittingAndClear);
    m_child.Stop(ParticleChildren::Exclude, ParticleStopBehavior::StopEmittingAndClear);
    // Asked alone, the parent is dead; the default question includes the systems below, where the
    // grandchild still has particles.
    EXPECT_FALSE(m_parent.IsAlive(ParticleChildren::Exclude));
    EXPECT_TRUE(m_parent.IsAlive());
    // The grandchild's three particles were born at 0.3 s and die at 1.3 s.
    m_grandchild.Stop(ParticleChildren::Exclude);
    // Three steps of 0.3 s bring the clock to 1.2 s, and the last step of 0.1 s to 1.3 s.
    for (int frame = 0; frame < 3; ++frame)
        m_runtime.Step(0.3);
    EXPECT_TRUE(m_parent.IsAlive()) << "the grandchild's particles still live";
    m_runtime.Step(0.1);
    EXPECT_FALSE(m_parent.IsAlive());
}

TEST_F(ParticleSystemTest, AdvancesOnScaledTimeTimesTheSimulationSpeed) {
    m_parent.Main().m_simulationSpeed = 2.0f;
    m_parent.Play(ParticleChildren::Exclude);
    m_runtime.GetClock().SetTimeScale(0.5);
    // 0.3 s at time scale 0.5 and speed 2 is again 0.3 s of system time, which emits 3 particles.
    // At scale 0 below, the count stays as it is.
    m_runtime.Step(0.3);
    EXPECT_EQ(m_parent.ParticleCount(), 3);
    m_runtime.GetClock().SetTimeScale(0.0);
    m_runtime.Step(0.3);
    EXPECT_EQ(m_parent.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, AnUnscaledSystemRunsWhileTimeIsFrozen) {
    m_parent.Main().m_useUnscaledTime = true;
    m_parent.Play(ParticleChildren::Exclude);
    m_runtime.GetClock().SetTimeScale(0.0);
    m_runtime.Step(0.3);
    EXPECT_EQ(m_parent.ParticleCount(), 3);
}

// Setting m_playOnAwake on a system that is already awake does nothing by itself, so the first
// step emits nothing. Switching the effect off and on makes it play; switching it off again both
// stops it and removes its particles, so a reused effect starts empty.
TEST_F(ParticleSystemTest, APooledEffectPlaysOnAwakeAgainAndDeactivationClearsIt) {
    m_child.Main().m_playOnAwake = true;
    m_runtime.Step(0.3);
    EXPECT_EQ(m_child.ParticleCount(), 0);
    m_effect.SetActive(false);
    m_effect.SetActive(true);
    m_runtime.Step(0.3);
    EXPECT_EQ(m_child.ParticleCount(), 3);
    m_effect.SetActive(false);
    EXPECT_TRUE(m_child.IsStopped());
    EXPECT_EQ(m_child.ParticleCount(), 0);
}

// The source is playing with particles in flight, but the copy takes over only the settings. It
// stays stopped because m_playOnAwake, cleared by the fixture, is among them.
TEST_F(ParticleSystemTest, ACopyHasTheModulesAndIsStopped) {
    m_parent.Main().m_duration = 3.0f;
    m_parent.Play();
    m_runtime.Step(0.2);
    ParticleSystem& copy = Instantiate(m_parent);
    EXPECT_FLOAT_EQ(copy.Main().m_duration, 3.0f);
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.ParticleCount(), 0);
    copy.Play();
    // Copying the component copied its object with the children, so Play on the copy reaches the
    // copied child.
    EXPECT_TRUE(copy.Object().GetChild(0).GetComponent<ParticleSystem>()->IsPlaying());
}

} // namespace
} // namespace engine
