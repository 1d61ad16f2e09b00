/*
 * Tests the animation component inside a running scene: when it starts, which clock it follows,
 * and how its events reach other components. The fixture builds an inactive object with a receiver
 * and a looping 1 s clip. Activating the object starts the clip, each runtime step moves it, and
 * events go to the receiver on the same object, which counts them.
 */
#include "engine/animation/Animation.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

// The teeth of the zombie: their "Bite" clip calls Bite at each bite.
class Teeth final : public CopyableComponent<Teeth>, public AnimationEventReceiver {
public:
    bool HandleAnimationEvent(const AnimationEvent& a_event) override {
        // False says that this receiver has no use for the event.
        if (a_event.functionName != "Bite") return false;
        ++m_bites;
        return true;
    }
    int m_bites{};
};

class AnimationTest : public test::RuntimeFixture {
protected:
    AnimationTest() {
        m_teeth.AddComponent<Teeth>();
        // Deactivated before the animation is added, so a test can still change settings, and its
        // own SetActive(true) is what starts the clip.
        m_teeth.SetActive(false);
        Animation& animation = m_teeth.AddComponent<Animation>();
        animation.AddClip(std::make_shared<const AnimationClip>(
            AnimationClip{"Bite", 1.0f, AnimationWrapMode::Loop, {{.time = 0.25f, .functionName = "Bite"}}}));
    }

    [[nodiscard]] Animation& TheAnimation() const { return *m_teeth.GetComponent<Animation>(); }
    [[nodiscard]] int Bites() const { return m_teeth.GetComponent<Teeth>()->m_bites; }

    // Initialised before the constructor body runs, which already needs the object.
    SceneObject& m_teeth{ActiveScene().CreateObject("Teeth")};
};

TEST_F(AnimationTest, PlaysItsDefaultClipOnActivationAndCallsTheReceivers) {
    m_teeth.SetActive(true);
    EXPECT_TRUE(TheAnimation().IsPlaying("Bite"));
    m_runtime.Step(0.2);
    // At 0.2 s the playhead is short of the bite at 0.25; the next 0.1 s passes it.
    EXPECT_EQ(Bites(), 0);
    m_runtime.Step(0.1);
    EXPECT_EQ(Bites(), 1);
}

TEST_F(AnimationTest, RunsOnScaledTimeAtTheStateSpeed) {
    m_teeth.SetActive(true);
    TheAnimation()["Bite"]->SetSpeed(1.15f * 2.0f);
    m_runtime.GetClock().SetTimeScale(0.5);
    for (int frame = 0; frame < 4; ++frame)
        m_runtime.Step(0.25);
    // Four steps of 0.25 s make 1 s, halved by the time scale and multiplied by 2.3: 1.15. The
    // time is not wrapped at the clip's length of 1 s.
    EXPECT_FLOAT_EQ(TheAnimation()["Bite"]->Time(), 1.15f);
    // The first bite was at 0.25 and the next would be at 1.25, beyond 1.15.
    EXPECT_EQ(Bites(), 1);
}

TEST_F(AnimationTest, WithoutPlayAutomaticallyItWaitsForPlay) {
    TheAnimation().SetPlayAutomatically(false);
    m_teeth.SetActive(true);
    EXPECT_FALSE(TheAnimation().IsPlaying());
}

TEST_F(AnimationTest, DeactivationStopsAndRewinds) {
    m_teeth.SetActive(true);
    m_runtime.Step(0.5);
    m_teeth.SetActive(false);
    EXPECT_FALSE(TheAnimation().IsPlaying());
    EXPECT_FLOAT_EQ(TheAnimation()["Bite"]->Time(), 0.0f);
}

TEST_F(AnimationTest, ACopyHasTheClipsAndPlaysThemForItsOwnObject) {
    TheAnimation()["Bite"]->SetSpeed(2.0f);
    Animation& copy = Instantiate(TheAnimation());
    copy.Object().SetActive(true);
    // A copy has states of its own, though it takes over their settings such as the speed.
    EXPECT_NE(copy.GetState("Bite"), TheAnimation().GetState("Bite"));
    EXPECT_FLOAT_EQ(copy["Bite"]->Speed(), 2.0f);
    m_runtime.Step(0.2);
    // 0.2 s at double speed is 0.4 s of clip time, past the bite. The source object is still
    // inactive, so its count stays 0.
    EXPECT_EQ(copy.Object().GetComponent<Teeth>()->m_bites, 1);
    EXPECT_EQ(Bites(), 0);
}

} // namespace
} // namespace engine
