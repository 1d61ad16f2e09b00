/*
 * Checks the conversion between float colours and byte colours, and blending of byte colours, with
 * emphasis on rounding and on clamping to 0 to 255. Conversion from float is table driven, one
 * channel value per row; the rest are single tests.
 */
#include "engine/math/Color32.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

struct ByteCase {
    std::string_view m_name;
    float m_channel;
    int m_expected;
};

class Color32FromColorTest : public testing::TestWithParam<ByteCase> {};

TEST_P(Color32FromColorTest, ClampsAndRoundsHalvesToEven) {
    const ByteCase& row = GetParam();
    // The row's value goes into both red and alpha, which shows that alpha is converted by the
    // same rule.
    const Color32 bytes = Color32::FromColor({row.m_channel, 0.0f, 1.0f, row.m_channel});
    EXPECT_EQ(bytes.r, row.m_expected);
    EXPECT_EQ(bytes.a, row.m_expected);
    EXPECT_EQ(bytes.b, 255);
}

// 0.5 × 255 = 127.5 goes to the even 128, 0.25 × 255 = 63.75 to 64, and JustBelowHalfAByte comes
// to about 0.47, so 0.
INSTANTIATE_TEST_SUITE_P(Table, Color32FromColorTest,
                         testing::Values(ByteCase{"Zero", 0.0f, 0}, ByteCase{"One", 1.0f, 255},
                                         ByteCase{"HalfRoundsToEven128", 0.5f, 128},
                                         ByteCase{"QuarterRoundsUp", 0.25f, 64},
                                         ByteCase{"JustBelowHalfAByte", 0.5f / 255.0f - 0.0001f, 0},
                                         ByteCase{"AboveOneClamps", 1.2f, 255}, ByteCase{"NegativeClamps", -0.1f, 0}),
                         kRowName);

TEST(Color32Test, ToColorDividesBy255AndRoundTrips) {
    const Color32 bytes{255, 128, 0, 51};
    const Color color = bytes.ToColor();
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.a, 0.2f);
    EXPECT_EQ(Color32::FromColor(color), bytes);
}

TEST(Color32Test, LerpRoundsAndClampsT) {
    const Color32 from{0, 100, 255, 0};
    const Color32 to{255, 200, 0, 10};
    // Red and blue both land on 127.5 and round to 128.
    EXPECT_EQ(Color32::Lerp(from, to, 0.5f), Color32(128, 150, 128, 5));
    EXPECT_EQ(Color32::Lerp(from, to, 4.0f), to);
    EXPECT_EQ(Color32::Lerp(from, to, -1.0f), from);
}

// At t = 2 red would be 400 and green −100, so they stop at 255 and 0. At t = −1 alpha is 200 − 55
// = 145.
TEST(Color32Test, LerpUnclampedSaturatesInsteadOfWrapping) {
    const Color32 from{0, 100, 255, 200};
    const Color32 to{200, 0, 0, 255};
    EXPECT_EQ(Color32::LerpUnclamped(from, to, 2.0f), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32::LerpUnclamped(from, to, -1.0f), Color32(0, 200, 255, 145));
}

} // namespace
} // namespace engine
