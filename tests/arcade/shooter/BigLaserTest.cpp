// The Shooter's beam: its place under the camera, its timeline, the checks along the line of sight and
// the lasers it keeps from charging.
#include "arcade/shooter/BigLaser.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/shooter/ZVKShooterGameModel.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"
#include "tests/arcade/shooter/ShooterLaserReceiverSpy.h"
#include "tests/tapgame/frame/TapGameTestSupport.h"

namespace arcade {
namespace {

// Fires the beam at a fixed target and follows it in game time. Shoot hangs the beam under the
// camera and hands it a spy, which records the drain it is told of and the name of everything each
// damage check hits. Two obstacles stand ready in every test, one on the line of sight and one off
// it. The last test adds a game model to see that it asks the beam before charging a laser.
class BigLaserTest : public tapgame::test::TapGameFixture {
protected:
    BigLaserTest() {
        engine::tween::TweenSystem::Install(m_runtime);
        m_target.GetTransform().SetPosition({0.0f, 0.0f, 37.5f});
        // Half a unit off the line with a radius of 1, so the line of sight passes through it. The
        // rock, 8 units to the side, is out of reach.
        Obstacle("Enemy", {0.0f, 0.5f, 20.0f});
        Obstacle("Rock", {8.0f, 0.0f, 20.0f});
    }

    void Obstacle(const std::string& a_name, engine::Vector3 a_position) {
        engine::SceneObject& object = m_runtime.ActiveScene().CreateObject(a_name);
        object.GetTransform().SetPosition(a_position);
        object.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    }
    // Counts checks, not objects: the same obstacle is recorded again each time the beam checks.
    [[nodiscard]] long Hits(const std::string& a_name) const {
        return std::count(m_view.m_beamHits.begin(), m_view.m_beamHits.end(), a_name);
    }

    engine::SceneObject& m_target{m_runtime.ActiveScene().CreateObject("ShootLongDestination")};
    BigLaser& m_beam{m_runtime.ActiveScene().CreateObject("BigLaser").AddComponent<BigLaser>()};
    test::ShooterLaserReceiverSpy m_view;
};

TEST_F(BigLaserTest, TheBeamStartsThreeUnitsBelowTheCameraPointingAtTheTarget) {
    m_beam.Shoot(m_rigManager, m_target, m_view);
    const engine::Transform& camera = m_rigManager.GetCamera()->GetTransform();
    EXPECT_TRUE(m_beam.FiringLaser());
    EXPECT_EQ(m_beam.Object().Parent(), &camera.Object());
    EXPECT_NEAR(
        engine::Vector3::Distance(m_beam.GetTransform().Position(), camera.Position() - engine::Vector3::Up() * 3.0f),
        0.0f, 1e-4f);
    const engine::Vector3 along = m_beam.GetTransform().Up();
    const engine::Vector3 toTarget =
        (m_target.GetTransform().Position() - m_beam.GetTransform().Position()).Normalized();
    // A dot product above 0.9999 between unit vectors means they are less than one degree apart.
    EXPECT_GT(engine::Vector3::Dot(along, toTarget), 0.9999f) << "the beam's y axis points at the target";
}

TEST_F(BigLaserTest, ItDamagesAlongTheLineOfSightForTwoPointFourSecondsAndIsGoneAfterThreePointThree) {
    engine::LogCapture log;
    m_beam.Shoot(m_rigManager, m_target, m_view);
    // Together with the next 0.1 s this pins the first check between 0.55 and 0.65 s after the
    // shot.
    m_runtime.AdvanceSeconds(0.55);
    EXPECT_TRUE(m_view.m_drains.empty());
    EXPECT_TRUE(m_view.m_beamHits.empty()) << "the beam grows out first";
    m_runtime.AdvanceSeconds(0.1);
    EXPECT_EQ(m_view.m_drains, std::vector<float>{2.4f});
    EXPECT_EQ(Hits("Enemy"), 1);
    m_runtime.AdvanceSeconds(2.5);
    EXPECT_TRUE(m_beam.FiringLaser());
    const long checks = Hits("Enemy");
    // 2.4 s divided into steps of about 0.12 s gives 20 checks, plus one for the check at the
    // start; frame timing decides whether the last one fits.
    EXPECT_GE(checks, 20);
    EXPECT_LE(checks, 21);
    EXPECT_EQ(Hits("Rock"), 0) << "off the line of sight";
    std::ostringstream damage;
    // Each check does 2.5 damage, so 20 checks log 50 and 21 log 52.5. Building the text from the
    // count makes the log and the recorded hits agree.
    damage << static_cast<float>(checks) * 2.5f << " damage done.";
    EXPECT_TRUE(log.Contains(damage.str())) << damage.str();
    // Brings the total to 3.35 s, just past the end of the beam, and no further hit may be added
    // on the way.
    m_runtime.AdvanceSeconds(0.2);
    EXPECT_FALSE(m_beam.FiringLaser());
    EXPECT_EQ(Hits("Enemy"), checks);
    EXPECT_TRUE(log.Contains("ms on big laser"));
}

TEST_F(BigLaserTest, NoLaserChargesWhileTheBeamFires) {
    platform::nativeedit::NativeEditPluginSystem::AddTo(m_runtime);
    ZVKShooterGameModel model{m_navigator, std::make_unique<services::ARManager>(), m_authentication};
    m_beam.Shoot(m_rigManager, m_target, m_view);
    // The beam is passed in so that the model can see it firing; the request then leaves the laser
    // resting.
    model.StartCharging(Side::Left, m_beam);
    EXPECT_EQ(model.SideLaserState(Side::Left).Value(), ZVKShooterGameModel::LaserState::Resting);
    // Longer than the beam's 3.3 s, so the same request is now accepted.
    m_runtime.AdvanceSeconds(3.4);
    model.StartCharging(Side::Left, m_beam);
    EXPECT_EQ(model.SideLaserState(Side::Left).Value(), ZVKShooterGameModel::LaserState::Charging);
}

} // namespace
} // namespace arcade
