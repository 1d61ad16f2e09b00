#include "engine/tween/Tween.h"

#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

// Where a jump lands among the loops: a position that falls just short of a loop's end, by less than the
// time tolerance, counts that loop as ended.
struct LoopEndCase {
    std::string_view m_name;
    float m_duration{};
    int m_loops{};
    float m_goto{};
    int m_completedLoops{};
};

class TweenLoopEndsTest : public TweenFixture, public testing::WithParamInterface<LoopEndCase> {};

TEST_P(TweenLoopEndsTest, CountsTheLoopsEndedAtAPosition) {
    const LoopEndCase& row = GetParam();
    const Tween tween = ValueTo(1.0f, row.m_duration).SetLoops(row.m_loops);
    Step(0.0f);
    tween.Goto(row.m_goto);
    EXPECT_EQ(tween.CompletedLoops(), row.m_completedLoops);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoopEndsTest,
    testing::Values(LoopEndCase{"AtTheStart", 0.5f, 4, 0.0f, 0}, LoopEndCase{"InsideALoop", 0.5f, 4, 0.75f, 1},
                    LoopEndCase{"ExactlyAtALoopEnd", 0.5f, 4, 1.0f, 2},
                    LoopEndCase{"JustShortWithinTheTolerance", 0.5f, 4, 0.999996f, 2},
                    LoopEndCase{"JustShortBeyondTheTolerance", 0.5f, 4, 0.9999f, 1},
                    LoopEndCase{"JustPastALoopEnd", 0.5f, 4, 1.0001f, 2},
                    // Loops shorter than twice the tolerance: the first half of a loop still counts down.
                    LoopEndCase{"TinyLoopsEarlyInALoop", 1e-5f, 10, 1.3e-5f, 1},
                    LoopEndCase{"TinyLoopsLateInALoop", 1e-5f, 10, 1.7e-5f, 2}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace engine::tween
