/*
 * Follows the reverse-camera defence along its timeline and checks the rig's reversed flag, the
 * background plane, the particles and the sounds at chosen moments. No character is needed, since
 * the effect lies on the camera rig alone. Time passes in frames of 0.25 s, which a float holds
 * exactly, so the sums of play time land on the switching moments without drift. The last two
 * tests call KillAndRestart during a reversal and before one, where it treats the count of time
 * differently.
 */
#include "tapgame/defences/DefenseReverseCamera.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "services/ar/ARCameraComponentModel.h"
#include "services/ar/ARManager.h"
#include "tapgame/defences/DefenseManager.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

constexpr engine::Vector3 PLANE_PLACE{0.0f, 0.0f, 20.0f};

// Compares by the angle between the rotations, in degrees, so small rounding in the quaternion's
// components does not matter.
bool SameRotation(engine::Quaternion a_x, engine::Quaternion a_y) {
    return engine::Quaternion::Angle(a_x, a_y) < 0.01f;
}

// A reverse-camera bottom over a game on the rig, whose video background stands 20 units ahead of the
// camera, turned a little.
class DefenseReverseCameraTest : public DefenseFixture {
protected:
    DefenseReverseCameraTest() {
        WriteBundle("geb_c3_s3_i2", {"invert_particles"},
                    {"InvertirControles_activacion", "InvertirControles_desactivacion"});
        BindSounds(*m_game);
        m_game->SetTransform(m_view3D.GetTransform());
        Preload(m_manager);
        m_manager.Initialize(*m_game);
        // The plane is placed after Initialize, so the place and rotation that the tests expect
        // back did not yet hold when the defence was initialised.
        m_plane.GetTransform().SetLocalPosition(PLANE_PLACE);
        m_plane.GetTransform().SetLocalRotation(m_base);
    }
    // Reads the rig's model through a static accessor, so it shows what the rest of the game would
    // see and not the defence's own state.
    [[nodiscard]] bool Reversed() const { return services::ARManager::RigModel()->Reversed().Value(); }
    [[nodiscard]] engine::Transform& Plane() const { return m_plane.GetTransform(); }

    engine::SceneObject& m_view3D{ActiveScene().CreateObject("MainGameView")};
    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    DefenseManager m_manager{nullptr, std::make_unique<DefenseReverseCamera>(), nullptr};
    DefenseReverseCamera& m_reverse{static_cast<DefenseReverseCamera&>(*m_manager.Defense(AccessoryType::Bottom))};
    // The lookup is dereferenced at once, so the plane must already be in the scene when this
    // member is initialised.
    engine::SceneObject& m_plane{*engine::FindObject("BackgroundPlane")};
    // The tilt of 10 degrees tells a return to the base rotation from a reset to no rotation.
    const engine::Quaternion m_base{engine::Quaternion::Euler(0.0f, 0.0f, 10.0f)};
};

TEST_F(DefenseReverseCameraTest, ReversedFromTenToTwentyTwoSecondsWithTheBackgroundHalfTurnedMeanwhile) {
    PlayDefences(m_manager, 9.75f);
    EXPECT_FALSE(Reversed());
    PlayDefences(m_manager, 0.25f);
    EXPECT_TRUE(Reversed());
    EXPECT_EQ(Heard("InvertirControles_activacion"), 1);
    EXPECT_NE(m_game->ARManager().GetCamera()->Object().FindChild("invert_particles(Clone)"), nullptr);
    // The turn lasts 1 s from the switch at 10 s: this stops at 10.5 s, when the plane is nearest,
    // and the next step at 11 s, when it is back at its distance.
    PlayDefences(m_manager, 0.5f);
    EXPECT_LT(Plane().LocalPosition().z, PLANE_PLACE.z) << "zoomed in half way through";
    PlayDefences(m_manager, 0.5f);
    // The half turn is about the plane's own y axis, on top of the base tilt.
    EXPECT_TRUE(SameRotation(Plane().LocalRotation(), m_base * engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    EXPECT_EQ(Plane().LocalPosition(), PLANE_PLACE);
    EXPECT_EQ(m_game->ARManager().GetCamera()->Object().FindChild("invert_particles(Clone)"), nullptr);

    // 11 s have been played, so 10.75 s more lead to 21.75 s, one frame before the end of the 12 s
    // reversal.
    PlayDefences(m_manager, 22.0f - 11.0f - 0.25f);
    EXPECT_TRUE(Reversed()) << "still at 21.75 s";
    PlayDefences(m_manager, 0.25f);
    EXPECT_FALSE(Reversed());
    EXPECT_EQ(Heard("InvertirControles_desactivacion"), 1);
    PlayDefences(m_manager, 0.75f);
    EXPECT_TRUE(SameRotation(Plane().LocalRotation(), m_base)) << "back at the base rotation";
    EXPECT_EQ(Plane().LocalPosition(), PLANE_PLACE);

    // The clock stands at 22.75 s, so 26 s lead to 48.75 s. One more frame gives 49 s, which is 22
    // + 27.
    PlayDefences(m_manager, 27.0f - 1.0f);
    EXPECT_FALSE(Reversed());
    PlayDefences(m_manager, 0.25f);
    EXPECT_TRUE(Reversed()) << "27 s after the last one ended";
}

TEST_F(DefenseReverseCameraTest, AGameEndingDuringAReversalLeavesTheCameraAndTheBackgroundAsTheyWere) {
    PlayDefences(m_manager, 10.5f);
    ASSERT_TRUE(Reversed());
    // Called half way through the turn, and checked before another frame runs: the flag and the
    // plane must be restored at once, not by a turn back.
    m_reverse.KillAndRestart();
    EXPECT_FALSE(Reversed());
    EXPECT_TRUE(SameRotation(Plane().LocalRotation(), m_base));
    EXPECT_EQ(Plane().LocalPosition(), PLANE_PLACE);
    PlayDefences(m_manager, 1.0f);
    EXPECT_TRUE(SameRotation(Plane().LocalRotation(), m_base)) << "the spin was stopped";
    // A reversal that is killed ends without the sound of a normal end.
    EXPECT_EQ(Heard("InvertirControles_desactivacion"), 0);
    EXPECT_FALSE(m_reverse.Active());
    EXPECT_EQ(m_reverse.AccumulatedTime(), 1.0f) << "the count started over";
}

TEST_F(DefenseReverseCameraTest, ARestartWhileInactiveKeepsTheSchedule) {
    PlayDefences(m_manager, 5.0f);
    // The 5 s already counted must survive the call. Had the count started over, it would stand at
    // 5 s after the next step and the camera would not be reversed.
    m_reverse.KillAndRestart();
    PlayDefences(m_manager, 5.0f);
    EXPECT_TRUE(Reversed());
}

} // namespace
} // namespace tapgame::test
