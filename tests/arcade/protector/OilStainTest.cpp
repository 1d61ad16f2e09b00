// A stain of oil: wiped away particle by particle, ready to go at 85 %, killed from the last particle;
// the tank that releases it and the particles that rise a step a frame.
#include "arcade/protector/OilStain.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/protector/OilParticle.h"
#include "arcade/protector/OilTank.h"
#include "engine/core/Time.h"
#include "tests/arcade/protector/ProtectorObjectsSupport.h"

namespace arcade {
namespace {

// Covers the oil of the Protector game: stains made of particles, the particles' rise towards the
// turtle, and the tank that releases oil on a timer. Stain builds a stain from real scene objects,
// attaches it to the camera and counts removals through a callback. The fixture's hit counter and
// the removal counter then show what a wipe, a kill or a collision did.
class OilStainTest : public test::ProtectorObjectsFixture {
protected:
    std::shared_ptr<OilStain> Stain(int a_particles) {
        std::vector<engine::Ref<OilParticle>> particles;
        // The particles start three units below the turtle and one unit apart in depth, out of
        // reach of its trigger.
        for (int index = 0; index < a_particles; ++index)
            particles.emplace_back(Piece<OilParticle>("Oil", {0.0f, -3.0f, static_cast<float>(index)}));
        // Copied before the vector is moved into the stain, so tests can still address single
        // particles. A second call overwrites the list.
        m_particles = particles;
        auto stain = std::make_shared<OilStain>(std::move(particles));
        stain->Attach(m_camera);
        stain->AddOnRemoveParticle([this] { ++m_removed; });
        return stain;
    }

    std::vector<engine::Ref<OilParticle>> m_particles;
    // Shared by all stains a test makes, since each gets the same callback.
    int m_removed{};
};

TEST_F(OilStainTest, IsReadyToDisappearAfterTheFortyThirdOfFiftyAndKillRemovesTheRestEachCounted) {
    const auto stain = Stain(50);
    for (int index = 0; index < 42; ++index)
        stain->RemoveParticle(*m_particles[static_cast<std::size_t>(index)]);
    // 42 of 50 is 0.84, just short of 0.85; the next removal makes it 0.86.
    EXPECT_FALSE(stain->ReadyToDisappear());
    stain->RemoveParticle(*m_particles[42]);
    EXPECT_TRUE(stain->ReadyToDisappear());
    EXPECT_EQ(m_removed, 43);
    EXPECT_FALSE(m_particles[0]->Object().ActiveSelf());

    stain->Kill();
    EXPECT_EQ(m_removed, 50) << "the last seven count too";
    EXPECT_EQ(stain->ParticlesLeft(), 0u);
    EXPECT_FALSE(m_particles[49]->Object().ActiveSelf());
}

TEST_F(OilStainTest, AParticleRemovedTwiceOrOfAnotherStainCountsOnce) {
    const auto stain = Stain(3);
    // Saved because making the second stain replaces m_particles.
    const std::vector<engine::Ref<OilParticle>> first = m_particles;
    const auto other = Stain(2);
    stain->RemoveParticle(*first[0]);
    stain->RemoveParticle(*first[0]);
    // This particle belongs to the other stain, so the call must change neither the count nor that
    // stain.
    stain->RemoveParticle(*m_particles[0]);
    EXPECT_EQ(m_removed, 1);
    EXPECT_EQ(other->ParticlesLeft(), 2u);
}

TEST_F(OilStainTest, ParticlesRiseAFixedStepPerFrameEvenWithTheClockStoppedAndTakeTheirStainToTheTurtle) {
    const auto stain = Stain(4);
    engine::Time::SetTimeScale(0.0f);
    const float before = m_particles[0]->GetTransform().Position().y;
    for (int frame = 0; frame < 10; ++frame)
        m_runtime.Step();
    engine::Time::SetTimeScale(1.0f);
    // Ten frames of 0.007 make 0.07 although game time stood still: the rise goes by frames, not
    // by elapsed time.
    EXPECT_NEAR(m_particles[0]->GetTransform().Position().y - before, 10 * 0.007f, 1e-4f);

    // One particle on the turtle is enough: it costs a single hit, yet all four particles are
    // removed.
    m_particles[2]->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    m_runtime.Step();
    EXPECT_EQ(m_hits, 1);
    EXPECT_EQ(m_removed, 4) << "the whole stain goes";
}

TEST_F(OilStainTest, TheTankReleasesOnlyStrictlyAfterTenSecondsAndEveryTenFromThen) {
    OilTank& tank = Piece<OilTank>("OilTank", {});
    std::vector<float> releases;
    tank.Initializate(
        m_camera, m_targetObject.GetTransform(), [&](OilTank&) { releases.push_back(engine::Time::TimeSinceStart()); },
        6.0f);
    EXPECT_NEAR(tank.GetTransform().Position().y, -6.0f, 1e-5f);
    // Quarter-second frames let the clock land exactly on 10 and 20.25, which is what the strict
    // comparison needs to be tested.
    m_runtime.SetFrameDelta(0.25);
    while (engine::Time::TimeSinceStart() < 10.0f - 1e-4f)
        m_runtime.Step();
    EXPECT_TRUE(releases.empty()) << "exactly 10 s is not later than 10 s";
    m_runtime.Step();
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_FLOAT_EQ(releases[0], 10.25f);
    // The next wait counts from the actual release at 10.25, not from 10, so 20.25 is still too
    // early and the second release comes one frame later.
    while (engine::Time::TimeSinceStart() < 20.25f - 1e-4f)
        m_runtime.Step();
    EXPECT_EQ(releases.size(), 1u) << "exactly 10 s after the release";
    m_runtime.Step();
    EXPECT_EQ(releases.size(), 2u);
}

} // namespace
} // namespace arcade
