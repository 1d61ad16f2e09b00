/*
 * Ray keeps its direction at unit length, both when built and when changed, so GetPoint's argument
 * is a true distance.
 */
#include "engine/math/Ray.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

TEST(RayTest, NormalisesTheDirectionSoDistancesAreInWorldUnits) {
    Ray ray{{1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 10.0f}};
    EXPECT_EQ(ray.Direction(), Vector3::Forward());
    EXPECT_EQ(ray.GetPoint(4.0f), Vector3(1.0f, 2.0f, 7.0f));
    EXPECT_EQ(ray.GetPoint(-1.0f), Vector3(1.0f, 2.0f, 2.0f));
    ray.SetDirection({3.0f, 4.0f, 0.0f});
    EXPECT_EQ(ray.Direction(), Vector3(0.6f, 0.8f, 0.0f));
    ray.SetOrigin(Vector3::Zero());
    // The direction (3, 4, 0) has length 5, so 5 units along it lead back to (3, 4, 0).
    EXPECT_EQ(ray.GetPoint(5.0f), Vector3(3.0f, 4.0f, 0.0f));
}

TEST(RayTest, AZeroDirectionStaysZero) {
    const Ray ray{Vector3::One(), Vector3::Zero()};
    EXPECT_EQ(ray.Direction(), Vector3::Zero());
    EXPECT_EQ(ray.GetPoint(10.0f), Vector3::One());
}

} // namespace
} // namespace engine
