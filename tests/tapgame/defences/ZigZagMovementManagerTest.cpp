/*
 * Checks travel along a zig-zag path: the way to a target is cut into loops, each loop gives two
 * way points on a circle, and a final leg leads to the target itself. The fixture puts the
 * behaviour on a stack, which makes the zig-zag manager the stack's current movement manager, and
 * the tests reach it from there. MoveTo plans the points and leg times and returns the tween that
 * walks them. Nothing moves until Play updates the fixture's own tween engine.
 */
#include "tapgame/defences/ZigZagMovementManager.h"

#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/defences/ZigZagBehaviour.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A started character 6 units ahead of the camera, standing still, that zig-zags.
class ZigZagMovementManagerTest : public DefenseFixture {
protected:
    ZigZagMovementManagerTest() {
        engine::LogCapture quiet; // the bare character warns that it has no model
        // One frame has to run before the stack takes the character over, so that the character
        // has started.
        m_runtime.Step(FRAME);
        m_stack.Initialize(m_pimbo);
        m_stack.Add(std::make_shared<ZigZagBehaviour>());
        // The entrance tweens must be gone before the position is set, or they would go on moving
        // the character away from the start during a test.
        m_tweens.KillAll(); // its entrance
        m_pimbo.GetTransform().SetPosition(START);
    }

    // The place at distance 6 whose straight way from the start is a_length long.
    static SphericalMovement TargetAt(float a_length) {
        // Start and target lie on a sphere of radius 6, so the straight way is a chord of length 2
        // * 6 * sin(angle / 2), solved here for the angle. A length of 6 gives 2 * asin(0.5) = 60
        // degrees. Lengths above 12, the diameter, have no solution.
        const float degrees = 2.0f * std::asin(a_length / (2.0f * 6.0f)) * engine::Mathf::Rad2Deg;
        return {6.0f, Quaternion::Euler(0.0f, degrees, 0.0f)};
    }
    [[nodiscard]] ZigZagMovementManager& ZigZag() const {
        // The stack hands out its movement manager by base type, so the cast also proves that
        // adding the behaviour replaced the regular one.
        auto* movement = dynamic_cast<ZigZagMovementManager*>(m_stack.MovementManager());
        EXPECT_NE(movement, nullptr) << "the behaviour put the zig-zag travel in place";
        return *movement;
    }
    void Play(float a_seconds) {
        // Plays whole frames, so a length that is no multiple of the frame is rounded up.
        for (float played = 0.0f; played < a_seconds; played += static_cast<float>(FRAME))
            m_tweens.Update(FRAME, FRAME);
    }

    static constexpr Vector3 START{0.0f, 0.0f, 6.0f};

    engine::SceneObject& m_cameraObject{ActiveScene().CreateObject("ARCamera")};
    engine::Camera& m_camera{m_cameraObject.AddComponent<engine::Camera>()};
    Pimbo& m_pimbo{NewPimbo(nullptr)};
    engine::tween::TweenEngine m_tweens;
    engine::Random m_random{5};
    // Declared last because it is built from the camera, the tween engine and the random source
    // above. It is also destroyed before the tweens and the random source.
    PimboBehaviourManager m_stack{&m_camera, m_tweens, m_random};
};

// The straight way's length and the loops it is cut into: one per 2.5 units, at least one.
struct LoopCase {
    std::string_view m_name;
    float m_wayLength{};
    std::size_t m_loops{};
};

class ZigZagLoopTest : public ZigZagMovementManagerTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(ZigZagLoopTest, CutsTheWayIntoLoopsOfTwoLegsAndALastLegToTheTarget) {
    const LoopCase& row = GetParam();
    const SphericalMovement target = TargetAt(row.m_wayLength);
    ZigZagMovementManager& zigZag = ZigZag();
    (void)zigZag.MoveTo(target);

    EXPECT_EQ(zigZag.UnRotatedPoints().size(), row.m_loops);
    ASSERT_EQ(zigZag.CircleVariances().size(), row.m_loops);
    ASSERT_EQ(zigZag.Points().size(), 2 * row.m_loops + 1);
    EXPECT_EQ(zigZag.LegTimes().size(), 2 * row.m_loops + 1);
    EXPECT_EQ(zigZag.Points().back().Position(), target.Position());
    EXPECT_EQ(zigZag.Origin().Position(), START);
    for (std::size_t loop = 0; loop < row.m_loops; ++loop) {
        const float radius = zigZag.CircleVariances()[loop];
        EXPECT_GE(radius, ZigZagMovementManager::CIRCLE_VARIANCE_MIN);
        EXPECT_LE(radius, ZigZagMovementManager::CIRCLE_VARIANCE_MAX);
        const Vector3 centre = zigZag.UnRotatedPoints()[loop].Position();
        // Loop centres are spread evenly between the ends without touching them: two loops sit
        // around 1/3 and 2/3 of the way. Each centre is then pushed off that place by a distance
        // within the sphere limits, which the offset measures.
        const float share = static_cast<float>(loop + 1) / static_cast<float>(row.m_loops + 1);
        const float offset = (centre - SphericalMovement::Lerp(zigZag.Origin(), target, share).Position()).Magnitude();
        EXPECT_GE(offset, ZigZagMovementManager::SPHERE_DISTANCE_MIN - 1e-3f);
        EXPECT_LE(offset, ZigZagMovementManager::SPHERE_DISTANCE_MAX + 1e-3f);
        // Loop n owns the points 2n and 2n + 1. The one point left over at the end is the target,
        // which lies on no circle.
        for (std::size_t point = 2 * loop; point < 2 * loop + 2; ++point)
            EXPECT_NEAR((zigZag.Points()[point].Position() - centre).Magnitude(), radius, 1e-3f)
                << "way point " << point << " lies on its loop's circle";
    }
}

// The division by 2.5 drops the remainder: 4.9 gives 1.96 and so one loop, 6 gives 2.4 and so two,
// 10.2 gives 4.08 and so four. A way of 1 would give none and is raised to one.
INSTANTIATE_TEST_SUITE_P(Table, ZigZagLoopTest,
                         testing::Values(LoopCase{"ShortHop", 1.0f, 1}, LoopCase{"UnderFive", 4.9f, 1},
                                         LoopCase{"Six", 6.0f, 2}, LoopCase{"OverTen", 10.2f, 4}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZigZagMovementManagerTest, EachLegTakesItsArcAtTheCharactersSpeedAndThePathEndsAtTheTarget) {
    const SphericalMovement target = TargetAt(7.0f);
    ZigZagMovementManager& zigZag = ZigZag();
    const engine::tween::Tween path = zigZag.MoveTo(target);
    // The first leg starts from the origin and each later one from the point before it. A way of 7
    // has two loops, hence five legs to add up.
    SphericalMovement previous = zigZag.Origin();
    float total = 0.0f;
    for (std::size_t leg = 0; leg < zigZag.Points().size(); ++leg) {
        EXPECT_FLOAT_EQ(zigZag.LegTimes()[leg],
                        SphericalMovement::TimeToMove(previous, zigZag.Points()[leg], m_stack.Speed()));
        previous = zigZag.Points()[leg];
        total += zigZag.LegTimes()[leg];
    }
    EXPECT_NEAR(path.Duration(), total, 1e-4f);

    // The extra half second covers frame rounding, so the path is surely over when the arrival is
    // measured.
    Play(total + 0.5f);
    EXPECT_FALSE(path.IsActive());
    const Vector3 arrived = m_pimbo.GetTransform().Position();
    EXPECT_NEAR((arrived - target.Position()).Magnitude(), 0.0f, 1e-3f);
}

TEST_F(ZigZagMovementManagerTest, AGivenTimeIsSharedOutOverTheLegsByTheirArcs) {
    ZigZagMovementManager& zigZag = ZigZag();
    // The second argument sets the time for the whole path in place of the character's speed. Four
    // loops make nine legs that have to share this one second.
    const engine::tween::Tween path = zigZag.MoveTo(TargetAt(10.2f), 1.0f);
    const std::vector<float>& legs = zigZag.LegTimes();
    EXPECT_NEAR(std::accumulate(legs.begin(), legs.end(), 0.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(path.Duration(), 1.0f, 1e-5f);
}

TEST_F(ZigZagMovementManagerTest, AStepTowardsATargetIsTheRegularStraightStep) {
    const SphericalMovement origin(6.0f, Quaternion::Identity());
    const SphericalMovement target = TargetAt(6.0f);
    EXPECT_EQ(ZigZag().MoveTowards(origin, target, 0.5f).Position(),
              SphericalMovement::MoveTowards(origin, target, 0.5f).Position());
}

TEST_F(ZigZagMovementManagerTest, ACharacterThatIsGoneGetsNoPath) {
    // The manager is fetched while the character still exists. After that MoveTo must answer with
    // an inactive tween and plan no points.
    ZigZagMovementManager& zigZag = ZigZag();
    engine::DestroyImmediate(m_pimbo.Object());
    EXPECT_FALSE(zigZag.MoveTo(TargetAt(6.0f)).IsActive());
    EXPECT_TRUE(zigZag.Points().empty());
}

} // namespace
} // namespace tapgame::test
