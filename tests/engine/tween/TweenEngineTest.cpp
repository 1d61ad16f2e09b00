#include "engine/tween/TweenEngine.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

using Events = std::vector<std::string>;

class TweenEngineTest : public TweenFixture {};

TEST_F(TweenEngineTest, ATweenWithoutAnEaseTakesTheDefaultOfItsCreationTime) {
    float outQuad = 0.0f;
    float linear = 0.0f;
    float unset = 0.0f;
    const auto tweenOf = [&](float& a_value) {
        return m_engine.To([&a_value] { return a_value; }, [&a_value](float a_v) { a_value = a_v; }, 1.0f, 1.0f);
    };
    tweenOf(outQuad);
    m_engine.Settings().SetDefaultEase(Ease::Linear);
    tweenOf(linear);
    tweenOf(unset).SetEase(Ease::Unset);
    Step(0.25f);
    EXPECT_FLOAT_EQ(outQuad, 0.4375f); // 1 − 0.75²
    EXPECT_FLOAT_EQ(linear, 0.25f);
    EXPECT_FLOAT_EQ(unset, 0.4375f);
}

TEST_F(TweenEngineTest, KillTargetKillsOnlyTheTweensOfThatTarget) {
    int door = 0;
    int other = 0;
    float left = 0.0f;
    float right = 0.0f;
    ValueTo(1.0f, 1.0f, left).SetTarget(&door).OnKill(Recorder("left"));
    ValueTo(1.0f, 1.0f, right).SetTarget(&door).OnComplete(Recorder("right done")).OnKill(Recorder("right"));
    const Tween untouched = ValueTo(1.0f, 1.0f).SetTarget(&other);
    Step(0.25f);

    EXPECT_TRUE(m_engine.IsTweening(&door));
    EXPECT_EQ(m_engine.KillTarget(&door), 2);
    EXPECT_FALSE(m_engine.IsTweening(&door));
    EXPECT_EQ(m_events, (Events{"left@0.25", "right@0.25"}));
    EXPECT_FLOAT_EQ(left, 0.25f);
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(m_engine.KillTarget(nullptr), 0);
}

TEST_F(TweenEngineTest, KillTargetWithCompletionPutsTheTweensAtTheirEnds) {
    int door = 0;
    ValueTo(5.0f, 1.0f).SetTarget(&door).OnComplete(Recorder("Complete")).OnKill(Recorder("Kill"));
    Step(0.25f);
    EXPECT_EQ(m_engine.KillTarget(&door, KillMode::Complete), 1);
    EXPECT_EQ(m_value, 5.0f);
    EXPECT_EQ(m_events, (Events{"Complete@0.25", "Kill@0.25"}));
}

TEST_F(TweenEngineTest, KillTargetLeavesATweenInsideASequenceToItsSequence) {
    int image = 0;
    const Sequence sequence = m_engine.NewSequence().Append(ValueTo(1.0f, 1.0f).SetTarget(&image));
    Step(0.25f);
    EXPECT_EQ(m_engine.KillTarget(&image), 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.5f);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(TweenEngineTest, ATweenMadeDuringAnUpdateFirstMovesAtTheNextOne) {
    float second = 0.0f;
    ValueTo(1.0f, 0.25f).OnComplete([&] { ValueTo(1.0f, 1.0f, second).OnStart(Recorder("second starts")); });
    Step(0.25f);
    EXPECT_EQ(second, 0.0f);
    EXPECT_TRUE(m_events.empty());
    Step(0.25f);
    EXPECT_FLOAT_EQ(second, 0.25f);
    EXPECT_EQ(m_events, (Events{"second starts@0.5"}));
}

TEST_F(TweenEngineTest, AStaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    const Tween first = ValueTo(1.0f, 0.25f);
    Step(0.25f);
    ASSERT_FALSE(first.IsActive());
    float other = 0.0f;
    const Tween second = ValueTo(1.0f, 1.0f, other);
    ASSERT_EQ(first.Id().m_slot, second.Id().m_slot);

    first.Kill();
    first.Pause();
    Step(0.25f);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FLOAT_EQ(other, 0.25f);
}

TEST_F(TweenEngineTest, HandlesOfADestroyedEngineReadInactive) {
    Tween tween;
    bool killed = false;
    {
        TweenEngine local;
        tween = local.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnKill([&] { killed = true; });
        ASSERT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();
    EXPECT_FALSE(killed);
}

TEST_F(TweenEngineTest, KillAllStopsEveryRootTween) {
    ValueTo(1.0f, 1.0f).OnKill(Recorder("a"));
    m_engine.NewSequence().Append(ValueTo(1.0f, 1.0f).OnKill(Recorder("inner"))).OnKill(Recorder("sequence"));
    EXPECT_EQ(m_engine.ActiveCount(), 3u);
    EXPECT_EQ(m_engine.KillAll(), 2);
    EXPECT_EQ(m_events, (Events{"a@0", "inner@0", "sequence@0"}));
    EXPECT_EQ(m_engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, ManyShortTweensReuseTheirSlots) {
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 20; ++i) ValueTo(1.0f, 0.25f);
        Step(0.25f);
    }
    const Tween probe = ValueTo(1.0f, 1.0f);
    EXPECT_LT(probe.Id().m_slot, 40u);
    EXPECT_EQ(m_engine.ActiveCount(), 1u);
}

TEST_F(TweenEngineTest, PunchSwingsOutAndEndsExactlyWhereItStarted) {
    Vector2 position{3.0f, 7.0f};
    const auto get = [&] { return position; };
    const auto set = [&](const Vector2& a_v) { position = a_v; };
    m_engine.Punch(get, set, Vector2{0.0f, 25.0f}, 0.2f, {.m_vibrato = 25, .m_elasticity = 1.0f});
    Step(0.02f); // the middle of the first of 5 swings
    EXPECT_NEAR(position.y, 7.0f + 25.0f, 1e-3f);
    Steps(9, 0.02f);
    EXPECT_EQ(position, (Vector2{3.0f, 7.0f}));
    EXPECT_EQ(position.y, 7.0f);
}

TEST_F(TweenEngineTest, JumpHopsAndLandsExactlyOnItsEnd) {
    Vector2 position{0.0f, 0.0f};
    const auto get = [&] { return position; };
    const auto set = [&](const Vector2& a_v) { position = a_v; };
    m_engine.Jump(get, set, Vector2{0.0f, -40.0f}, -30.0f, 1, 0.4f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(position.y, -20.0f - 30.0f);
    Step(0.2f);
    EXPECT_EQ(position.y, -40.0f);
}

} // namespace
} // namespace engine::tween
