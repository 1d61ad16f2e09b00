/*
 * Checks what the four-component vector adds to the smaller ones: conversions in both directions,
 * and w taking part in lengths, products, limits and indexing.
 */
#include "engine/math/Vector4.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

TEST(Vector4Test, ConvertsToAndFromTheSmallerVectors) {
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    // Widening without further arguments fills both z and w with 0, so a w of 1 has to be passed
    // explicitly, as above.
    EXPECT_EQ(Vector4(Vector2(1.0f, 2.0f)), Vector4(1.0f, 2.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f).XYZ(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f).XY(), Vector2(1.0f, 2.0f));
}

TEST(Vector4Test, LengthAndProductsUseAllFourComponents) {
    const Vector4 v{1.0f, 2.0f, 2.0f, 4.0f};
    // 1 + 4 + 4 + 16 = 25; leaving out w would give 3.
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector4::Dot(v, Vector4::One()), 9.0f);
    EXPECT_EQ(Vector4::Scale(v, Vector4(2.0f, 2.0f, 2.0f, 0.5f)), Vector4(2.0f, 4.0f, 4.0f, 2.0f));
    EXPECT_EQ(Vector4::Min(v, Vector4(0.0f, 3.0f, 2.0f, 5.0f)), Vector4(0.0f, 2.0f, 2.0f, 4.0f));
    EXPECT_EQ(Vector4::Max(v, Vector4(0.0f, 3.0f, 2.0f, 5.0f)), Vector4(1.0f, 3.0f, 2.0f, 5.0f));
    // The distance is 5, so a step of 2.5 covers exactly half of it.
    EXPECT_EQ(Vector4::MoveTowards(Vector4::Zero(), v, 2.5f), v * 0.5f);
}

TEST(Vector4Test, IndexCoversWAndNothingBeyond) {
    Vector4 v;
    v[3] = 2.0f;
    EXPECT_EQ(v.w, 2.0f);
    EXPECT_THROW((void)v[4], std::out_of_range);
}

} // namespace
} // namespace engine
