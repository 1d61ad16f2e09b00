/*
 * Checks WorldBounds on boxes, a capsule and a sphere against bounds worked out by hand, and takes
 * a point and a direction through a box's own frame and back.
 */
#include "engine/physics/Shapes.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

TEST(ShapesTest, ATurnedBoxIsBoundedByItsTurnedCorners) {
    const Bounds bounds =
        WorldBounds(Shape{BoxShape{{1.0f, 2.0f, 3.0f}, {1.0f, 0.5f, 2.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f)}});
    EXPECT_TRUE(Near(bounds.center, Vector3{1.0f, 2.0f, 3.0f}));
    // The quarter turn about Y swaps the X and Z half sizes, so (1, 0.5, 2) becomes (2, 0.5, 1).
    EXPECT_TRUE(Near(bounds.extents, Vector3{2.0f, 0.5f, 1.0f}));
    const Bounds diagonal = WorldBounds(BoxShape{{}, Vector3::One(), Quaternion::Euler(0.0f, 45.0f, 0.0f)});
    // At 45 degrees a unit half size reaches cos 45 + sin 45 = 1.414214 along X and Z.
    EXPECT_TRUE(Near(diagonal.extents, Vector3{1.414214f, 1.0f, 1.414214f}));
}

TEST(ShapesTest, AFlatBoxHasFlatBounds) {
    const Bounds bounds = WorldBounds(BoxShape{{}, {5.0f, 0.0f, 5.0f}, Quaternion::Euler(-90.0f, 0.0f, 0.0f)});
    // Turning about X stands the box up, moving its zero thickness from Y to Z.
    EXPECT_TRUE(Near(bounds.extents, Vector3{5.0f, 5.0f, 0.0f}));
}

TEST(ShapesTest, ACapsuleIsBoundedByItsEndSpheres) {
    const Bounds bounds = WorldBounds(Shape{CapsuleShape{{0.0f, -1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, 0.5f}});
    // The lower end of each axis less the radius: 0 - 0.5, -1 - 0.5, 0 - 0.5.
    EXPECT_TRUE(Near(bounds.Min(), Vector3{-0.5f, -1.5f, -0.5f}));
    EXPECT_TRUE(Near(bounds.Max(), Vector3{2.5f, 1.5f, 0.5f}));
    EXPECT_TRUE(Near(WorldBounds(SphereShape{{1.0f, 1.0f, 1.0f}, 2.0f}).Size(), Vector3{4.0f, 4.0f, 4.0f}));
}

TEST(ShapesTest, BoxFrameConversionsRoundTrip) {
    const BoxShape box{{1.0f, 2.0f, 3.0f}, Vector3::One(), Quaternion::Euler(10.0f, 70.0f, -20.0f)};
    const Vector3 point{4.0f, -1.0f, 0.5f};
    EXPECT_TRUE(Near(box.ToWorldPoint(box.ToLocalPoint(point)), point));
    EXPECT_TRUE(Near(box.ToWorldDirection(box.ToLocalDirection(Vector3::Up())), Vector3::Up()));
}

} // namespace
} // namespace engine
