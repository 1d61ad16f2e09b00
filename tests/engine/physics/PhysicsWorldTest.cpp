/*
 * Runs rays, casts and overlap queries against a small row of colliders on the Z axis and names
 * what they report. The row's layers, trigger flag and disabled box let one scene show what the
 * filter lets through, and a parameterised test asks the same of three kinds of query. Further
 * tests cover result order, fixed-size buffers and destroyed objects. The last group looks at
 * colliders themselves: how the transform shapes them, when they join or leave the world, and what
 * a hit reads after its object is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/engine/math/MathTestSupport.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

// A miss and a hit whose collider is gone both read as "none", so tests can compare plain names.
[[nodiscard]] std::string NameOf(const std::optional<RaycastHit>& a_hit) {
    return a_hit && a_hit->m_collider ? a_hit->m_collider->Object().Name() : "none";
}

// Along +Z from the origin: an "Ignore Raycast" sphere, a disabled box, a hittable sphere on layer 9,
// a trigger, and two overlapping colliders, the sphere's front nearer than the box's.
class PhysicsWorldQueryFixture : public test::PhysicsFixture {
protected:
    // Fronts along the ray lie at 0.7, 2.7, 3.7, 4.5 and 4.8, leaving out the disabled box.
    // Registration follows the same order as distance, and the objects without a layer argument
    // are on layer 0.
    PhysicsWorldQueryFixture() {
        SphereAt("IgnoreRaycast", {0.0f, 0.0f, 1.0f}, 0.3f, Layers::IGNORE_RAYCAST);
        BoxAt("Disabled", {0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.2f}).SetEnabled(false);
        SphereAt("Hittable", {0.0f, 0.0f, 3.0f}, 0.3f, Layers::INTERACTUABLE);
        SphereAt("Trigger", {0.0f, 0.0f, 4.0f}, 0.3f).SetIsTrigger(true);
        SphereAt("Near", {0.0f, 0.0f, 5.0f}, 0.5f);
        BoxAt("Behind", {0.0f, 0.0f, 5.3f}, {1.0f, 1.0f, 1.0f});
    }
};

enum class QueryKind { Ray, Sphere, Capsule };

// One filter and the name of the nearest collider it should leave, or "none".
struct FilterCase {
    std::string_view m_name;
    LayerMask m_layers;
    QueryTriggers m_triggers;
    std::string_view m_nearest;
};

class PhysicsWorldFilterTest : public PhysicsWorldQueryFixture,
                               public testing::WithParamInterface<std::tuple<QueryKind, FilterCase>> {};

// The same row has to hold for the three kinds of query. The colliders are centred on the axis and
// the probes are thin, so the probe's width does not change which one comes first.
TEST_P(PhysicsWorldFilterTest, FindsTheNearestColliderTheFilterAllows) {
    const auto& [kind, row] = GetParam();
    const QueryFilter filter{row.m_layers, row.m_triggers};
    const Ray ray{{}, Vector3::Forward()};
    std::optional<RaycastHit> hit;
    switch (kind) {
    case QueryKind::Ray:
        hit = World().Raycast(ray, 20.0f, filter);
        break;
    case QueryKind::Sphere:
        hit = World().SphereCast(ray, 0.1f, 20.0f, filter);
        break;
    case QueryKind::Capsule:
        // The moving capsule lies along X, across its direction of travel, and reaches 0.2 to
        // either side.
        hit = World().CapsuleCast({-0.1f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}, 0.1f, Vector3::Forward(), 20.0f, filter);
        break;
    }
    EXPECT_EQ(NameOf(hit), row.m_nearest);
}

// The array is indexed by the enumerator's value, so its order must follow QueryKind. Names come
// out like "Ray_NothingHitsNothing"; the test library wants them unique and made of letters,
// digits and underscores.
std::string FilterRowName(const testing::TestParamInfo<std::tuple<QueryKind, FilterCase>>& a_info) {
    constexpr std::array<std::string_view, 3> kKinds{"Ray", "Sphere", "Capsule"};
    return std::string(kKinds[static_cast<std::size_t>(std::get<0>(a_info.param))]) + "_" +
           std::string(std::get<1>(a_info.param).m_name);
}

// Three kinds times seven filters give 21 tests. LayerMask{512} is bit 9, the layer of the
// hittable sphere, and LayerMask{1} is layer 0, which holds the trigger, Near, Behind and the
// disabled box. UseGlobal hits triggers here because the world's setting is left at its default.
INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsWorldFilterTest,
    testing::Combine(
        testing::Values(QueryKind::Ray, QueryKind::Sphere, QueryKind::Capsule),
        testing::Values(
            FilterCase{"EveryLayerIncludesIgnoreRaycast", LayerMask::Everything(), QueryTriggers::UseGlobal,
                       "IgnoreRaycast"},
            FilterCase{"DefaultLayersSkipIgnoreRaycastAndTheDisabled", QueryFilter::kDefaultRaycastLayers,
                       QueryTriggers::UseGlobal, "Hittable"},
            FilterCase{"InteractuableMaskOnly", LayerMask{512}, QueryTriggers::UseGlobal, "Hittable"},
            FilterCase{"DefaultLayerHitsTriggersByDefault", LayerMask{1}, QueryTriggers::UseGlobal, "Trigger"},
            FilterCase{"DefaultLayerIgnoringTriggers", LayerMask{1}, QueryTriggers::Ignore, "Near"},
            FilterCase{"DefaultLayerCollidingWithTriggers", LayerMask{1}, QueryTriggers::Collide, "Trigger"},
            FilterCase{"NothingHitsNothing", LayerMask::Nothing(), QueryTriggers::Collide, "none"})),
    FilterRowName);

TEST_F(PhysicsWorldQueryFixture, TheGlobalTriggerSettingDecidesForUseGlobal) {
    // The setting decides just for queries that leave the choice to it; the second query asks for
    // triggers explicitly and still gets one.
    World().SetQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(World().Raycast(Ray{{}, Vector3::Forward()}, 20.0f, QueryFilter{LayerMask{1}})), "Near");
    EXPECT_EQ(
        NameOf(World().Raycast(Ray{{}, Vector3::Forward()}, 20.0f, QueryFilter{LayerMask{1}, QueryTriggers::Collide})),
        "Trigger");
}

TEST_F(PhysicsWorldQueryFixture, AllFormsAreSortedNearestFirst) {
    const QueryFilter filter{LayerMask::Everything(), QueryTriggers::Collide};
    const std::vector<RaycastHit> hits = World().RaycastAll(Ray{{}, Vector3::Forward()}, 20.0f, filter);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.m_collider->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"IgnoreRaycast", "Hittable", "Trigger", "Near", "Behind"}));
    // The sphere's front is at 5 - 0.5 = 4.5 and the box's face at 5.3 - 0.5 = 4.8.
    EXPECT_NEAR(hits[3].m_distance, 4.5f, 1e-4f); // the sphere's front comes before the box's face
    EXPECT_NEAR(hits[4].m_distance, 4.8f, 1e-4f);
}

TEST_F(PhysicsWorldQueryFixture, NonAllocKeepsTheNearestThatFit) {
    std::array<RaycastHit, 2> buffer;
    // The filter leaves two colliders, which fill the buffer. With the cast radius 0.1 taken off,
    // Near is hit at 4.4 and Behind at 4.7.
    const std::size_t count = World().SphereCastNonAlloc(Ray{{}, Vector3::Forward()}, 0.1f, buffer, 20.0f,
                                                         QueryFilter{LayerMask{1}, QueryTriggers::Ignore});
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(NameOf(buffer[0]), "Near");
    EXPECT_EQ(NameOf(buffer[1]), "Behind");
    EXPECT_LT(buffer[0].m_distance, buffer[1].m_distance);
    // A buffer with no room gives a count of zero, even though colliders lie on the ray.
    EXPECT_EQ(World().RaycastNonAlloc(Ray{{}, Vector3::Forward()}, std::span<RaycastHit>{}, 20.0f), 0u);
}

TEST_F(PhysicsWorldQueryFixture, ARayStartingInsideAColliderHitsWhatLiesBeyond) {
    // Near spans 4.5 to 5.5 and Behind 4.8 to 5.8, so both contain the start and are not reported.
    // Going back, the ray meets the trigger's far side at z = 4.3.
    const auto hit = World().Raycast(Ray{{0.0f, 0.0f, 5.0f}, Vector3::Back()}, 20.0f, QueryFilter{LayerMask{1}});
    EXPECT_EQ(NameOf(hit), "Trigger"); // the origin lies inside both Near and Behind
}

TEST_F(PhysicsWorldQueryFixture, ADestroyedColliderIsSkippedFromTheDestroyCall) {
    SceneObject* hittable = FindObject("Hittable");
    ASSERT_NE(hittable, nullptr);
    Destroy(*hittable);
    // No step has run since Destroy, yet the query already passes over the sphere and reports the
    // next collider behind it.
    EXPECT_EQ(NameOf(World().Raycast(Ray{{}, Vector3::Forward()}, 20.0f)), "Trigger");
}

TEST_F(PhysicsWorldQueryFixture, OverlapsComeInRegistrationOrder) {
    // The centre lies right on Near's surface but 0.2 from the trigger's, so sorting by distance
    // would put Near first. Hittable stays out: its centre is 1.5 away, more than 1 + 0.3.
    const std::vector<Ref<Collider>> found = World().OverlapSphere({0.0f, 0.0f, 4.5f}, 1.0f);
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : found)
        names.push_back(collider->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Near", "Behind"}));
    EXPECT_EQ(World().OverlapSphere({0.0f, 0.0f, 4.5f}, 1.0f, QueryFilter{LayerMask{1}, QueryTriggers::Ignore}).size(),
              2u);
    std::array<Ref<Collider>, 1> first;
    // With room for one, the buffer gets the collider registered first.
    EXPECT_EQ(World().OverlapSphereNonAlloc({0.0f, 0.0f, 4.5f}, 1.0f, first), 1u);
    EXPECT_EQ(first[0]->Object().Name(), "Trigger");
}

TEST_F(PhysicsWorldQueryFixture, OverlapCapsuleReachesAlongItsAxis) {
    // Both ends of the axis count: the capsule reaches from z = 0.5 to the hittable sphere's
    // centre at 3. Moved to x = 1, it passes beside the whole row.
    const auto found =
        World().OverlapCapsule({0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 3.0f}, 0.1f, QueryFilter{LayerMask{512}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Object().Name(), "Hittable");
    EXPECT_TRUE(World().OverlapCapsule({1.0f, 0.0f, 0.5f}, {1.0f, 0.0f, 3.0f}, 0.1f).empty());
}

TEST_F(PhysicsWorldQueryFixture, ThePhysicsFacadeReachesTheCurrentWorld) {
    // Compares addresses, so the facade must hand out the very world of the fixture's runtime, not
    // an equal one.
    EXPECT_EQ(&Physics::World(), &World());
    EXPECT_EQ(
        NameOf(Physics::World().SphereCast(Ray{{}, Vector3::Forward()}, 0.25f, 10.0f, QueryFilter{LayerMask{512}})),
        "Hittable");
}

// ---- Colliders on transforms -------------------------------------------------------------------

using ColliderTest = test::PhysicsFixture;

TEST_F(ColliderTest, ShapesFollowTheTransform) {
    SphereCollider& sphere = SphereAt("Ball", {1.0f, 2.0f, 3.0f}, 0.5f);
    sphere.SetCenter({0.0f, 1.0f, 0.0f});
    sphere.Object().GetTransform().SetLocalScale({1.0f, -3.0f, 2.0f});
    const auto ball = std::get<SphereShape>(sphere.WorldShape());
    // The centre offset is scaled before it is added: 2 + 1 * -3 = -1. The radius takes the
    // largest scale by absolute value, so 0.5 * 3 = 1.5 and a negative scale cannot make it
    // negative.
    EXPECT_TRUE(Near(ball.m_center, Vector3{1.0f, -1.0f, 3.0f}));
    EXPECT_FLOAT_EQ(ball.m_radius, 1.5f);

    BoxCollider& box = BoxAt("Crate", {}, {2.0f, 1.0f, 1.0f});
    box.Object().GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // A quarter turn about Y swaps the extents along X and Z.
    EXPECT_TRUE(Near(box.GetBounds().Size(), Vector3{1.0f, 1.0f, 2.0f}));

    SceneObject& body = m_runtime.ActiveScene().CreateObject("Body");
    body.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    auto& capsule = body.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleCollider::Axis::X);
    capsule.SetHeight(2.0f);
    capsule.SetRadius(0.25f);
    const auto axis = std::get<CapsuleShape>(capsule.WorldShape());
    // The scale along the axis doubles the height to 4, while the radius follows the other two
    // axes and stays 0.25. The core therefore ends at 4 / 2 - 0.25 = 1.75.
    EXPECT_TRUE(Near(axis.m_point0, Vector3{-1.75f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(axis.m_point1, Vector3{1.75f, 0.0f, 0.0f}));
}

TEST_F(ColliderTest, AShortCapsuleIsASphere) {
    SceneObject& body = m_runtime.ActiveScene().CreateObject("Body");
    auto& capsule = body.AddComponent<CapsuleCollider>();
    capsule.SetRadius(1.0f);
    // The height 1 is less than twice the radius, which leaves no length for the core, so its ends
    // meet instead of crossing over.
    capsule.SetHeight(1.0f);
    const auto shape = std::get<CapsuleShape>(capsule.WorldShape());
    EXPECT_TRUE(Near(shape.m_point0, shape.m_point1));
}

TEST_F(ColliderTest, ADisabledColliderLeavesTheWorldAndHasEmptyBounds) {
    SphereCollider& sphere = SphereAt("Ball", {0.0f, 0.0f, 3.0f});
    EXPECT_EQ(World().Colliders().size(), 1u);
    sphere.SetEnabled(false);
    EXPECT_TRUE(World().Colliders().empty());
    EXPECT_EQ(sphere.GetBounds(), Bounds{});
    EXPECT_FALSE(World().Raycast(Ray{{}, Vector3::Forward()}).has_value());
    // Activating the object comes first, then enabling the collider. The last step turns the
    // object off with the collider still enabled, and that alone removes it from the world.
    sphere.Object().SetActive(true);
    sphere.SetEnabled(true);
    EXPECT_TRUE(World().Raycast(Ray{{}, Vector3::Forward()}).has_value());
    sphere.Object().SetActive(false);
    EXPECT_TRUE(World().Colliders().empty());
}

TEST_F(ColliderTest, ATemplateColliderNeverJoins) {
    // An object built directly, not through the scene, keeps its collider out of the world; the
    // instantiated copy is what joins.
    SceneObject prototype{"Prototype"};
    prototype.AddComponent<SphereCollider>();
    EXPECT_TRUE(World().Colliders().empty());
    SceneObject& copy = Instantiate(prototype);
    EXPECT_EQ(World().Colliders().size(), 1u);
    EXPECT_EQ(&World().Colliders()[0]->Object(), &copy);
}

TEST_F(ColliderTest, AHitNamesItsTransformAndReadsNullOnceDestroyed) {
    SphereCollider& sphere = SphereAt("Ball", {0.0f, 0.0f, 3.0f});
    const auto hit = sphere.Raycast(Ray{{}, Vector3::Forward()}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->GetTransform(), &sphere.Object().GetTransform());
    Destroy(sphere.Object());
    // The transform reads null from the Destroy call on. The collider reference is checked after
    // the step below, so a stored hit can be tested for null later.
    EXPECT_EQ(hit->GetTransform(), nullptr);
    m_runtime.Step();
    EXPECT_EQ(hit->m_collider, nullptr);
}

} // namespace
} // namespace engine
