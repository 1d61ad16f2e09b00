/*
 * Creates each primitive shape and checks that what is drawn and what is collided with have the
 * same size. Primitive::Create makes an object with a renderer and a collider in the current
 * runtime, so a RuntimeScope has to be active before it is called. A separate test casts a ray at
 * a plane and follows the hit back to a texture coordinate.
 */
#include "engine/render/Primitive.h"

#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/math/MathTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

struct PrimitiveCase {
    std::string_view m_name;
    PrimitiveType m_type;
    Vector3 m_size;
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {
protected:
    Runtime m_runtime;
    // Declared after the runtime it refers to, so it is built second and destroyed first.
    RuntimeScope m_scope{m_runtime};
};

TEST_P(PrimitiveTest, HasARendererAndAColliderOfItsSize) {
    SceneObject& object = Primitive::Create(GetParam().m_type);
    EXPECT_EQ(object.Name(), GetParam().m_name);
    const Renderer* renderer = object.GetComponent<Renderer>();
    const Collider* collider = object.GetComponent<Collider>();
    // A fatal check, because both pointers are dereferenced below.
    ASSERT_TRUE(renderer && collider);
    EXPECT_TRUE(Near(renderer->GetBounds().Size(), GetParam().m_size));
    EXPECT_TRUE(Near(collider->GetBounds().Size(), GetParam().m_size));
    EXPECT_EQ(renderer->GetSharedMaterial()->ShaderName(), "Standard");
}

INSTANTIATE_TEST_SUITE_P(Table, PrimitiveTest,
                         testing::Values(PrimitiveCase{"Plane", PrimitiveType::Plane, {10.0f, 0.0f, 10.0f}},
                                         PrimitiveCase{"Cube", PrimitiveType::Cube, {1.0f, 1.0f, 1.0f}},
                                         PrimitiveCase{"Sphere", PrimitiveType::Sphere, {1.0f, 1.0f, 1.0f}},
                                         PrimitiveCase{"Capsule", PrimitiveType::Capsule, {1.0f, 2.0f, 1.0f}}),
                         kRowName);

TEST(PrimitivePlaneTest, AHitOnThePlaneReadsItsTextureCoordinate) {
    Runtime runtime;
    RuntimeScope scope{runtime};
    SceneObject& plane = Primitive::Create(PrimitiveType::Plane, "PaintMask");
    plane.GetTransform().SetPositionAndRotation({0.0f, 0.0f, 22.0f}, Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    // The turn about x stands the 10 by 10 plane upright at z = 22 and leaves its x axis alone.
    // The ray meets it at x = -2.5, y = 0, so the coordinate is (-2.5 + 5) / 10 = 0.25 across and
    // (0 + 5) / 10 = 0.5 up.
    const auto hit = Physics::World().Raycast(Ray{{}, {-2.5f, 0.0f, 22.0f}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->m_collider->Object().Name(), "PaintMask");
    EXPECT_TRUE(Near(hit->m_textureCoord, Vector2{0.25f, 0.5f}));
}

} // namespace
} // namespace engine
