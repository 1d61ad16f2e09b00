/*
 * Feeds drags of held points and a release to SamuraiStroke and checks the slashes they are cut
 * into, then checks the step between cuts from PowerUpSamurai::CutStep. A drawing is built on a
 * list the test owns, takes one Hold per point and has its slashes in that list once Release
 * returns, so the list has to outlive the drawing.
 */
#include "tapgame/powerups/SamuraiStroke.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tapgame/powerups/PowerUpSamurai.h"

namespace tapgame::test {
namespace {

using engine::Vector3;

struct StrokeCase {
    std::string m_name;
    std::vector<Vector3> m_held;
    Vector3 m_release;
    std::vector<Slash> m_slashes;
};

class SamuraiStrokeTest : public testing::TestWithParam<StrokeCase> {};

TEST_P(SamuraiStrokeTest, CutsTheStrokeIntoItsSlashes) {
    const StrokeCase& stroke = GetParam();
    std::vector<Slash> slashes;
    SamuraiStroke drawing(slashes);
    for (const Vector3 point : stroke.m_held)
        drawing.Hold(point);
    drawing.Release(stroke.m_release);
    EXPECT_EQ(slashes, stroke.m_slashes);
    EXPECT_TRUE(drawing.Points().empty()) << "the release ends the stroke";
}

// A leg counts only when longer than 2, so a release at exactly 2 gives nothing. In the sharp turn
// the fifth point, (3, 0.5, 0), goes back on the direction so far; the middle of the five points
// is (4, 0, 0), which ends the first leg and starts the second. In the last case the middle of
// three points is (1.1, 0, 0): a leg of 1.1 is too short for a slash, but the stroke still goes on
// from there.
INSTANTIATE_TEST_SUITE_P(
    Strokes, SamuraiStrokeTest,
    testing::Values(StrokeCase{"StraightAndLongGivesOneSlashToTheRelease",
                               {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, {4.5f, 0, 0}},
                               {5, 0, 0},
                               {{{0, 0, 0}, {5, 0, 0}}}},
                    StrokeCase{"NoLongerThanTwoGivesNone", {{0, 0, 0}, {1.5f, 0, 0}}, {2, 0, 0}, {}},
                    // The first leg ends at the middle point of the moment the turn is seen, short of the corner.
                    StrokeCase{"ASharpTurnCutsTheFirstLegAtTheMiddlePoint",
                               {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {3, 0.5f, 0}},
                               {0, 1, 0},
                               {{{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {0, 1, 0}}}},
                    StrokeCase{"ATurnOfLessThanARightAngleIsNoCorner",
                               {{0, 0, 0}, {3, 0, 0}, {3.05f, 3, 0}},
                               {3, 6, 0},
                               {{{0, 0, 0}, {3, 6, 0}}}},
                    StrokeCase{"PointsWithinOneOfTheLastAreNotAdded",
                               {{0, 0, 0}, {0.9f, 0, 0}, {0.5f, 0.5f, 0}, {0.2f, 0.9f, 0}},
                               {-3, 0, 0},
                               {{{0, 0, 0}, {-3, 0, 0}}}},
                    StrokeCase{"ATurnWhoseFirstLegIsShortDropsItAndGoesOnFromTheMiddle",
                               {{0, 0, 0}, {1.1f, 0, 0}, {0, 0.5f, 0}},
                               {-3, 0.5f, 0},
                               {{{1.1f, 0, 0}, {-3, 0.5f, 0}}}}),
    [](const testing::TestParamInfo<StrokeCase>& a_info) { return a_info.param.m_name; });

TEST(SamuraiStrokeReleaseTest, AReleaseWithoutAHeldPointGivesNothing) {
    std::vector<Slash> slashes;
    SamuraiStroke drawing(slashes);
    drawing.Release({10, 0, 0});
    drawing.Hold({0, 0, 0});
    drawing.Hold({5, 0, 0});
    drawing.Clear();
    // The held points 0 and 5 would make this a slash of length 10 if Clear had kept them.
    drawing.Release({10, 0, 0});
    EXPECT_TRUE(slashes.empty()) << "a cleared stroke is forgotten";
}

TEST(SamuraiCutStepTest, CutsAtLeastFiveASecondAndTheFirstCutsWithinTheCutDuration) {
    // The expected steps fit one over the larger of 5 and the number divided by 1.7: 17 gives 10
    // cuts a second, 34 gives 20, and below 8.5 the floor of 5 holds.
    EXPECT_FLOAT_EQ(PowerUpSamurai::CutStep(1), 0.2f);
    EXPECT_FLOAT_EQ(PowerUpSamurai::CutStep(6), 0.2f) << "rate 5, not 6 / 1.7";
    EXPECT_FLOAT_EQ(PowerUpSamurai::CutStep(17), 0.1f);
    EXPECT_FLOAT_EQ(PowerUpSamurai::CutStep(34), 0.05f);
}

} // namespace
} // namespace tapgame::test
