/*
 * Pins how a point turns into text and how it is read from JSON. The table sends each double
 * through the x coordinate and compares the whole printed point, so any change in number
 * formatting shows as a mismatch.
 */
#include "backend/dto/media/Point3D.h"

#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(Point3DTest, PrintsItsCoordinatesInTheGeneralForm) {
    EXPECT_EQ(Point3D(1.5, 0, -2).ToString(), "(1.5, 0, -2)");
}

struct NumberCase {
    std::string_view m_name;
    double m_value;
    std::string_view m_text;
};

class Point3DNumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(Point3DNumberTextTest, WritesTheShortestTextThatReadsBack) {
    const NumberCase& row = GetParam();
    EXPECT_EQ(Point3D(row.m_value, 0, 0).ToString(), "(" + std::string(row.m_text) + ", 0, 0)");
}

// The rows put the switch to exponent form between 0.0001 and 0.00001 at the small end, and
// between 1e14 and 1e15 at the large end. An exponent has a sign and at least two digits (1E-05),
// and negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, Point3DNumberTextTest,
    testing::Values(NumberCase{"Tenth", 0.1, "0.1"}, NumberCase{"ManyDigits", 123456.789, "123456.789"},
                    NumberCase{"SmallestFixed", 0.0001, "0.0001"}, NumberCase{"FirstSmallExponent", 0.00001, "1E-05"},
                    NumberCase{"LargestFixed", 100000000000000.0, "100000000000000"},
                    NumberCase{"FirstLargeExponent", 1e15, "1E+15"},
                    NumberCase{"ExponentWithDigits", -1.25e20, "-1.25E+20"},
                    NumberCase{"ThreeDigitExponent", 1e300, "1E+300"}, NumberCase{"NegativeZero", -0.0, "-0"},
                    NumberCase{"Thirds", 1.0 / 3.0, "0.3333333333333333"},
                    NumberCase{"Infinite", std::numeric_limits<double>::infinity(), "Infinity"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(Point3DTest, ReadsItsJsonForm) {
    // An empty result would compare unequal to the point, so this also proves that a value was
    // read.
    EXPECT_EQ(engine::json::Deserialize<Point3D>(R"({"x":1,"y":2.5,"z":-3})"), Point3D(1, 2.5, -3));
}

} // namespace
} // namespace backend
