/*
 * Exercises the clip player by itself, without a scene or a runtime clock. The fixture moves the
 * player in steps of 0.1 s and hands it an event log, which stamps each event with the time at the
 * end of the step that delivered it. Tests add clips, start them by name and then compare the log,
 * the play state and the clip time. The log can also call back into the player while a step is
 * still running.
 */
#include "engine/animation/AnimationPlayer.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationEventSink.h"

namespace engine {
namespace {

// Writes each event as "name@seconds", the seconds being the player's clock when it arrived.
class EventLog final : public AnimationEventSink {
public:
    void OnAnimationEvent(const AnimationEvent& a_event) override {
        // to_string rounds to six decimals, which hides float drift, and four characters keep two
        // decimals for times below 10 s: 0.3 becomes "0.30".
        m_fired.push_back(a_event.functionName + "@" + std::to_string(m_clock).substr(0, 4));
        // Runs inside the player's Update, after the event is logged, so a reaction can stop the
        // player in mid-delivery.
        if (m_reaction) m_reaction(a_event);
    }

    // Advanced by the fixture before each Update; the player does not touch it.
    float m_clock{};
    std::vector<std::string> m_fired;
    std::function<void(const AnimationEvent&)> m_reaction;
};

std::shared_ptr<const AnimationClip> Clip(std::string a_name, float a_length, AnimationWrapMode a_mode,
                                          std::vector<AnimationEvent> a_events = {}) {
    return std::make_shared<const AnimationClip>(
        AnimationClip{std::move(a_name), a_length, a_mode, std::move(a_events)});
}

class AnimationPlayerTest : public testing::Test {
protected:
    // Steps of 0.1 s for a_seconds, stamping the log with the clock at the end of each step.
    void Run(float a_seconds) {
        // Adding 0.1f repeatedly may end a hair below a_seconds; the slack of 1e-4 keeps that from
        // adding one step too many.
        for (float done = 0.0f; done < a_seconds - 1e-4f; done += 0.1f) {
            // The clock moves first, so an event carries the end time of its step.
            m_events.m_clock += 0.1f;
            m_player.Update(0.1f, &m_events);
        }
    }

    AnimationPlayer m_player;
    EventLog m_events;
};

TEST_F(AnimationPlayerTest, ALoopingClipFiresEachEventOncePerPass) {
    m_player.AddClip(Clip("Bite", 1.0f, AnimationWrapMode::Loop, {{.time = 0.25f, .functionName = "Bite"}}));
    ASSERT_TRUE(m_player.Play("Bite"));
    Run(3.0f);
    // The event at 0.25 s falls in the step from 0.2 to 0.3, hence the stamp 0.30, and it returns
    // 1 s later in each pass.
    EXPECT_EQ(m_events.m_fired, (std::vector<std::string>{"Bite@0.30", "Bite@1.30", "Bite@2.30"}));
    EXPECT_TRUE(m_player.IsPlaying("Bite"));
}

TEST_F(AnimationPlayerTest, TheStateSpeedBringsTheEventsForward) {
    m_player.AddClip(Clip("Bite", 1.0f, AnimationWrapMode::Loop, {{.time = 0.5f, .functionName = "Bite"}}));
    m_player.Play("Bite");
    m_player["Bite"]->SetSpeed(2.0f);
    Run(1.0f);
    // At double speed the third step covers clip time 0.4 to 0.6 and so passes 0.5. The second
    // pass reaches clip time 1.5 after 0.75 s, within the step that ends at 0.80.
    EXPECT_EQ(m_events.m_fired, (std::vector<std::string>{"Bite@0.30", "Bite@0.80"}));
    EXPECT_FLOAT_EQ(m_player["Bite"]->NormalizedTime(), 2.0f);
}

TEST_F(AnimationPlayerTest, AOnceClipFiresItsEndEventThenStopsAndRewinds) {
    m_player.AddClip(Clip("Pop", 0.5f, AnimationWrapMode::Once,
                          {{.time = 0.0f, .functionName = "Started"}, {.time = 0.5f, .functionName = "Stopped"}}));
    m_player.Play();
    Run(1.0f);
    // The event at time 0 fires during the first step, not on Play itself, so its stamp is 0.10.
    EXPECT_EQ(m_events.m_fired, (std::vector<std::string>{"Started@0.10", "Stopped@0.50"}));
    EXPECT_FALSE(m_player.IsPlaying());
    // Finishing rewinds the state, so that the next Play starts from the beginning.
    EXPECT_FLOAT_EQ(m_player["Pop"]->Time(), 0.0f);
}

TEST_F(AnimationPlayerTest, AClampedClipHoldsItsEndAndKeepsPlaying) {
    m_player.AddClip(Clip("Hold", 0.5f, AnimationWrapMode::ClampForever, {{.time = 0.5f, .functionName = "End"}}));
    m_player.Play("Hold");
    Run(1.5f);
    // One second of further steps at the held end does not fire the end event again.
    EXPECT_EQ(m_events.m_fired, std::vector<std::string>{"End@0.50"});
    EXPECT_TRUE(m_player.IsPlaying("Hold"));
}

TEST_F(AnimationPlayerTest, PlayStopsTheOthersWithoutRewindingAClipThatPlays) {
    m_player.AddClip(Clip("A", 1.0f, AnimationWrapMode::Loop));
    m_player.AddClip(Clip("B", 1.0f, AnimationWrapMode::Loop));
    m_player.Play("A");
    Run(0.3f);
    // Playing a clip that already plays is no restart: its time stays at 0.3 s.
    m_player.Play("A");
    EXPECT_NEAR(m_player["A"]->Time(), 0.3f, 1e-5f);
    m_player.Play("B");
    EXPECT_FALSE(m_player.IsPlaying("A"));
    // The clip pushed out by Play goes back to its start.
    EXPECT_FLOAT_EQ(m_player["A"]->Time(), 0.0f);
    EXPECT_TRUE(m_player.IsPlaying("B"));
    // An unknown name is reported by false before anything is stopped, so B plays on.
    EXPECT_FALSE(m_player.Play("C"));
    EXPECT_TRUE(m_player.IsPlaying("B"));
    m_player.Stop();
    EXPECT_FALSE(m_player.IsPlaying());
}

TEST_F(AnimationPlayerTest, AReceiverThatStopsTheClipEndsTheDeliveryOfThatStep) {
    m_player.AddClip(Clip("Pair", 1.0f, AnimationWrapMode::Loop,
                          {{.time = 0.05f, .functionName = "First"}, {.time = 0.06f, .functionName = "Second"}}));
    m_player.Play("Pair");
    // Both events lie in the first step, at 0.05 and 0.06 s. Stopping on the first must keep the
    // second from arriving, even though the step had already passed it.
    m_events.m_reaction = [&](const AnimationEvent&) { m_player.Stop(); };
    Run(0.1f);
    EXPECT_EQ(m_events.m_fired, std::vector<std::string>{"First@0.10"});
    EXPECT_FALSE(m_player.IsPlaying());
}

TEST_F(AnimationPlayerTest, AddingAClipUnderAUsedNameKeepsTheStateAndSwapsItsClip) {
    m_player.AddClip(Clip("Bite", 1.0f, AnimationWrapMode::Loop));
    // Taken before the swap to show that callers may keep a state pointer when its clip is
    // replaced.
    AnimationState* const state = m_player["Bite"];
    m_player.Play("Bite");
    m_player.AddClip(Clip("Other", 2.0f, AnimationWrapMode::Once), "Bite");
    EXPECT_EQ(m_player["Bite"], state);
    EXPECT_EQ(m_player.ClipCount(), 1);
    EXPECT_FLOAT_EQ(state->Length(), 2.0f);
    EXPECT_EQ(state->WrapMode(), AnimationWrapMode::Once);
    // The swap leaves the state stopped although the old clip was playing.
    EXPECT_FALSE(state->Enabled());
}

TEST_F(AnimationPlayerTest, RefusesAClipThatCouldNotPlay) {
    EXPECT_THROW(m_player.AddClip(Clip("Empty", 0.0f, AnimationWrapMode::Once)), std::invalid_argument);
    // The event at 2 s could not be reached in a clip of 1 s.
    EXPECT_THROW(m_player.AddClip(Clip("Late", 1.0f, AnimationWrapMode::Once, {{.time = 2.0f, .functionName = "X"}})),
                 std::invalid_argument);
    EXPECT_THROW(m_player.AddClip(nullptr), std::invalid_argument);
    // A refused clip leaves no half-made state behind.
    EXPECT_EQ(m_player.ClipCount(), 0);
    EXPECT_EQ(m_player.GetState("Empty"), nullptr);
}

} // namespace
} // namespace engine
