/*
 * Sends pointer events at screen positions to the physics pointer input and compares the hooks
 * that reach one sphere with the expected list. A press finds the collider through the main camera
 * and is remembered under the pointer's id; the later release or cancel goes to that remembered
 * collider. The tests cover what ends a press, with and without a click, and what keeps a press
 * from landing at all.
 */
#include "engine/physics/ColliderPointerInput.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/engine/physics/PointerRecorder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSurface.h"

namespace engine {
namespace {

using test::PointerRecorder;

// A portrait screen, the main camera at the origin looking along +Z, a can 6 units ahead.
class ColliderPointerInputTest : public test::PhysicsFixture {
protected:
    // The members are already built when this body runs, so the recorder can keep the address of
    // m_entries. The base fixture comes before them, which the initialisers below need to create
    // objects in its scene.
    ColliderPointerInputTest() {
        RenderSurface::SetSize(1080, 1920);
        m_can.Object().AddComponent<PointerRecorder>(m_entries);
    }

    [[nodiscard]] ColliderPointerInput& Pointers() { return m_physics.Pointers(); }
    // Lets a test aim at a place given in world units; the depth is dropped.
    [[nodiscard]] Vector2 ScreenOf(Vector3 a_world) const { return m_camera.WorldToScreenPoint(a_world).XY(); }

    std::vector<std::string> m_entries;
    // The name matters: renaming this object is how a test takes the main camera away.
    Camera& m_camera{m_runtime.ActiveScene().CreateObject("Main Camera").AddComponent<Camera>()};
    SphereCollider& m_can{SphereAt("Can", {0.0f, 0.0f, 6.0f}, 0.5f)};
    // Half of 1080 by 1920, so the ray through it runs straight ahead into the can.
    const Vector2 m_centre{540.0f, 960.0f};
};

TEST_F(ColliderPointerInputTest, ATapOnTheColliderIsDownUpAndClick) {
    Pointers().PointerDown(0, m_centre);
    EXPECT_EQ(m_entries, (std::vector<std::string>{"Can.Down"}));
    EXPECT_EQ(Pointers().Pressed(0), &m_can);
    Pointers().PointerUp(0, m_centre);
    EXPECT_EQ(m_entries, (std::vector<std::string>{"Can.Down", "Can.Up", "Can.Click"}));
    EXPECT_EQ(Pointers().Pressed(0), nullptr);
}

TEST_F(ColliderPointerInputTest, ReleasingElsewhereIsUpWithoutClick) {
    Pointers().PointerDown(3, m_centre);
    // The release is nowhere near the can, yet Up still goes to the collider that took the press.
    // Click needs the release to be over it as well.
    Pointers().PointerUp(3, {10.0f, 10.0f});
    EXPECT_EQ(m_entries, (std::vector<std::string>{"Can.Down", "Can.Up"}));
}

TEST_F(ColliderPointerInputTest, ATapBesideTheColliderReachesNothing) {
    // The ray through x = 0.6 passes about 0.597 from the can's centre, outside the radius 0.5.
    // The ray through x = 0.45 passes at about 0.449 and hits.
    Pointers().PointerDown(0, ScreenOf({0.6f, 0.0f, 6.0f}));
    Pointers().PointerUp(0, ScreenOf({0.6f, 0.0f, 6.0f}));
    EXPECT_TRUE(m_entries.empty());
    Pointers().PointerDown(0, ScreenOf({0.45f, 0.0f, 6.0f}));
    EXPECT_EQ(m_entries, (std::vector<std::string>{"Can.Down"}));
}

TEST_F(ColliderPointerInputTest, OnlyLayersTheCameraDrawsCount) {
    m_camera.SetCullingMask(~LayerMask::FromLayer(Layers::INTERACTUABLE));
    m_can.Object().SetLayer(Layers::INTERACTUABLE);
    Pointers().PointerDown(0, m_centre);
    EXPECT_TRUE(m_entries.empty());
}

TEST_F(ColliderPointerInputTest, WithoutAMainCameraNothingIsTouched) {
    m_camera.Object().SetName("Other Camera");
    Pointers().PointerDown(0, m_centre);
    EXPECT_TRUE(m_entries.empty());
}

TEST_F(ColliderPointerInputTest, ACancelledPointerIsReleasedWithoutAClick) {
    Pointers().PointerDown(2, m_centre);
    // Cancelling sends Up, so a handler can end its pressed state, and clears the id, so the late
    // release below adds nothing.
    Pointers().PointerCancel(2);
    EXPECT_EQ(m_entries, (std::vector<std::string>{"Can.Down", "Can.Up"}));
    EXPECT_EQ(Pointers().Pressed(2), nullptr);
    Pointers().PointerUp(2, m_centre);
    EXPECT_EQ(m_entries.size(), 2u) << "the cancelled pointer is no longer down";
}

TEST_F(ColliderPointerInputTest, ACanDestroyedWhilePressedIsForgotten) {
    Pointers().PointerDown(0, m_centre);
    // No step runs before the release, so the press has to be dropped from the Destroy call on:
    // neither Up nor Click follows.
    Destroy(m_can.Object());
    Pointers().PointerUp(0, m_centre);
    EXPECT_EQ(m_entries, (std::vector<std::string>{"Can.Down"}));
    Pointers().PointerUp(99, m_centre); // an unknown pointer is ignored
}

TEST_F(ColliderPointerInputTest, ATapThroughTheMainCameraHitsTheSphereSixUnitsAhead) {
    const Ray ray = Camera::Main()->ScreenPointToRay(Vector3{m_centre});
    const auto hit = World().SphereCast(ray, 0.25f, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->GetTransform(), &m_can.Object().GetTransform());
    // The point is where the surfaces touch, 6 - 0.5 = 5.5, not the centre of the cast sphere,
    // which stops at 5.25.
    EXPECT_TRUE(Near(hit->m_point, Vector3{0.0f, 0.0f, 5.5f}));
}

} // namespace
} // namespace engine
