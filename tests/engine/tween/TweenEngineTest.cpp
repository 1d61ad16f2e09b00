#include "engine/tween/TweenEngine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

class TweenEngineTest : public TweenFixture {};

TEST_F(TweenEngineTest, ATweenWithoutAnEaseTakesTheDefaultOfItsCreationTime) {
    float outQuad = 0.0f;
    float linear = 0.0f;
    float unset = 0.0f;
    // Goes straight to the engine and sets no ease, because ValueTo tweens run linear and would
    // hide the default.
    const auto tweenOf = [&](float& a_value) {
        return m_engine.To([&a_value] { return a_value; }, [&a_value](float a_v) { a_value = a_v; }, 1.0f, 1.0f);
    };
    tweenOf(outQuad);
    m_engine.Settings().SetDefaultEase(Ease::Linear);
    tweenOf(linear);
    // Unset is given by name while the default is already Linear, yet the tween still follows the
    // quadratic curve: the changed default is not used for it.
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
    // The address of a local int serves as the target; it is only a key to match tweens by, and
    // its value plays no part.
    ValueTo(1.0f, 1.0f, left).SetTarget(&door).OnKill(Recorder("left"));
    ValueTo(1.0f, 1.0f, right).SetTarget(&door).OnComplete(Recorder("right done")).OnKill(Recorder("right"));
    const Tween untouched = ValueTo(1.0f, 1.0f).SetTarget(&other);
    Step(0.25f);

    EXPECT_TRUE(m_engine.IsTweening(&door));
    // The plain kill returns how many tweens it ended and completes none of them, so "right done"
    // must not show up among the events.
    EXPECT_EQ(m_engine.KillTarget(&door), 2);
    EXPECT_FALSE(m_engine.IsTweening(&door));
    EXPECT_EQ(m_events, (Events{"left@0.25", "right@0.25"}));
    EXPECT_FLOAT_EQ(left, 0.25f);
    EXPECT_TRUE(untouched.IsActive());
    // A null target matches nothing, even with a tween still running.
    EXPECT_EQ(m_engine.KillTarget(nullptr), 0);
}

TEST_F(TweenEngineTest, KillTargetWithCompletionPutsTheTweensAtTheirEnds) {
    int door = 0;
    ValueTo(5.0f, 1.0f).SetTarget(&door).OnComplete(Recorder("Complete")).OnKill(Recorder("Kill"));
    Step(0.25f);
    // Completing first moves the value from 1.25 to 5 and fires Complete before Kill. Both carry
    // 0.25 because no time passes in between.
    EXPECT_EQ(m_engine.KillTarget(&door, KillMode::Complete), 1);
    EXPECT_EQ(m_value, 5.0f);
    EXPECT_EQ(m_events, (Events{"Complete@0.25", "Kill@0.25"}));
}

TEST_F(TweenEngineTest, KillTargetLeavesATweenInsideASequenceToItsSequence) {
    int image = 0;
    // Once appended, the child belongs to the sequence. Killing by its target finds 0 tweens, and
    // the child goes on to 0.5 with its parent.
    const Sequence sequence = m_engine.NewSequence().Append(ValueTo(1.0f, 1.0f).SetTarget(&image));
    Step(0.25f);
    EXPECT_EQ(m_engine.KillTarget(&image), 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.5f);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(TweenEngineTest, ATweenMadeDuringAnUpdateFirstMovesAtTheNextOne) {
    float second = 0.0f;
    // The second tween is made in the middle of the update at 0.25 s. Had it joined that same
    // update it would already read 0.25 and its start would be stamped 0.25 instead of 0.5.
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
    // The rest of the test proves something only if both handles name the same slot, hence the
    // assert.
    ASSERT_EQ(first.Id().m_slot, second.Id().m_slot);

    // A kill or pause that got through to the second tween would leave it not playing and its
    // value at 0.
    first.Kill();
    first.Pause();
    Step(0.25f);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FLOAT_EQ(other, 0.25f);
}

TEST_F(TweenEngineTest, HandlesOfADestroyedEngineReadInactive) {
    // Declared outside the block so that the handle outlives the engine it came from.
    Tween tween;
    bool killed = false;
    {
        TweenEngine local;
        tween = local.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnKill([&] { killed = true; });
        ASSERT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    // The flag covers two things: this call does nothing, and the engine's own destruction ran no
    // OnKill.
    tween.Kill();
    EXPECT_FALSE(killed);
}

TEST_F(TweenEngineTest, KillAllStopsEveryRootTween) {
    ValueTo(1.0f, 1.0f).OnKill(Recorder("a"));
    m_engine.NewSequence().Append(ValueTo(1.0f, 1.0f).OnKill(Recorder("inner"))).OnKill(Recorder("sequence"));
    // The active count includes the child inside the sequence, so three are alive, while KillAll
    // counts roots only and returns 2. The child's OnKill still runs, ahead of its sequence's.
    EXPECT_EQ(m_engine.ActiveCount(), 3u);
    EXPECT_EQ(m_engine.KillAll(), 2);
    EXPECT_EQ(m_events, (Events{"a@0", "inner@0", "sequence@0"}));
    EXPECT_EQ(m_engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, AnUpdateFromInsideAnUpdateIsRefused) {
    LogCapture capture;
    // If the nested update were let in, its half second would add to the step and the value would
    // pass 0.25.
    ValueTo(1.0f, 1.0f).OnUpdate([this] { m_engine.Update(0.5, 0.5); });
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.25f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Update was called from a tween callback"));
}

TEST_F(TweenEngineTest, ClearDropsEveryTweenWithoutCallbacks) {
    ValueTo(1.0f, 1.0f).OnKill(Recorder("a")).OnComplete(Recorder("a done"));
    m_engine.NewSequence().Append(ValueTo(1.0f, 1.0f).OnKill(Recorder("inner"))).OnKill(Recorder("sequence"));
    Step(0.25f);
    // The same set of tweens as in the KillAll test, but here neither the root's nor the child's
    // OnKill may run.
    m_engine.Clear();
    EXPECT_EQ(m_engine.ActiveCount(), 0u);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(TweenEngineTest, ManyShortTweensReuseTheirSlots) {
    // Each round's 20 tweens last exactly one step, so all have ended before the next round.
    // Without reuse, 1000 tweens would push the probe's slot far beyond 40.
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 20; ++i)
            ValueTo(1.0f, 0.25f);
        Step(0.25f);
    }
    const Tween probe = ValueTo(1.0f, 1.0f);
    EXPECT_LT(probe.Id().m_slot, 40u);
    EXPECT_EQ(m_engine.ActiveCount(), 1u);
}

// One row per effect: a function that starts it on the given vector, and the value it must rest
// on. Punch and Shake return to where they began, while Jump ends at its own target.
struct EffectCase {
    std::string_view m_name;
    std::function<Tween(TweenEngine&, Vector3&, Random&)> m_make;
    Vector3 m_end;
};

class TweenEffectTest : public TweenFixture, public testing::WithParamInterface<EffectCase> {};

// Effects end on the exact value, not one computed from it, however the frames fall.
TEST_P(TweenEffectTest, EndsExactlyOnItsRestOrEndValue) {
    const EffectCase& row = GetParam();
    // A fixed seed gives the shake the same course on every run.
    Random random(42);
    // None of these fractions has an exact binary form, so an end value reached by arithmetic
    // would be likely to miss in the last bits.
    Vector3 value{0.1f, 0.7f, -0.3f};
    const Tween tween = row.m_make(m_engine, value, random);
    // 100 frames are about 1.67 s, well beyond the longest effect of 0.5 s. The bound keeps a
    // tween that never ends from hanging the test.
    for (int frame = 0; frame < 100 && tween.IsActive(); ++frame)
        Step(1.0f / 60.0f);
    EXPECT_FALSE(tween.IsActive());
    // Compared bit for bit on purpose, with no float tolerance.
    EXPECT_EQ(value.x, row.m_end.x);
    EXPECT_EQ(value.y, row.m_end.y);
    EXPECT_EQ(value.z, row.m_end.z);
}

Tween Punch(TweenEngine& a_engine, Vector3& a_value, Random&) {
    // The lambdas hold a reference to the caller's vector, so it has to live as long as the tween
    // runs. The same goes for the two functions below.
    return a_engine.Punch([&] { return a_value; }, [&](const Vector3& a_v) { a_value = a_v; },
                          Vector3{0.3f, 0.3f, 0.3f}, 0.5f, {.m_vibrato = 10});
}
Tween Shake(TweenEngine& a_engine, Vector3& a_value, Random& a_random) {
    return a_engine.Shake([&] { return a_value; }, [&](const Vector3& a_v) { a_value = a_v; }, 0.45f,
                          Vector3{70.0f, 70.0f, 70.0f}, {.m_vibrato = 60, .m_fade = ShakeFade::Constant}, a_random);
}
Tween Jump(TweenEngine& a_engine, Vector3& a_value, Random&) {
    // The end point here must match m_end in the Jump row of the table.
    return a_engine.Jump([&] { return a_value; }, [&](const Vector3& a_v) { a_value = a_v; },
                         Vector3{0.9f, -0.35f, 0.01f}, -30.0f, 3, 0.35f);
}

INSTANTIATE_TEST_SUITE_P(Table, TweenEffectTest,
                         testing::Values(EffectCase{"Punch", Punch, {0.1f, 0.7f, -0.3f}},
                                         EffectCase{"Shake", Shake, {0.1f, 0.7f, -0.3f}},
                                         EffectCase{"Jump", Jump, {0.9f, -0.35f, 0.01f}}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(TweenEngineTest, EffectsMoveOnTheirFirstUpdate) {
    Vector2 position{3.0f, 7.0f};
    // 25 swings per second over 0.2 s make five swings of 0.04 s each, so 0.02 s is the peak of
    // the first, where the full 25 is added to y. The x strength is 0 and must leave 3 untouched.
    m_engine.Punch([&] { return position; }, [&](const Vector2& a_v) { position = a_v; }, Vector2{0.0f, 25.0f}, 0.2f,
                   {.m_vibrato = 25, .m_elasticity = 1.0f});
    Step(0.02f); // the middle of the first of five swings
    EXPECT_NEAR(position.y, 7.0f + 25.0f, 1e-3f);
    EXPECT_EQ(position.x, 3.0f);
}

} // namespace
} // namespace engine::tween
