/*
 * Checks the two separate pools of audio sources, one for music and one for sounds. A play request
 * takes the first source in its pool that is not playing, or adds one to the component's object
 * when all are busy, then resets its settings and starts the clip. The template's sources are set
 * up with unusual values so that a setting left over from them would show.
 */
#include "tapgame/frame/TapperAudioSources.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "tapgame/frame/TapGameFrameComponents.h"
#include "tests/frame/audio/AudioPoolFixture.h"

namespace tapgame {
namespace {

// The audio-pool template: its music and sound sources on two children, set up unlike the defaults.
constexpr const char* AUDIO_TEMPLATE = R"({
    "components": [{"type": "TapperAudioSources", "fields": {"m_musicAudioSource": "Music", "m_ambientSoundAudioSource": "Sound"}}],
    "children": [{"name": "Music", "components": [{"type": "AudioSource", "fields": {"m_volume": 0.5, "m_pitch": 0.8}}]},
                 {"name": "Sound", "components": [{"type": "AudioSource", "fields": {"m_loop": true, "m_spatialBlend": 1.0}}]}]})";

class TapperAudioSourcesTest
    : public frame::test::AudioPoolFixture<TapperAudioSources, &RegisterTapGameFrameComponents> {
protected:
    TapperAudioSourcesTest() : AudioPoolFixture(AUDIO_TEMPLATE) {}
};

// The pools are filled before anything is played, so the first request in each needs no added
// source.
TEST_F(TapperAudioSourcesTest, EachPoolStartsWithItsTemplateSource) {
    ASSERT_EQ(m_audio.MusicSources().size(), 1u);
    ASSERT_EQ(m_audio.AmbientSoundSources().size(), 1u);
    EXPECT_EQ(m_audio.MusicSources()[0].Get(), &TemplateSource("Music"));
    EXPECT_EQ(m_audio.AmbientSoundSources()[0].Get(), &TemplateSource("Sound"));
}

TEST_F(TapperAudioSourcesTest, MusicLoopsAndSoundsPlayOnceAtFullPitchAndVolumeWhateverTheSourceWas) {
    const auto theme = Clip(30.0f);
    // The template gives this source volume 0.5 and pitch 0.8 and does not set looping, so the
    // checks below hold only if playing overwrites these settings.
    engine::AudioSource& music = m_audio.PlayMusic(theme);
    EXPECT_EQ(&music, &TemplateSource("Music"));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Loop());
    EXPECT_EQ(music.Pitch(), 1.0f);
    EXPECT_EQ(music.Volume(), 1.0f);
    EXPECT_EQ(music.Clip(), theme);

    engine::AudioSource& sound = m_audio.PlaySound(Clip(0.5f));
    EXPECT_EQ(&sound, &TemplateSource("Sound"));
    EXPECT_FALSE(sound.Loop()) << "the template source looped";
    EXPECT_EQ(sound.Pitch(), 1.0f);
    // Twice the length of the clip, so a source that still looped would be heard playing here.
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_FALSE(sound.IsPlaying()) << "played once";
}

TEST_F(TapperAudioSourcesTest, OverlappingClipsGrowThePoolWithDefaultSourcesAndFreeOnesAreReused) {
    engine::AudioSource& first = m_audio.PlaySound(Clip(0.5f));
    // No time has passed since the first request, so the first source is still busy and the pool
    // must grow.
    engine::AudioSource& second = m_audio.PlaySound(Clip(0.5f));
    EXPECT_NE(&second, &first);
    EXPECT_EQ(&second.Object(), &m_audio.Object()) << "added sources live on the component's own object";
    // Compared with a freshly built source and not with a number, so the check follows the
    // defaults if they change.
    EXPECT_EQ(second.SpatialBlend(), engine::AudioSource().SpatialBlend()) << "an added source has the defaults";
    // The template source has a spatial blend of 1, so the added source is shown not to be a copy
    // of it.
    EXPECT_NE(first.SpatialBlend(), second.SpatialBlend());
    EXPECT_EQ(m_audio.AmbientSoundSources().size(), 2u);

    // Both half-second clips are over by now, so both sources are free and the order of the pool
    // decides.
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_EQ(&m_audio.PlaySound(Clip(0.5f)), &first) << "the first free source in pool order";
    EXPECT_EQ(m_audio.AmbientSoundSources().size(), 2u);
}

TEST_F(TapperAudioSourcesTest, APausedMusicSourceIsFreeAndIsTakenOverByTheNextMusic) {
    engine::AudioSource& briefing = m_audio.PlayMusic(Clip(30.0f));
    // Moves the playing position away from zero, without which the later check of the restart
    // would prove nothing.
    m_runtime.AdvanceSeconds(2.0);
    briefing.Pause();
    const auto main = Clip(90.0f);
    engine::AudioSource& next = m_audio.PlayMusic(main);
    // Both references name one source, so the paused briefing cannot be resumed: its clip and
    // position have been replaced.
    EXPECT_EQ(&next, &briefing);
    EXPECT_EQ(next.Clip(), main);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FALSE(next.IsPaused());
    EXPECT_EQ(next.Time(), 0.0f) << "restarted with the new clip";
    EXPECT_EQ(m_audio.MusicSources().size(), 1u);
}

} // namespace
} // namespace tapgame
