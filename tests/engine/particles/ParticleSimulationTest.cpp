/*
 * Drives a particle simulation directly, without a scene, and checks how many particles live and
 * which playback state it reports. Tests set up the main and emission modules, call Play, advance
 * the clock in fixed steps and then compare. The fixture supplies a quiet system with long-lived
 * particles, while two parameterized suites build their own: one samples counts at set moments of
 * a burst, the other cuts the same second into different steps. Rates, lifetimes and burst counts
 * are constant ranges, so the expected numbers can be worked out by hand.
 */
#include "engine/particles/ParticleSimulation.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The test framework needs a std::string for each row's name, hence the conversion from
// string_view.
constexpr auto kRowName = [](const auto& a_info) { return std::string(a_info.param.m_name); };

class ParticleSimulationTest : public testing::Test {
protected:
    // Particles that outlive every test unless a test says otherwise, and no rate.
    ParticleSimulationTest() {
        m_system.Main().m_startLifetime = ParticleRange::Constant(10.0f);
        m_system.Emission().m_rateOverTime = ParticleRange::Constant(0.0f);
    }

    // Adding 0.5 rounds to the nearest whole number of steps, so a quotient that lands just under
    // an integer does not lose one. For 0.25 s in steps of 0.05 s that is 5.5, cut to 5.
    void Run(float a_seconds, float a_step = 0.1f) {
        const int steps = static_cast<int>(a_seconds / a_step + 0.5f);
        for (int step = 0; step < steps; ++step)
            m_system.Advance(a_step);
    }

    // Must stay declared before m_system: members are constructed in declaration order, and the
    // simulation is built from this generator.
    Random m_random{7};
    ParticleSimulation m_system{m_random};
};

TEST_F(ParticleSimulationTest, TheRateEmitsItsCountOverTime) {
    m_system.Emission().m_rateOverTime = ParticleRange::Constant(10.0f);
    m_system.Play();
    // Each step owes only a sixth of a particle, so the fraction has to carry over between steps
    // to reach 10.
    Run(1.0f, 1.0f / 60.0f);
    EXPECT_EQ(m_system.ParticleCount(), 10);
    Run(0.25f, 0.05f);
    EXPECT_EQ(m_system.ParticleCount(), 12) << "the half particle waits for the next step";
}

TEST_F(ParticleSimulationTest, AStoppedSystemStaysAliveUntilItsLastParticleWouldHaveDied) {
    m_system.Main().m_startLifetime = ParticleRange::Constant(2.0f);
    m_system.Emission().m_rateOverTime = ParticleRange::Constant(10.0f);
    m_system.Play();
    Run(1.0f);
    m_system.Stop();
    // Stop without an argument ends emission but keeps the living particles.
    const int count = m_system.ParticleCount();
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(m_system.IsPlaying());
    EXPECT_TRUE(m_system.IsStopped());
    EXPECT_FALSE(m_system.IsEmitting());
    EXPECT_TRUE(m_system.IsAlive());
    // The first particles die 2 s after their birth at 0.1 s; the last, born at 1 s, at 3 s.
    Run(1.5f);
    // At 2.5 s the particles born from 0.1 to 0.5 s are gone. At 2.9 s only the one born at 1 s is
    // left, and it goes at 3 s.
    EXPECT_EQ(m_system.ParticleCount(), 5);
    Run(0.4f);
    EXPECT_TRUE(m_system.IsAlive());
    Run(0.1f);
    EXPECT_FALSE(m_system.IsAlive());
    EXPECT_EQ(m_system.ParticleCount(), 0);
}

TEST_F(ParticleSimulationTest, StopAndClearDiesAtOnce) {
    m_system.Emission().m_rateOverTime = ParticleRange::Constant(10.0f);
    m_system.Play();
    Run(1.0f);
    m_system.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(m_system.IsAlive());
    EXPECT_EQ(m_system.ParticleCount(), 0);
}

// Nobody calls Stop here; the system stops by itself. Emission ends at 1 s and the last particles
// live 0.5 s more, so at 1.2 s some remain and at 1.6 s none do.
TEST_F(ParticleSimulationTest, AOneShotSystemStopsEmittingAtItsDurationAndEndsWithItsLastParticle) {
    m_system.Main().m_loop = false;
    m_system.Main().m_duration = 1.0f;
    m_system.Main().m_startLifetime = ParticleRange::Constant(0.5f);
    m_system.Emission().m_rateOverTime = ParticleRange::Constant(10.0f);
    m_system.Play();
    Run(1.2f);
    EXPECT_FALSE(m_system.IsEmitting());
    EXPECT_TRUE(m_system.IsPlaying()) << "it plays on while particles live";
    EXPECT_GT(m_system.ParticleCount(), 0);
    Run(0.4f);
    EXPECT_TRUE(m_system.IsStopped());
    EXPECT_FALSE(m_system.IsAlive());
}

// Cycles begin at 0, 1 and 2 s and each fires its burst of 3 once, giving 9 after 2.5 s; the 10 s
// lifetime keeps them all. Time() counts within the current cycle, hence 0.5 and not 2.5.
TEST_F(ParticleSimulationTest, ALoopingSystemStartsTheNextCycleWithItsBursts) {
    m_system.Main().m_duration = 1.0f;
    m_system.Emission().m_bursts = {{.m_time = 0.05f, .m_count = ParticleRange::Constant(3.0f)}};
    m_system.Play();
    Run(2.5f);
    EXPECT_EQ(m_system.ParticleCount(), 9);
    EXPECT_TRUE(m_system.IsEmitting());
    EXPECT_NEAR(m_system.Time(), 0.5f, 1e-4f);
}

TEST_F(ParticleSimulationTest, TheStartDelayHoldsTheFirstEmission) {
    m_system.Main().m_startDelay = ParticleRange::Constant(0.5f);
    m_system.Emission().m_bursts = {{.m_count = ParticleRange::Constant(5.0f)}};
    m_system.Play();
    Run(0.4f);
    EXPECT_EQ(m_system.ParticleCount(), 0);
    // The system counts as alive during the delay although it has no particles yet, so a caller
    // waiting on IsAlive does not give up early.
    EXPECT_TRUE(m_system.IsAlive());
    Run(0.2f);
    EXPECT_EQ(m_system.ParticleCount(), 5);
}

TEST_F(ParticleSimulationTest, PauseFreezesEmissionAndAgeingUntilPlay) {
    m_system.Main().m_startLifetime = ParticleRange::Constant(1.0f);
    m_system.Emission().m_rateOverTime = ParticleRange::Constant(10.0f);
    m_system.Play();
    Run(0.5f);
    m_system.Pause();
    // Far longer than the 1 s lifetime: if ageing went on during the pause, all five particles
    // would be gone.
    Run(5.0f);
    EXPECT_EQ(m_system.ParticleCount(), 5);
    EXPECT_TRUE(m_system.IsPaused());
    EXPECT_TRUE(m_system.IsAlive());
    m_system.Play();
    Run(0.5f);
    // Play resumes at 0.5 s of system time. At 1.0 s the first particle, born at 0.1 s, has not
    // yet reached its lifetime, so old and new ones add up to 10.
    EXPECT_EQ(m_system.ParticleCount(), 10);
}

TEST_F(ParticleSimulationTest, PlayingAgainDoesNotRestartTheCycle) {
    m_system.Play();
    Run(0.5f);
    m_system.Play();
    EXPECT_NEAR(m_system.Time(), 0.5f, 1e-4f);
}

TEST_F(ParticleSimulationTest, ClearRemovesTheParticlesAndLeavesThePlayback) {
    m_system.Emission().m_bursts = {{.m_count = ParticleRange::Constant(5.0f)}};
    m_system.Play();
    Run(0.2f);
    m_system.Clear();
    EXPECT_EQ(m_system.ParticleCount(), 0);
    EXPECT_TRUE(m_system.IsEmitting());
}

// The limit holds for both sources: the burst of 10 is cut to 3, and the later manual Emit finds
// no room.
TEST_F(ParticleSimulationTest, EmissionBeyondTheParticleLimitIsDropped) {
    m_system.Main().m_maxParticles = 3;
    m_system.Emission().m_bursts = {{.m_count = ParticleRange::Constant(10.0f)}};
    m_system.Play();
    Run(0.1f);
    m_system.Emit(5);
    EXPECT_EQ(m_system.ParticleCount(), 3);
}

// Emit neither needs nor starts playback, and a negative count adds nothing. Advance still ages
// the particles of a stopped system, so they die after their 1 s.
TEST_F(ParticleSimulationTest, EmitAddsParticlesInAnyState) {
    m_system.Main().m_startLifetime = ParticleRange::Constant(1.0f);
    m_system.Emit(4);
    m_system.Emit(-2);
    EXPECT_TRUE(m_system.IsStopped());
    EXPECT_TRUE(m_system.IsAlive());
    EXPECT_EQ(m_system.ParticleCount(), 4);
    Run(1.0f);
    EXPECT_FALSE(m_system.IsAlive());
}

// The speed applies to emission and ageing alike. Half a second counts as 1 s and emits 10; the
// next second counts as 2 s, just enough for the last particle to die.
TEST_F(ParticleSimulationTest, TheSimulationSpeedScalesTheSystemClock) {
    m_system.Main().m_simulationSpeed = 2.0f;
    m_system.Main().m_startLifetime = ParticleRange::Constant(2.0f);
    m_system.Emission().m_rateOverTime = ParticleRange::Constant(10.0f);
    m_system.Play();
    Run(0.5f);
    EXPECT_EQ(m_system.ParticleCount(), 10);
    m_system.Stop();
    Run(1.0f);
    EXPECT_FALSE(m_system.IsAlive());
}

struct BurstCase {
    std::string_view m_name;
    ParticleBurst m_burst;
    // The count after each second of 0.1 s steps: at 0.1, 0.4, 0.7, 1.2 and 3.0 s.
    std::vector<int> m_counts;
};

class ParticleBurstTest : public testing::TestWithParam<BurstCase> {};

// The steps counter lives outside the loop over the check moments, so each check continues from
// the one before. The system runs one 2 s cycle without looping, so the check at 3 s shows that
// nothing fires after the end.
TEST_P(ParticleBurstTest, FiresItsCountAtItsMoments) {
    Random random{3};
    ParticleSimulation system{random};
    system.Main().m_startLifetime = ParticleRange::Constant(10.0f);
    system.Main().m_duration = 2.0f;
    system.Main().m_loop = false;
    system.Emission().m_rateOverTime = ParticleRange::Constant(0.0f);
    system.Emission().m_bursts = {GetParam().m_burst};
    system.Play();
    std::vector<int> counts;
    int steps = 0;
    for (const int checkAt : {1, 4, 7, 12, 30}) {
        for (; steps < checkAt; ++steps)
            system.Advance(0.1f);
        counts.push_back(system.ParticleCount());
    }
    EXPECT_EQ(counts, GetParam().m_counts);
}

// No firing lies within 0.05 s of a check moment, so rounding in the summed steps cannot change a
// count. RepeatsItsCycles fires at 0.05, 0.3 and 0.55 s. EndlessRepeatsLastTheCycle fires every
// 0.3 s from 0.05 to 1.85 s, seven times before the 2 s cycle ends.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleBurstTest,
    testing::Values(
        BurstCase{"OnceAtItsTime", {.m_time = 0.55f, .m_count = ParticleRange::Constant(7.0f)}, {0, 0, 7, 7, 7}},
        BurstCase{
            "RepeatsItsCycles",
            {.m_time = 0.05f, .m_count = ParticleRange::Constant(2.0f), .m_cycleCount = 3, .m_repeatInterval = 0.25f},
            {2, 4, 6, 6, 6}},
        // One ticket every 2 / n seconds for n = 4: at 0, 0.5, 1 and 1.5 s.
        BurstCase{"OneEveryTwoOverNSeconds",
                  {.m_count = ParticleRange::Constant(1.0f), .m_cycleCount = 4, .m_repeatInterval = 0.5f},
                  {1, 1, 2, 3, 4}},
        BurstCase{
            "EndlessRepeatsLastTheCycle",
            {.m_time = 0.05f, .m_count = ParticleRange::Constant(1.0f), .m_cycleCount = 0, .m_repeatInterval = 0.3f},
            {1, 2, 3, 4, 7}},
        BurstCase{
            "WithoutAnIntervalAllCyclesFireTogether",
            {.m_time = 0.15f, .m_count = ParticleRange::Constant(2.0f), .m_cycleCount = 3, .m_repeatInterval = 0.0f},
            {0, 6, 6, 6, 6}},
        BurstCase{
            "PastTheDurationNeverFires", {.m_time = 2.5f, .m_count = ParticleRange::Constant(4.0f)}, {0, 0, 0, 0, 0}},
        BurstCase{"ProbabilityZeroNeverFires",
                  {.m_count = ParticleRange::Constant(4.0f), .m_probability = 0.0f},
                  {0, 0, 0, 0, 0}}),
    kRowName);

struct StepCase {
    std::string_view m_name;
    float m_step;
};

class ParticleStepTest : public testing::TestWithParam<StepCase> {};

// However a second is cut into steps, the same particles come out: each firing and each owed particle
// lands in exactly one step, also where steps end exactly on a firing. (The steps are powers of two, so
// they add up to exactly one second; steps that add up to a little more would start a third cycle.)
TEST_P(ParticleStepTest, EmitsTheSameWhateverTheStepSize) {
    Random random{5};
    ParticleSimulation system{random};
    system.Main().m_startLifetime = ParticleRange::Constant(10.0f);
    system.Main().m_duration = 0.5f;
    system.Emission().m_rateOverTime = ParticleRange::Constant(10.0f);
    // Zero cycles means repeating until the cycle ends: at 0, 0.125, 0.25 and 0.375 s. A firing
    // due at 0.5 s falls to the next cycle as its first one and must not be counted in both.
    system.Emission().m_bursts = {
        {.m_count = ParticleRange::Constant(1.0f), .m_cycleCount = 0, .m_repeatInterval = 0.125f}};
    system.Play();
    const int steps = static_cast<int>(1.0f / GetParam().m_step + 0.5f);
    for (int step = 0; step < steps; ++step)
        system.Advance(GetParam().m_step);
    // Two cycles of 0.5 s: 5 from the rate and 4 firings each.
    EXPECT_EQ(system.ParticleCount(), 18);
}

// OneStep makes a single Advance cross the end of a cycle, while Of1024 owes about 0.01 particle
// per step and so depends on the fractions being carried over.
INSTANTIATE_TEST_SUITE_P(Table, ParticleStepTest,
                         testing::Values(StepCase{"OneStep", 1.0f}, StepCase{"QuarterSeconds", 0.25f},
                                         StepCase{"Sixteenths", 1.0f / 16.0f}, StepCase{"Of1024", 1.0f / 1024.0f}),
                         kRowName);

// The multiplier is the upper end of the range, not a factor on the present values. Setting 3 on a
// constant 2 gives 3, not 6; setting 4 on {1, 2} scales both ends by 4 / 2 and gives {2, 4}.
TEST(ParticleMainModuleTest, TheStartLifetimeMultiplierScalesBothEnds) {
    ParticleMainModule main;
    main.m_startLifetime = ParticleRange::Constant(2.0f);
    main.SetStartLifetimeMultiplier(3.0f);
    EXPECT_EQ(main.m_startLifetime, ParticleRange::Constant(3.0f));
    main.m_startLifetime = {1.0f, 2.0f};
    main.SetStartLifetimeMultiplier(4.0f);
    EXPECT_EQ(main.m_startLifetime, (ParticleRange{2.0f, 4.0f}));
    EXPECT_FLOAT_EQ(main.StartLifetimeMultiplier(), 4.0f);
}

} // namespace
} // namespace engine
