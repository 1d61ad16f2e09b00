/*
 * Checks float colours: conversion to and from HSV, channel arithmetic, blending, brightness and
 * the named constants. The HSV cases are table driven and run in both directions from one row, so
 * a row must hold the exact counterpart of its RGB value. Channels are not limited to 1, and
 * several tests rely on that.
 */
#include "engine/math/Color.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

struct HsvCase {
    std::string_view m_name;
    Color m_rgb;
    // A fraction of a full turn, not degrees: green is 1/3.
    float m_hue;
    float m_saturation;
    float m_value;
};

class ColorHsvTest : public testing::TestWithParam<HsvCase> {};

TEST_P(ColorHsvTest, ConvertsBothWays) {
    const HsvCase& row = GetParam();
    const Color::Hsv hsv = Color::RGBToHSV(row.m_rgb);
    EXPECT_NEAR(hsv.m_hue, row.m_hue, 1e-5f);
    EXPECT_NEAR(hsv.m_saturation, row.m_saturation, 1e-5f);
    EXPECT_NEAR(hsv.m_value, row.m_value, 1e-5f);
    // HSV carries no alpha, so the way back gives an opaque colour and the row's own alpha is
    // replaced by 1 before comparing.
    EXPECT_EQ(Color::HSVToRGB(row.m_hue, row.m_saturation, row.m_value), row.m_rgb.WithAlpha(1.0f));
}

// DarkOrange has its maximum 0.5 in red and its minimum 0, so the hue is (0.25 / 0.5) / 6 = 1/12.
// PaleRose has more blue than green, which gives −1/12 and wraps to 11/12. Grays have no defined
// hue and report 0.
INSTANTIATE_TEST_SUITE_P(Table, ColorHsvTest,
                         testing::Values(HsvCase{"Red", Color::Red(), 0.0f, 1.0f, 1.0f},
                                         HsvCase{"Green", Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
                                         HsvCase{"Blue", Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f},
                                         HsvCase{"PureYellow", {1.0f, 1.0f, 0.0f}, 1.0f / 6.0f, 1.0f, 1.0f},
                                         HsvCase{"Magenta", Color::Magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
                                         HsvCase{"DarkOrange", {0.5f, 0.25f, 0.0f}, 1.0f / 12.0f, 1.0f, 0.5f},
                                         HsvCase{"PaleRose", {1.0f, 0.5f, 0.75f}, 11.0f / 12.0f, 0.5f, 1.0f},
                                         HsvCase{"GrayHasNoHueOrSaturation", Color::Gray(), 0.0f, 0.0f, 0.5f},
                                         HsvCase{"Black", Color::Black(), 0.0f, 0.0f, 0.0f},
                                         HsvCase{"AlphaIsIgnored", {0.0f, 1.0f, 1.0f, 0.2f}, 0.5f, 1.0f, 1.0f}),
                         kRowName);

// Hues 1.5 and −0.5 both wrap to 0.5, which is cyan. A value of 2 passes through unclamped.
TEST(ColorTest, HsvToRgbWrapsTheHueAndKeepsValuesAboveOne) {
    EXPECT_EQ(Color::HSVToRGB(1.5f, 1.0f, 1.0f), Color::Cyan());
    EXPECT_EQ(Color::HSVToRGB(-0.5f, 1.0f, 1.0f), Color::Cyan());
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f), Color(2.0f, 0.0f, 0.0f));
}

TEST(ColorTest, ArithmeticWorksOnEveryChannelIncludingAlpha) {
    const Color tint{0.5f, 1.0f, 0.25f, 0.5f};
    EXPECT_EQ(tint * Color::White(), tint);
    EXPECT_EQ(tint * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.25f, 0.5f, 0.125f, 0.25f));
    EXPECT_EQ(tint + Color::Clear(), tint);
    EXPECT_EQ(tint + tint, Color(1.0f, 2.0f, 0.5f, 1.0f));
    EXPECT_EQ(tint * 2.0f, tint / 0.5f);
    EXPECT_EQ(Color::White() - tint, Color(0.5f, 0.0f, 0.75f, 0.5f));
}

TEST(ColorTest, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Alpha is blended like the colour channels, from 0 to 1 here, and t = 3 is treated as 1.
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color::White(), 2.0f), Color(2.0f, 2.0f, 2.0f, 2.0f));
}

// The three weights add up to 1, so white stays at full brightness.
TEST(ColorTest, GrayscaleWeighsTheChannelsByPerceivedBrightness) {
    EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::Red().Grayscale(), 0.299f);
    EXPECT_FLOAT_EQ(Color::Green().Grayscale(), 0.587f);
    EXPECT_FLOAT_EQ(Color::Blue().Grayscale(), 0.114f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f, 0.0f).MaxColorComponent(), 0.9f);
}

// Color{} is fully transparent, while leaving out alpha gives 1. Yellow() is not pure (1, 1, 0),
// which is why the HSV table spells that colour out. Equality allows a small difference, as the
// last check shows.
TEST(ColorTest, NamedColoursAndDefaults) {
    EXPECT_EQ(Color{}, Color::Clear());
    EXPECT_EQ(Color(1.0f, 0.0f, 0.0f).a, 1.0f);
    EXPECT_EQ(Color::Grey(), Color::Gray());
    EXPECT_NE(Color::Yellow(), Color(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Color(1.0f, 1.0f, 1.0f, 1.000001f), Color::White());
}

} // namespace
} // namespace engine
