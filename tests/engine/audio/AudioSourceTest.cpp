/*
 * Runs AudioSource as a component on an object in the active scene, with playback moved by runtime
 * frames. It covers what the component adds to plain playback: real time instead of scaled time,
 * the listener's shared pause and volume, starting and stopping with activation, refusal while
 * disabled, and copying. The listener's settings are static and affect sources without a link
 * between the objects.
 */
#include "engine/audio/AudioSource.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

class AudioSourceTest : public test::RuntimeFixture {
protected:
    // The clip is set after the component is added, so tests on the active speaker call Play
    // themselves.
    AudioSource& AddSource() {
        AudioSource& source = m_speaker.AddComponent<AudioSource>();
        source.SetClip(m_clip);
        return source;
    }
    void Frames(int a_count) {
        for (int frame = 0; frame < a_count; ++frame)
            m_runtime.Step(1.0 / 60.0);
    }

    std::shared_ptr<const AudioClip> m_clip{std::make_shared<const AudioClip>(AudioClip{"music", 1.0f})};
    SceneObject& m_speaker{ActiveScene().CreateObject("Speaker")};
};

TEST_F(AudioSourceTest, AClipAtPitchTwoEndsAfterHalfASecondOfFrames) {
    AudioSource& source = AddSource();
    source.SetPitch(2.0f);
    source.Play();
    // 29 frames of 1/60 s at pitch 2 reach about 0.967 s of the 1 s clip; the 30th reaches its
    // end.
    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SoundFollowsRealTimeWhateverTheTimeScale) {
    AudioSource& source = AddSource();
    source.Play();
    // A time scale of 0 stops scaled time entirely, so the position can advance by 0.25 s only
    // from real time.
    m_runtime.GetClock().SetTimeScale(0.0);
    m_runtime.Step(0.25);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
}

TEST_F(AudioSourceTest, APausedListenerHoldsEverySource) {
    AudioSource& source = AddSource();
    source.Play();
    m_runtime.Step(0.25);
    AudioListener::SetPause(true);
    m_runtime.Step(0.25);
    EXPECT_TRUE(AudioListener::Pause());
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    // Resuming continues from the held 0.25 s; the frame stepped during the pause is not made up.
    AudioListener::SetPause(false);
    m_runtime.Step(0.25);
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
}

TEST_F(AudioSourceTest, TheListenerVolumeScalesWhatIsHeard) {
    AudioSource& source = AddSource();
    source.SetVolume(0.8f);
    AudioListener::SetVolume(0.5f);
    // The source's volume times the listener's: 0.8 × 0.5 = 0.4.
    EXPECT_FLOAT_EQ(source.AudibleVolume(), 0.4f);
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioSourceTest, ActivationPlaysOnAwakeAndDeactivationStops) {
    // The object is inactive while the source is added, so the clip is in place before activation
    // looks for something to play.
    m_speaker.SetActive(false);
    AudioSource& source = AddSource();
    m_speaker.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    m_speaker.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // The clip is still set, so the silence after the next activation comes from this flag.
    source.SetPlayOnAwake(false);
    m_speaker.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnAddedSourceWithoutAClipStaysQuiet) {
    AudioSource& source = m_speaker.AddComponent<AudioSource>();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.PlayOnAwake()) << "a source added at run time has the engine's defaults";
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
}

TEST_F(AudioSourceTest, ADisabledSourceRefusesToPlay) {
    AudioSource& source = AddSource();
    source.SetEnabled(false);
    // Must exist before the calls below, whose warnings it records.
    LogCapture capture;
    source.Play();
    source.PlayOneShot(m_clip);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Play: the source is disabled or its object inactive"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "PlayOneShot: the source is disabled"));
}

TEST_F(AudioSourceTest, ACopyHasTheClipAndSettingsAndIsStopped) {
    AudioSource& source = AddSource();
    source.SetLoop(true);
    source.SetPitch(1.5f);
    source.Play();
    // Otherwise the copy could start by itself on awake, which would hide whether the original's
    // playing state was copied.
    source.SetPlayOnAwake(false);
    AudioSource& copy = Instantiate(source);
    EXPECT_EQ(copy.Clip(), m_clip);
    EXPECT_TRUE(copy.Loop());
    EXPECT_FLOAT_EQ(copy.Pitch(), 1.5f);
    EXPECT_FALSE(copy.IsPlaying());
}

} // namespace
} // namespace engine
