#include "tapgame/pimbo/PimboTweenShortcutExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/pimbo/SphericalMovementPlugin.h"

namespace tapgame {
namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a_actual, Vector3 a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-3f);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-3f);
    EXPECT_NEAR(a_actual.z, a_expected.z, 1e-3f);
}

const SphericalMovement RIGHT{6.0f, Quaternion::Euler(0.0f, 90.0f, 0.0f)};

// A character whose parent stands away from the origin, 6 units ahead of the camera at the origin.
class SphericalTweenTest : public testing::Test {
protected:
    SphericalTweenTest() {
        m_tweens.Settings().SetDefaultEase(engine::tween::Ease::Linear);
        m_parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        Pimbo().SetPosition({0.0f, 0.0f, 6.0f});
        Pimbo().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
    engine::Transform& Pimbo() { return m_pimbo.GetTransform(); }

    engine::Runtime m_runtime;
    engine::RuntimeScope m_scope{m_runtime};
    engine::tween::TweenEngine m_tweens;
    engine::SceneObject& m_parent{m_runtime.ActiveScene().CreateObject("Game")};
    engine::SceneObject& m_pimbo{m_parent.CreateChild("Pimbo")};
};

TEST_F(SphericalTweenTest, TravelsTheArcAroundTheWorldOriginAndLeavesTheRotation) {
    PimboTweenShortcutExtensions::DOSphericallyMove(m_tweens, Pimbo(), RIGHT, 1.0f);
    m_tweens.Update(0.5, 0.5);
    // Halfway by angle, still 6 units from the camera, whatever the parent's place.
    ExpectNear(Pimbo().Position(), {4.242641f, 0.0f, 4.242641f});
    m_tweens.Update(0.5, 0.5);
    ExpectNear(Pimbo().Position(), {6.0f, 0.0f, 0.0f});
    EXPECT_EQ(Pimbo().Rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

TEST_F(SphericalTweenTest, TakesTheCallersEaseClampedAtTheEnds) {
    PimboTweenShortcutExtensions::DOSphericallyMove(m_tweens, Pimbo(), RIGHT, 1.0f)
        .SetEase(engine::tween::Ease::OutSine);
    m_tweens.Update(0.5, 0.5);
    // OutSine at half time is sin(45°) = 0.7071 of the way, which the normalised rotation blend turns into
    // 64.47 degrees.
    ExpectNear(Pimbo().Position(), {5.414214f, 0.0f, 2.585787f});

    Pimbo().SetPosition({0.0f, 0.0f, 6.0f});
    PimboTweenShortcutExtensions::DOSphericallyMove(m_tweens, Pimbo(), RIGHT, 1.0f)
        .SetEase(engine::tween::Ease::OutBack);
    m_tweens.Update(1.0, 1.0);
    m_tweens.Update(0.7, 0.7);
    // A back ease would overshoot past 1; the placement stops at the target instead.
    EXPECT_LE(Pimbo().Position().x, 6.0f + 1e-3f);
}

TEST_F(SphericalTweenTest, StartsWhereTheObjectStandsWhenItFirstPlays) {
    PimboTweenShortcutExtensions::DOSphericallyMove(m_tweens, Pimbo(), RIGHT, 1.0f);
    // Moved by someone else before the tween's first step: the travel starts from there, 3 units out.
    Pimbo().SetPosition({0.0f, 0.0f, 3.0f});
    m_tweens.Update(0.5, 0.5);
    ExpectNear(Pimbo().Position(), {3.181981f, 0.0f, 3.181981f});
}

TEST_F(SphericalTweenTest, AtASpeedOnlyTheChangeOfDistanceTakesTime) {
    // 6 units out to 9 and a quarter turn at 1.5 units per second: 2 s, the turn free.
    const engine::tween::Tween outwards =
        PimboTweenShortcutExtensions::DOSphericallyMove(m_tweens, Pimbo(), {9.0f, RIGHT.Rotation()}, 1.5f)
            .SetSpeedBased();
    m_tweens.Update(1.0, 1.0);
    EXPECT_FLOAT_EQ(outwards.Duration(), 2.0f);
    m_tweens.Update(1.0, 1.0);
    ExpectNear(Pimbo().Position(), {9.0f, 0.0f, 0.0f});

    // Inwards as long as outwards: back to 6 units at 1.5 per second.
    const engine::tween::Tween inwards =
        PimboTweenShortcutExtensions::DOSphericallyMove(m_tweens, Pimbo(), RIGHT, 1.5f).SetSpeedBased();
    m_tweens.Update(1.0, 1.0);
    EXPECT_NEAR(inwards.Duration(), 2.0f, 1e-4f); // measured from a world position, with its rounding
    ExpectNear(Pimbo().Position(), {7.5f, 0.0f, 0.0f});
}

TEST_F(SphericalTweenTest, IsKeyedByTheTransformAndDiesWithItsObject) {
    PimboTweenShortcutExtensions::DOSphericallyMove(m_tweens, Pimbo(), RIGHT, 1.0f);
    EXPECT_TRUE(m_tweens.IsTweening(&Pimbo()));
    EXPECT_EQ(m_tweens.KillTarget(&Pimbo()), 1);

    const engine::tween::Tween orphan = PimboTweenShortcutExtensions::DOSphericallyMove(m_tweens, Pimbo(), RIGHT, 1.0f);
    engine::Destroy(m_pimbo);
    m_tweens.Update(0.5, 0.5);
    EXPECT_FALSE(orphan.IsActive());
}

TEST(SphericalMovementPluginTest, OffsetsByWholeChanges) {
    const SphericalMovementPlugin plugin;
    const SphericalMovement start(6.0f, Quaternion::Identity());
    const SphericalMovement change(1.0f, Quaternion::Euler(0.0f, 30.0f, 0.0f));
    const SphericalMovement twice = plugin.Offset(start, change, 2.0f);
    EXPECT_FLOAT_EQ(twice.Distance(), 8.0f);
    EXPECT_NEAR(twice.Rotation().EulerAngles().y, 60.0f, 1e-3f);
    // The change between two places added once gives the end back.
    const SphericalMovement end = plugin.Offset(start, plugin.ChangeBetween(start, RIGHT), 1.0f);
    ExpectNear(end.Position(), RIGHT.Position());
}

} // namespace
} // namespace tapgame
