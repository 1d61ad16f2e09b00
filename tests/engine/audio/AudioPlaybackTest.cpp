/*
 * Drives AudioPlayback by hand, without a scene or runtime: a test sets a clip, starts it and
 * calls Advance with seconds of real time. Position moves by those seconds times the pitch, and
 * one-shots run beside the main clip with their own ends. IsPlaying covers both, so a source with
 * no clip can still be busy. The table at the end checks the range of the settings through
 * pointers to their setters and getters.
 */
#include "engine/audio/AudioPlayback.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Names a table case after its row, so a failure shows the row instead of an index. Test names
// must be unique and made of letters and digits.
constexpr auto kRowName = [](const auto& a_info) { return std::string(a_info.param.m_name); };

std::shared_ptr<const AudioClip> Clip(float a_length, std::string a_name = "clip") {
    return std::make_shared<const AudioClip>(AudioClip{std::move(a_name), a_length});
}

class AudioPlaybackTest : public testing::Test {
protected:
    AudioPlayback m_source;
    // Lasts exactly one second, so positions in the tests below can be read as fractions of the
    // clip.
    std::shared_ptr<const AudioClip> m_second{Clip(1.0f, "second")};
};

TEST_F(AudioPlaybackTest, AClipAtPitchTwoEndsAfterHalfItsLength) {
    m_source.SetClip(m_second);
    m_source.SetPitch(2.0f);
    m_source.Play();
    // 0.25 s at pitch 2 moves the position by 0.5 s; the second call reaches 1.0 s, the clip's
    // length, and ends it.
    m_source.Advance(0.25f);
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_FLOAT_EQ(m_source.Time(), 0.5f);
    m_source.Advance(0.25f);
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_FLOAT_EQ(m_source.Time(), 0.0f) << "a finished clip rewinds";
}

TEST_F(AudioPlaybackTest, ALoopingClipStartsOver) {
    m_source.SetClip(m_second);
    m_source.SetLoop(true);
    m_source.Play();
    // The position wraps and keeps the excess: 1.25 s into a 1 s clip leaves 0.25 s, not 0.
    m_source.Advance(1.25f);
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_FLOAT_EQ(m_source.Time(), 0.25f);
}

TEST_F(AudioPlaybackTest, PauseHoldsThePositionUntilUnPause) {
    m_source.SetClip(m_second);
    m_source.Play();
    m_source.Advance(0.4f);
    m_source.Pause();
    EXPECT_FALSE(m_source.IsPlaying()) << "a paused source counts as free";
    EXPECT_TRUE(m_source.IsPaused());
    // Five seconds would run well past the end of the clip if the pause did not hold it.
    m_source.Advance(5.0f);
    EXPECT_FLOAT_EQ(m_source.Time(), 0.4f);
    m_source.UnPause();
    m_source.Advance(0.1f);
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_FLOAT_EQ(m_source.Time(), 0.5f);
}

TEST_F(AudioPlaybackTest, PlayStartsFromTheGivenTimeAndRestartsAClipThatPlays) {
    m_source.SetClip(m_second);
    // A time set while stopped is where the next Play begins.
    m_source.SetTime(0.75f);
    m_source.Play();
    EXPECT_FLOAT_EQ(m_source.Time(), 0.75f);
    // The source is already playing now, so this Play goes back to 0 and not to the 0.75 s set
    // earlier.
    m_source.Play();
    EXPECT_FLOAT_EQ(m_source.Time(), 0.0f);
    EXPECT_TRUE(m_source.IsPlaying());
}

TEST_F(AudioPlaybackTest, PlayOneShotSoundsBesideTheClipWithoutTouchingIt) {
    const auto shot = Clip(0.5f, "shot");
    m_source.PlayOneShot(shot);
    EXPECT_EQ(m_source.Clip(), nullptr);
    EXPECT_TRUE(m_source.IsPlaying());
    m_source.SetClip(m_second);
    m_source.Play();
    m_source.PlayOneShot(shot);
    EXPECT_EQ(m_source.Clip(), m_second);
    // The first shot began before the clip was set and still counts, so neither SetClip nor Play
    // drops running one-shots.
    EXPECT_EQ(m_source.OneShotCount(), 2);
    m_source.Advance(0.5f);
    EXPECT_EQ(m_source.OneShotCount(), 0);
    EXPECT_FLOAT_EQ(m_source.Time(), 0.5f);
    EXPECT_TRUE(m_source.IsPlaying());
}

TEST_F(AudioPlaybackTest, AOneShotAloneKeepsTheSourceBusyForItsLengthAtThePitch) {
    m_source.SetPitch(0.5f);
    m_source.PlayOneShot(m_second);
    // The 1 s clip lasts 2 s at pitch 0.5: after 1.5 s it has covered 0.75 s, and another 0.5 s
    // completes it.
    m_source.Advance(1.5f);
    EXPECT_TRUE(m_source.IsPlaying());
    m_source.Advance(0.5f);
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioPlaybackTest, AFullSetOfOneShotsGivesUpTheOneNearestItsEnd) {
    // Fills the slots with lengths of 1 s, 2 s and so on, so the first one is nearest its end when
    // the extra shot arrives.
    for (int shot = 0; shot < AudioPlayback::MaxOneShots; ++shot)
        m_source.PlayOneShot(Clip(1.0f + static_cast<float>(shot)));
    m_source.PlayOneShot(Clip(0.5f));
    EXPECT_EQ(m_source.OneShotCount(), AudioPlayback::MaxOneShots);
    // Past the new shot's 0.5 s but short of 1 s. Had the new shot been refused, the count would
    // still be full.
    m_source.Advance(0.6f);
    EXPECT_EQ(m_source.OneShotCount(), AudioPlayback::MaxOneShots - 1)
        << "the 1 s one was replaced, the 0.5 s one ended";
}

TEST_F(AudioPlaybackTest, StopEndsTheClipAndTheOneShotsAndRewinds) {
    m_source.SetClip(m_second);
    m_source.Play();
    m_source.PlayOneShot(m_second);
    m_source.Advance(0.3f);
    m_source.Stop();
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_EQ(m_source.OneShotCount(), 0);
    EXPECT_FLOAT_EQ(m_source.Time(), 0.0f);
}

TEST_F(AudioPlaybackTest, AnotherClipStopsTheOneThatPlays) {
    m_source.SetClip(m_second);
    m_source.Play();
    m_source.Advance(0.3f);
    m_source.SetClip(m_second);
    EXPECT_TRUE(m_source.IsPlaying()) << "the same clip again changes nothing";
    m_source.SetClip(Clip(2.0f));
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_FLOAT_EQ(m_source.Time(), 0.0f);
}

TEST_F(AudioPlaybackTest, AMissingOrEmptyClipPlaysNothing) {
    m_source.Play();
    EXPECT_FALSE(m_source.IsPlaying());
    // A clip of zero length is treated like no clip, both for Play and for PlayOneShot.
    m_source.SetClip(Clip(0.0f));
    m_source.Play();
    m_source.PlayOneShot(Clip(0.0f));
    m_source.PlayOneShot(nullptr);
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioPlaybackTest, AMutedSourcePlaysOnSilently) {
    m_source.SetClip(m_second);
    m_source.SetVolume(0.8f);
    m_source.SetMute(true);
    m_source.Play();
    // Muting leaves the position running and the stored volume alone, so unmuting gives back 0.8.
    m_source.Advance(0.5f);
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_FLOAT_EQ(m_source.AudibleVolume(), 0.0f);
    m_source.SetMute(false);
    EXPECT_FLOAT_EQ(m_source.AudibleVolume(), 0.8f);
}

// One table row: the setter to call, the getter to read, the value passed in and the value
// expected back.
struct SettingCase {
    std::string_view m_name;
    void (AudioPlayback::*m_set)(float);
    float (AudioPlayback::*m_get)() const;
    float m_given;
    float m_kept;
};

class AudioPlaybackSettingTest : public testing::TestWithParam<SettingCase> {};

// Every setting starts at 1 (the spatial blend is set to 1 first) and then gets the row's value.
TEST_P(AudioPlaybackSettingTest, KeepsTheValueWithinItsRange) {
    const SettingCase& row = GetParam();
    AudioPlayback source;
    (source.*row.m_set)(1.0f);
    (source.*row.m_set)(row.m_given);
    // The NaN rows expect 1, the value set just before, so NaN leaves the setting as it was. The
    // time row expects 0 because without a clip there is no position to set.
    EXPECT_FLOAT_EQ((source.*row.m_get)(), row.m_kept);
}

// NaN compares false with both ends of a range, so a plain clamp would let it through; infinity is
// clamped like a large number.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, AudioPlaybackSettingTest,
    testing::Values(
        SettingCase{"VolumeAboveOne", &AudioPlayback::SetVolume, &AudioPlayback::Volume, 2.0f, 1.0f},
        SettingCase{"NegativeVolume", &AudioPlayback::SetVolume, &AudioPlayback::Volume, -0.5f, 0.0f},
        SettingCase{"VolumeNaN", &AudioPlayback::SetVolume, &AudioPlayback::Volume, kNaN, 1.0f},
        SettingCase{"UnboundedPitch", &AudioPlayback::SetPitch, &AudioPlayback::Pitch, kInfinity,
                    AudioPlayback::MaxPitch},
        SettingCase{"NegativePitch", &AudioPlayback::SetPitch, &AudioPlayback::Pitch, -1.0f, AudioPlayback::MinPitch},
        SettingCase{"PitchNaN", &AudioPlayback::SetPitch, &AudioPlayback::Pitch, kNaN, 1.0f},
        SettingCase{"PitchInRange", &AudioPlayback::SetPitch, &AudioPlayback::Pitch, 2.5f, 2.5f},
        SettingCase{"SpatialBlendAboveOne", &AudioPlayback::SetSpatialBlend, &AudioPlayback::SpatialBlend, 3.0f, 1.0f},
        SettingCase{"TimeWithoutAClip", &AudioPlayback::SetTime, &AudioPlayback::Time, 0.5f, 0.0f}),
    kRowName);

} // namespace
} // namespace engine
