/*
 * Checks the tween engine when a Runtime drives it. Install ties the two together, after which
 * each runtime step also moves the tweens. The tests look at the place of the tween stage within a
 * frame, at tweens whose object is destroyed, at the game's time scale and at what is left when
 * the runtime ends. Nearly all steps are quarter seconds on linear tweens, so the expected values
 * are plain fractions.
 */
#include "engine/tween/TweenSystem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine::tween {
namespace {

using Entries = std::vector<std::string>;

// A component with a tweenable value that counts its writes outside itself, so that a write after its death
// shows even without the sanitizer.
class Fader : public CopyableComponent<Fader> {
public:
    // Only the address of the counter is kept, so the int must still exist whenever SetAlpha runs.
    explicit Fader(int& a_writes) : m_writes(&a_writes) {}
    [[nodiscard]] float Alpha() const { return m_alpha; }
    void SetAlpha(float a_alpha) {
        m_alpha = a_alpha;
        ++*m_writes;
    }

private:
    float m_alpha{1.0f};
    int* m_writes;
};

// The engine is declared before the runtime so that it outlives the system the runtime owns.
class TweenSystemTest : public testing::Test {
protected:
    // Runs after all members are built, so the default is in place before any test makes a tween.
    TweenSystemTest() { m_tweens.Settings().SetDefaultEase(Ease::Linear); }

    TweenEngine m_tweens;
    test::HookRecord m_record;
    Runtime m_runtime;
    // Members are built from top to bottom and destroyed in reverse: the scope, the system and the
    // object all need the runtime above them, so the order must stay.
    RuntimeScope m_scope{m_runtime};
    TweenSystem& m_system{TweenSystem::Install(m_runtime, m_tweens)};
    SceneObject& m_object{m_runtime.ActiveScene().CreateObject("Image")};
};

TEST_F(TweenSystemTest, ATweenMadeInAFrameStepMovesAtThatFramesTweenStage) {
    auto& recorder = m_object.AddComponent<test::RecordingComponent>(m_record);
    Transform& transform = m_object.GetTransform();
    // The tween is made during the first frame, and OnAfterFrame notes the height once that
    // frame's stages are over.
    recorder.On("OnFirstRun", [&] { LocalMove(m_tweens, transform, {0.0f, 2.0f, 0.0f}, 1.0f); });
    recorder.On("OnAfterFrame", [&] { m_record.Add("y=" + std::to_string(transform.LocalPosition().y)); });
    recorder.SetRecordSteps(false);
    m_runtime.Step(0.25);
    m_runtime.Step(0.25);
    const Entries entries = m_record.Take();
    // The last two entries are the heights after the second and first frame. A tween that waited
    // for the next frame would give 0.5 and 0 instead of 1 and 0.5.
    EXPECT_EQ(entries.back(), "y=1.000000");
    EXPECT_EQ(entries[entries.size() - 2], "y=0.500000");
}

TEST_F(TweenSystemTest, ATweenOnADestroyedObjectIsKilledWithoutTouchingIt) {
    int writes = 0;
    Fader& fader = m_object.AddComponent<Fader>(writes);
    // Shared by OnComplete and OnKill, since neither may run once the object is gone.
    bool called = false;
    const Tween fade = ToProperty(m_tweens, fader, &Fader::Alpha, &Fader::SetAlpha, 0.0f, 1.0f)
                           .OnComplete([&] { called = true; })
                           .OnKill([&] { called = true; });
    const Tween move = LocalMove(m_tweens, m_object.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    m_runtime.Step(0.25);
    // Shows that the fade really was running, so that a count still at 1 afterwards means
    // something.
    ASSERT_EQ(writes, 1);
    Destroy(m_object);
    m_runtime.Step(0.25); // the tweens stage finds the object gone; the destroy stage then frees it
    m_runtime.Step(0.25);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(called);
}

TEST_F(TweenSystemTest, ACallbackThatDestroysItsOwnObjectEndsItsOtherTweens) {
    int writes = 0;
    Fader& fader = m_object.AddComponent<Fader>(writes);
    ToProperty(m_tweens, fader, &Fader::Alpha, &Fader::SetAlpha, 0.0f, 2.0f);
    // The callback fires at 0.5 s, in the second frame. The fade has written twice by then; left
    // alive, it would write in each of the eight frames, as it lasts 2 s.
    m_tweens.NewSequence().AppendInterval(0.5f).AppendCallback([this] { Destroy(m_object); });
    for (int frame = 0; frame < 8; ++frame)
        m_runtime.Step(0.25);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(TweenSystemTest, AFrozenGameClockHoldsScaledTweensAndNotUnscaledOnes) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    m_tweens.To([&] { return scaled; }, [&](float a_v) { scaled = a_v; }, 1.0f, 1.0f);
    m_tweens.To([&] { return unscaled; }, [&](float a_v) { unscaled = a_v; }, 1.0f, 1.0f)
        .SetUpdate(UpdateType::Unscaled);
    // Scale 0 freezes the game clock only, so the unscaled tween still gets its full 0.25 s.
    Time::SetTimeScale(0.0f);
    m_runtime.Step(0.25);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    Time::SetTimeScale(0.5f);
    // At half scale the same step is worth 0.125 s to the scaled tween and 0.25 s to the other.
    m_runtime.Step(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.125f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST(TweenSystemTeardownTest, TheRuntimesEndDropsTheRemainingTweensWithoutCallbacks) {
    // Lives outside the block so that its count can still be read after the runtime is gone.
    TweenEngine tweens;
    bool killed = false;
    {
        Runtime runtime;
        RuntimeScope scope(runtime);
        TweenSystem::Install(runtime, tweens);
        // The 5 s interval is far longer than the single step, so the sequence is certain to be
        // unfinished when the runtime ends.
        tweens.NewSequence().AppendInterval(5.0f).OnKill([&] { killed = true; });
        runtime.Step(0.25);
        EXPECT_EQ(tweens.ActiveCount(), 1u);
    }
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_FALSE(killed);
}

} // namespace
} // namespace engine::tween
