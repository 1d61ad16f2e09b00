/*
 * Checks the ray, sphere-cast, capsule-cast and overlap queries on bare shapes, with no scene or
 * components involved. Tables of named rows hold a probe, a target shape and the expected result;
 * the cast tables share one matcher, in which an empty expectation means a miss. Most rows come as
 * near pairs, one just reaching the target and one just short of it, or test a rule such as a
 * start inside the shape giving no hit. Separate tests cover texture coordinates on box faces, a
 * zero direction and an unlimited distance.
 */
#include "engine/physics/ShapeQueries.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// What a query is expected to report; m_point is checked only when the contact is unique.
struct ExpectedHit {
    // How far the probe travels before it touches, not the distance between centres: a sphere of
    // radius 0.25 meeting one of radius 0.5 at z = 6 stops at 5.25.
    float m_distance{};
    // Unit length, pointing from the shape back towards the probe.
    Vector3 m_normal{};
    std::optional<Vector3> m_point{};
};

// Settles hit or miss first, because the later checks read both values. It then compares distance,
// normal and point in turn and reports the first that differs. Distance is held to 1e-4, normal
// and point to the looser 1e-3.
testing::AssertionResult Matches(const std::optional<ShapeHit>& a_actual,
                                 const std::optional<ExpectedHit>& a_expected) {
    if (!a_expected) {
        if (!a_actual) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected a miss, got a hit at " << a_actual->m_distance;
    }
    if (!a_actual)
        return testing::AssertionFailure() << "expected a hit at " << a_expected->m_distance << ", got a miss";
    if (std::fabs(a_actual->m_distance - a_expected->m_distance) > 1e-4f)
        return testing::AssertionFailure()
               << "distance " << a_actual->m_distance << " instead of " << a_expected->m_distance;
    // The result of Near is kept and returned on failure, so its own message is shown with the
    // name of the part that differs.
    if (auto normal = Near(a_actual->m_normal, a_expected->m_normal, 1e-3f); !normal) return normal << " (normal)";
    if (a_expected->m_point) {
        if (auto point = Near(a_actual->m_point, *a_expected->m_point, 1e-3f); !point) return point << " (point)";
    }
    return testing::AssertionSuccess();
}

// Turns a box so that a vertical edge faces along Z; with half extents of 1, that edge is sqrt(2)
// from the centre.
const Quaternion YAW45 = Quaternion::Euler(0.0f, 45.0f, 0.0f);
const Vector3 FORWARD = Vector3::Forward();
// With its caps it spans y from -1.5 to 1.5, and z from 4.5 to 5.5 at the sides.
const CapsuleShape UPRIGHT_CAPSULE{{0.0f, -1.0f, 5.0f}, {0.0f, 1.0f, 5.0f}, 0.5f};

// ---- Rays -------------------------------------------------------------------------------------

struct RayCase {
    std::string_view m_name;
    Vector3 m_origin;
    Vector3 m_direction;
    float m_maxDistance;
    Shape m_shape;
    // Empty when the ray should miss.
    std::optional<ExpectedHit> m_expected;
};

class ShapeQueriesRaycastTest : public testing::TestWithParam<RayCase> {};

// The hit point of a ray lies on the ray itself, so it is checked against the reported distance
// and the rows need not give it.
TEST_P(ShapeQueriesRaycastTest, HitsAsTheEngineDoes) {
    const RayCase& row = GetParam();
    const Ray ray{row.m_origin, row.m_direction};
    const std::optional<ShapeHit> hit = ShapeQueries::Raycast(ray, row.m_maxDistance, row.m_shape);
    ASSERT_TRUE(Matches(hit, row.m_expected));
    if (hit) {
        EXPECT_TRUE(Near(hit->m_point, ray.GetPoint(hit->m_distance)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShapeQueriesRaycastTest,
    testing::Values(
        RayCase{"SphereAhead", {}, FORWARD, 10.0f, SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f}, ExpectedHit{5.5f, -FORWARD}},
        RayCase{"SphereOffAxis",
                {},
                FORWARD,
                10.0f,
                SphereShape{{0.3f, 0.0f, 6.0f}, 0.5f},
                ExpectedHit{5.6f, {-0.6f, 0.0f, -0.8f}}},
        RayCase{"SphereBehind", {}, FORWARD, 10.0f, SphereShape{{0.0f, 0.0f, -6.0f}, 0.5f}, std::nullopt},
        RayCase{"SphereBeyondMaxDistance", {}, FORWARD, 5.4f, SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f}, std::nullopt},
        RayCase{"SphereAtMaxDistanceCounts",
                {},
                FORWARD,
                5.5f,
                SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f},
                ExpectedHit{5.5f, -FORWARD}},
        RayCase{
            "NegativeMaxDistanceHitsNothing", {}, FORWARD, -1.0f, SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f}, std::nullopt},
        RayCase{"StartInsideSphere",
                {0.0f, 0.0f, 6.2f},
                FORWARD,
                10.0f,
                SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f},
                std::nullopt},
        RayCase{"BoxFace",
                {},
                FORWARD,
                10.0f,
                BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}},
                ExpectedHit{4.0f, -FORWARD}},
        RayCase{"TurnedBoxFace",
                {0.2f, 0.0f, 0.0f},
                FORWARD,
                10.0f,
                BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), YAW45},
                ExpectedHit{3.785786f, {0.707107f, 0.0f, -0.707107f}}},
        RayCase{"BoxFromBelow",
                {0.5f, -4.0f, 5.0f},
                Vector3::Up(),
                10.0f,
                BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}},
                ExpectedHit{3.0f, Vector3::Down()}},
        RayCase{"BoxMissedBeside",
                {1.5f, 0.0f, 0.0f},
                FORWARD,
                10.0f,
                BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}},
                std::nullopt},
        RayCase{"StartInsideBox",
                {0.0f, 0.0f, 5.5f},
                FORWARD,
                10.0f,
                BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}},
                std::nullopt},
        RayCase{"FlatBoxFromAbove",
                {1.0f, 0.0f, 2.0f},
                Vector3::Down(),
                10.0f,
                BoxShape{{0.0f, -2.0f, 0.0f}, {5.0f, 0.0f, 5.0f}, {}},
                ExpectedHit{2.0f, Vector3::Up()}},
        RayCase{"CapsuleSide", {}, FORWARD, 10.0f, UPRIGHT_CAPSULE, ExpectedHit{4.5f, -FORWARD}},
        RayCase{"CapsuleBottomCap",
                {0.0f, -5.0f, 5.0f},
                Vector3::Up(),
                10.0f,
                UPRIGHT_CAPSULE,
                ExpectedHit{3.5f, Vector3::Down()}},
        RayCase{"CapsuleAlongItsAxis",
                {},
                FORWARD,
                10.0f,
                CapsuleShape{{0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 6.0f}, 0.5f},
                ExpectedHit{3.5f, -FORWARD}},
        RayCase{"CapsuleMissedBeside", {0.6f, 0.0f, 0.0f}, FORWARD, 10.0f, UPRIGHT_CAPSULE, std::nullopt},
        RayCase{"StartInsideCapsule", {0.0f, 0.9f, 5.0f}, FORWARD, 10.0f, UPRIGHT_CAPSULE, std::nullopt}),
    kRowName);

struct FaceCase {
    std::string_view m_name;
    Vector3 m_origin;
    Vector3 m_direction;
    // The texture coordinate on the face, running from 0 to 1 across it.
    Vector2 m_expected;
};

class ShapeQueriesTextureCoordTest : public testing::TestWithParam<FaceCase> {};

// A box from (−2, −1, −0.5) to (2, 1, 0.5) around the origin.
TEST_P(ShapeQueriesTextureCoordTest, ReadsTheFaceAcrossItsOwnAxes) {
    const FaceCase& row = GetParam();
    const BoxShape box{{}, {2.0f, 1.0f, 0.5f}, {}};
    const std::optional<ShapeHit> hit = ShapeQueries::Raycast(Ray{row.m_origin, row.m_direction}, 100.0f, box);
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(Near(hit->m_textureCoord, row.m_expected));
}

// A coordinate is the position across the face divided by its full length. On the top, x = 1 gives
// (1 + 2) / 4 = 0.75 and z = 0.25 gives (0.25 + 0.5) / 1 = 0.75. The front uses x and y, the side
// z and y. The u and v values differ in two of the rows, so swapped axes would show.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeQueriesTextureCoordTest,
    testing::Values(FaceCase{"TopFaceUFollowsXAndVFollowsZ", {1.0f, 5.0f, 0.25f}, Vector3::Down(), {0.75f, 0.75f}},
                    FaceCase{
                        "FrontFaceUFollowsXAndVFollowsY", {-1.0f, 0.5f, -5.0f}, Vector3::Forward(), {0.25f, 0.75f}},
                    FaceCase{"SideFaceUFollowsZAndVFollowsY", {5.0f, -0.5f, 0.0f}, Vector3::Left(), {0.5f, 0.25f}}),
    kRowName);

TEST(ShapeQueriesTest, RoundShapesGiveNoTextureCoordinate) {
    // The sphere is off the ray's line, so the hit is not at a symmetric spot and the zero
    // coordinate is not down to that.
    const auto hit = ShapeQueries::Raycast(Ray{{}, FORWARD}, 10.0f, SphereShape{{0.1f, 0.2f, 5.0f}, 1.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(Near(hit->m_textureCoord, Vector2{}));
}

TEST(ShapeQueriesTest, AFlatPlaneUnderACameraReadsLikeTheScreen) {
    // A plane primitive turned to face the camera from 22 units ahead, as a paint mask is placed:
    // right on the screen is growing u, up is growing v.
    const BoxShape plane{{0.0f, 0.0f, 22.0f}, {5.0f, 0.0f, 5.0f}, Quaternion::Euler(-90.0f, 0.0f, 0.0f)};
    // The direction is the target point itself, so the ray crosses the plane at (2.5, 2.5, 22).
    // Both coordinates are (2.5 + 5) / 10 = 0.75. The turn by -90 degrees carries the plane's
    // local Z to world up, which makes v grow upwards, and points its upper face back at the
    // camera.
    const auto upperRight = ShapeQueries::Raycast(Ray{{}, {2.5f, 2.5f, 22.0f}}, 100.0f, plane);
    ASSERT_TRUE(upperRight.has_value());
    EXPECT_TRUE(Near(upperRight->m_textureCoord, Vector2{0.75f, 0.75f}));
    EXPECT_TRUE(Near(upperRight->m_normal, -FORWARD));
}

TEST(ShapeQueriesTest, ARayWithNoDirectionHitsNothing) {
    Ray ray;
    // A zero direction cannot be normalised, so both queries have to report a miss here instead of
    // a distance that is not a number.
    ray.SetDirection(Vector3::Zero());
    EXPECT_FALSE(ShapeQueries::Raycast(ray, 10.0f, SphereShape{{}, 1.0f}).has_value());
    EXPECT_FALSE(ShapeQueries::SphereCast(ray, 0.5f, 10.0f, SphereShape{{0.0f, 0.0f, 3.0f}, 1.0f}).has_value());
}

TEST(ShapeQueriesTest, NoLimitReachesFarShapes) {
    const auto hit =
        ShapeQueries::SphereCast(Ray{{}, FORWARD}, 0.35f, Mathf::Infinity, SphereShape{{0.0f, 0.0f, 5000.0f}, 1.0f});
    ASSERT_TRUE(hit.has_value());
    // The surfaces meet once both radii, 1 and 0.35, are taken off the distance. The tolerance is
    // wider than elsewhere because floats near 5000 are about 0.0005 apart.
    EXPECT_NEAR(hit->m_distance, 5000.0f - 1.35f, 1e-2f);
}

// ---- Sphere casts -----------------------------------------------------------------------------

struct SphereCastCase {
    std::string_view m_name;
    // Start of the sphere's centre; the test sweeps it along +Z.
    Vector3 m_origin;
    float m_radius;
    float m_maxDistance;
    Shape m_shape;
    std::optional<ExpectedHit> m_expected;
};

class ShapeQueriesSphereCastTest : public testing::TestWithParam<SphereCastCase> {};

// Unlike a ray's, the contact point usually lies off the path of the centre, so the rows state it
// and the matcher compares it.
TEST_P(ShapeQueriesSphereCastTest, SweepsTheSphereAlongTheRay) {
    const SphereCastCase& row = GetParam();
    const Ray ray{row.m_origin, FORWARD};
    EXPECT_TRUE(Matches(ShapeQueries::SphereCast(ray, row.m_radius, row.m_maxDistance, row.m_shape), row.m_expected));
}

// A sweep acts like a ray against the target grown by the moving radius.
// SphereTouchedOnlyByTheRadius: radii sum to 0.75 and the offset is 0.6, so the centre stops
// sqrt(0.5625 - 0.36) = 0.45 short of 6, at 5.55. BoxEdge is 0.1 past the side, giving 4 -
// sqrt(0.0625 - 0.01) = 3.770871; BoxCorner is 0.1 past two sides, giving 4 - sqrt(0.0625 - 0.02)
// = 3.793845. Growing the box with sharp edges would wrongly stop both at 3.75. Misses lie just
// outside: 0.8 against 0.75, and 0.3 against 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeQueriesSphereCastTest,
    testing::Values(
        SphereCastCase{"SphereAhead",
                       {},
                       0.25f,
                       10.0f,
                       SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f},
                       ExpectedHit{5.25f, -FORWARD, Vector3{0.0f, 0.0f, 5.5f}}},
        SphereCastCase{"SphereTouchedOnlyByTheRadius",
                       {},
                       0.25f,
                       10.0f,
                       SphereShape{{0.6f, 0.0f, 6.0f}, 0.5f},
                       ExpectedHit{5.55f, {-0.8f, 0.0f, -0.6f}, Vector3{0.2f, 0.0f, 5.7f}}},
        SphereCastCase{"SphereMissedWide", {}, 0.25f, 10.0f, SphereShape{{0.8f, 0.0f, 6.0f}, 0.5f}, std::nullopt},
        SphereCastCase{"SphereBeyondMaxDistance", {}, 0.25f, 5.0f, SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f}, std::nullopt},
        SphereCastCase{
            "StartOverlappingIsNoHit", {}, 0.25f, 10.0f, SphereShape{{0.0f, 0.0f, 0.6f}, 0.5f}, std::nullopt},
        SphereCastCase{"BoxFace",
                       {},
                       0.25f,
                       10.0f,
                       BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}},
                       ExpectedHit{3.75f, -FORWARD, Vector3{0.0f, 0.0f, 4.0f}}},
        SphereCastCase{"BoxEdgeGrazedByTheRadius",
                       {1.1f, 0.0f, 0.0f},
                       0.25f,
                       10.0f,
                       BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}},
                       ExpectedHit{3.770871f, {0.4f, 0.0f, -0.916515f}, Vector3{1.0f, 0.0f, 4.0f}}},
        SphereCastCase{"BoxCornerGrazedByTheRadius",
                       {1.1f, 1.1f, 0.0f},
                       0.25f,
                       10.0f,
                       BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}},
                       ExpectedHit{3.793845f, {0.4f, 0.4f, -0.824621f}, Vector3{1.0f, 1.0f, 4.0f}}},
        SphereCastCase{"BoxMissed",
                       {1.3f, 0.0f, 0.0f},
                       0.25f,
                       10.0f,
                       BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}},
                       std::nullopt},
        SphereCastCase{
            "CapsuleSide", {}, 0.25f, 10.0f, UPRIGHT_CAPSULE, ExpectedHit{4.25f, -FORWARD, Vector3{0.0f, 0.0f, 4.5f}}},
        SphereCastCase{"CapsuleMissed", {0.8f, 0.0f, 0.0f}, 0.25f, 10.0f, UPRIGHT_CAPSULE, std::nullopt},
        SphereCastCase{"ZeroRadiusIsARay",
                       {},
                       0.0f,
                       10.0f,
                       SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f},
                       ExpectedHit{5.5f, -FORWARD, Vector3{0.0f, 0.0f, 5.5f}}}),
    kRowName);

// ---- Capsule casts ----------------------------------------------------------------------------

struct CapsuleCastCase {
    std::string_view m_name;
    float m_maxDistance;
    // The shape being hit; the moving capsule is the same in each row.
    Shape m_shape;
    std::optional<ExpectedHit> m_expected;
};

class ShapeQueriesCapsuleCastTest : public testing::TestWithParam<CapsuleCastCase> {};

// A capsule lying along X, from −1 to 1, radius 0.25, moving forward.
TEST_P(ShapeQueriesCapsuleCastTest, SweepsTheCapsuleAlongTheDirection) {
    const CapsuleCastCase& row = GetParam();
    const CapsuleShape moving{{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.25f};
    // The direction has length 3 on purpose: the rows expect distances in world units, such as
    // 5.25, not multiples of that vector. The limit is read in the same units.
    EXPECT_TRUE(
        Matches(ShapeQueries::CapsuleCast(moving, FORWARD * 3.0f, row.m_maxDistance, row.m_shape), row.m_expected));
}

// Past its end the capsule acts as a sphere at x = 1. SphereBeyondTheEnd is 0.5 further out with
// radii summing to 0.75, so it is hit at 6 - sqrt(0.5625 - 0.25) = 5.440983. CapsuleEndToEnd does
// the same with 0.65, at 6 - sqrt(0.4225 - 0.25) = 5.584669. TurnedBoxEdge has its edge at 5 -
// 0.707107 and loses 0.25 more. BoxFace states no point, since the capsule's side lies flat along
// the face and touches it in a whole line.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeQueriesCapsuleCastTest,
    testing::Values(
        CapsuleCastCase{"SphereInFrontOfTheSide", 10.0f, SphereShape{{0.9f, 0.0f, 6.0f}, 0.5f},
                        ExpectedHit{5.25f, -FORWARD, Vector3{0.9f, 0.0f, 5.5f}}},
        CapsuleCastCase{"SphereBeyondTheEnd", 10.0f, SphereShape{{1.5f, 0.0f, 6.0f}, 0.5f},
                        ExpectedHit{5.440983f, {-0.666667f, 0.0f, -0.745356f}, Vector3{1.166667f, 0.0f, 5.627322f}}},
        CapsuleCastCase{"SphereMissed", 10.0f, SphereShape{{2.0f, 0.0f, 6.0f}, 0.5f}, std::nullopt},
        CapsuleCastCase{"SphereBehind", 10.0f, SphereShape{{0.0f, 0.0f, -6.0f}, 0.5f}, std::nullopt},
        CapsuleCastCase{"StartOverlappingIsNoHit", 10.0f, SphereShape{{0.0f, 0.0f, 0.3f}, 0.2f}, std::nullopt},
        CapsuleCastCase{"BoxFace", 10.0f, BoxShape{{0.5f, 0.0f, 5.0f}, {0.5f, 0.5f, 0.5f}, {}},
                        ExpectedHit{4.25f, -FORWARD}},
        CapsuleCastCase{"TurnedBoxEdge", 10.0f, BoxShape{{0.0f, 0.0f, 5.0f}, {0.5f, 0.5f, 0.5f}, YAW45},
                        ExpectedHit{4.042893f, -FORWARD, Vector3{0.0f, 0.0f, 4.292893f}}},
        CapsuleCastCase{"BoxBeyondMaxDistance", 4.0f, BoxShape{{0.5f, 0.0f, 5.0f}, {0.5f, 0.5f, 0.5f}, {}},
                        std::nullopt},
        CapsuleCastCase{"BoxMissedAbove", 10.0f, BoxShape{{0.0f, 1.0f, 5.0f}, {0.5f, 0.5f, 0.5f}, {}}, std::nullopt},
        CapsuleCastCase{"CapsuleCrossing", 10.0f, CapsuleShape{{0.0f, -1.0f, 6.0f}, {0.0f, 1.0f, 6.0f}, 0.5f},
                        ExpectedHit{5.25f, -FORWARD, Vector3{0.0f, 0.0f, 5.5f}}},
        CapsuleCastCase{"CapsuleEndToEnd", 10.0f, CapsuleShape{{1.5f, 0.0f, 6.0f}, {3.0f, 0.0f, 6.0f}, 0.4f},
                        ExpectedHit{5.584669f, {-0.769231f, 0.0f, -0.638971f}, Vector3{1.192308f, 0.0f, 5.744412f}}},
        CapsuleCastCase{"CapsuleMissed", 10.0f, CapsuleShape{{1.8f, 0.0f, 6.0f}, {3.0f, 0.0f, 6.0f}, 0.4f},
                        std::nullopt}),
    kRowName);

// A core of zero length has no direction of its own, so the sweep must cope without dividing by
// that length and agree with the sphere cast.
TEST(ShapeQueriesTest, ACapsuleWithEqualEndsCastsAsASphere) {
    const CapsuleShape ball{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.25f};
    const Shape target = BoxShape{{0.0f, 0.0f, 5.0f}, Vector3::One(), {}};
    const auto asCapsule = ShapeQueries::CapsuleCast(ball, FORWARD, 10.0f, target);
    const auto asSphere = ShapeQueries::SphereCast(Ray{{}, FORWARD}, 0.25f, 10.0f, target);
    ASSERT_TRUE(asCapsule.has_value() && asSphere.has_value());
    EXPECT_FLOAT_EQ(asCapsule->m_distance, asSphere->m_distance);
}

// ---- Overlaps ---------------------------------------------------------------------------------

struct OverlapCase {
    std::string_view m_name;
    Shape m_probe; // a sphere or a capsule
    Shape m_shape;
    bool m_overlaps;
};

class ShapeQueriesOverlapTest : public testing::TestWithParam<OverlapCase> {};

// The overload is chosen by what the probe holds. Whatever is not a sphere is read as a capsule,
// so a box as a probe would throw from std::get.
TEST_P(ShapeQueriesOverlapTest, TellsWhetherTheShapesShareAPoint) {
    const OverlapCase& row = GetParam();
    const bool overlaps = std::holds_alternative<SphereShape>(row.m_probe)
                              ? ShapeQueries::Overlaps(std::get<SphereShape>(row.m_probe), row.m_shape)
                              : ShapeQueries::Overlaps(std::get<CapsuleShape>(row.m_probe), row.m_shape);
    EXPECT_EQ(overlaps, row.m_overlaps);
}

// Half extents of 1: the box runs from -1 to 1 on each axis, 2 units across.
const BoxShape UNIT_BOX{{}, Vector3::One(), {}};
// With its round ends it reaches from x = -1.2 to 1.2.
const CapsuleShape ALONG_X{{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.2f};

INSTANTIATE_TEST_SUITE_P(
    Table, ShapeQueriesOverlapTest,
    testing::Values(
        OverlapCase{"SphereSphereApart", SphereShape{{}, 1.0f}, SphereShape{{2.1f, 0.0f, 0.0f}, 1.0f}, false},
        OverlapCase{"SphereSphereOverlapping", SphereShape{{}, 1.0f}, SphereShape{{1.9f, 0.0f, 0.0f}, 1.0f}, true},
        OverlapCase{"SphereNearBoxCorner", SphereShape{{1.5f, 1.5f, 1.5f}, 0.8f}, UNIT_BOX, false},
        OverlapCase{"SphereOverBoxCorner", SphereShape{{1.5f, 1.5f, 1.5f}, 0.9f}, UNIT_BOX, true},
        OverlapCase{"SphereInsideTurnedBoxCorner", SphereShape{{1.3f, 0.0f, 0.0f}, 0.1f},
                    BoxShape{{}, Vector3::One(), YAW45}, true},
        OverlapCase{"SphereBeyondTurnedBoxCorner", SphereShape{{1.6f, 0.0f, 0.0f}, 0.1f},
                    BoxShape{{}, Vector3::One(), YAW45}, false},
        OverlapCase{"SphereInsideBoxEntirely", SphereShape{{0.2f, 0.0f, 0.0f}, 0.1f}, UNIT_BOX, true},
        OverlapCase{"SphereBesideCapsule", SphereShape{{0.9f, 0.5f, 5.0f}, 0.3f}, UPRIGHT_CAPSULE, false},
        OverlapCase{"SphereTouchingCapsule", SphereShape{{0.9f, 0.5f, 5.0f}, 0.45f}, UPRIGHT_CAPSULE, true},
        OverlapCase{"CapsuleCapsuleSkewApart", ALONG_X, CapsuleShape{{0.0f, -1.0f, 0.5f}, {0.0f, 1.0f, 0.5f}, 0.2f},
                    false},
        OverlapCase{"CapsuleCapsuleSkewOverlapping", ALONG_X,
                    CapsuleShape{{0.0f, -1.0f, 0.35f}, {0.0f, 1.0f, 0.35f}, 0.2f}, true},
        OverlapCase{"CapsuleSphereBeyondItsEnd", ALONG_X, SphereShape{{1.3f, 0.3f, 0.0f}, 0.2f}, false},
        OverlapCase{"CapsuleSphereAtItsEnd", ALONG_X, SphereShape{{1.3f, 0.3f, 0.0f}, 0.25f}, true},
        OverlapCase{"CapsuleBoxApart", CapsuleShape{{2.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0.5f}, UNIT_BOX, false},
        OverlapCase{"CapsuleBoxOverlapping", CapsuleShape{{1.4f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0.5f}, UNIT_BOX,
                    true},
        OverlapCase{"CapsuleDiagonalAboveBox", CapsuleShape{{-2.0f, 1.3f, 0.0f}, {2.0f, 1.3f, 2.0f}, 0.25f}, UNIT_BOX,
                    false},
        OverlapCase{"CapsuleDiagonalGrazingBox", CapsuleShape{{-2.0f, 1.3f, 0.0f}, {2.0f, 1.3f, 2.0f}, 0.35f}, UNIT_BOX,
                    true},
        OverlapCase{"CapsuleThroughBox", CapsuleShape{{-3.0f, 0.0f, 0.0f}, {3.0f, 0.5f, 0.0f}, 0.01f}, UNIT_BOX, true}),
    kRowName);

} // namespace
} // namespace engine
