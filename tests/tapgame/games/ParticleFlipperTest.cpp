/*
 * Checks that Rotate sets the flip of an effect's particle renderers from the roll of the rig. The
 * fixture puts one renderer on the effect and one on each of two children, and the test rolls a
 * fake rig and calls Rotate by hand.
 */
#include "tapgame/games/ParticleFlipper.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/frame/application/FakeApplicationServices.h"

namespace tapgame {
namespace {

class ParticleFlipperTest : public engine::test::RuntimeFixture {
protected:
    // Members are built in declaration order, so the record must precede the rig and the effect
    // must precede its components and children.
    frame::test::Record m_record;
    frame::test::FakeARManager m_rig{m_record};
    engine::SceneObject& m_effect{ActiveScene().CreateObject("TapEffect")};
    ParticleFlipper& m_flipper{m_effect.AddComponent<ParticleFlipper>()};
    engine::ParticleSystemRenderer& m_own{m_effect.AddComponent<engine::ParticleSystemRenderer>()};
    engine::SceneObject& m_sparks{m_effect.CreateChild("Sparks")};
    engine::ParticleSystemRenderer& m_sparksRenderer{m_sparks.AddComponent<engine::ParticleSystemRenderer>()};
    engine::SceneObject& m_hidden{m_effect.CreateChild("Hidden")};
    engine::ParticleSystemRenderer& m_hiddenRenderer{m_hidden.AddComponent<engine::ParticleSystemRenderer>()};
};

TEST_F(ParticleFlipperTest, FlipsItsActiveParticlesUnderTheRigsHalfTurn) {
    m_hidden.SetActive(false);
    m_rig.SetRoll(180.0f);
    m_flipper.Rotate(m_rig);
    EXPECT_EQ(m_own.Flip(), (engine::Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(m_sparksRenderer.Flip(), (engine::Vector3{1.0f, 1.0f, 0.0f}));
    // An inactive child is passed over and keeps its flip.
    EXPECT_EQ(m_hiddenRenderer.Flip(), engine::Vector3::Zero());

    m_rig.SetRoll(0.0f);
    m_flipper.Rotate(m_rig);
    // Turning back must write zero again, not just skip the flip.
    EXPECT_EQ(m_own.Flip(), engine::Vector3::Zero());
}

} // namespace
} // namespace tapgame
