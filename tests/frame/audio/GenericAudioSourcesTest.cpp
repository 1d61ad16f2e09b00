/*
 * Tests a component that plays music and ambient sounds from two separate pools of audio sources.
 * A pool starts with the source named in the template, hands out a source that is not playing, and
 * gains another when those it has are busy. The tests start clips, advance the runtime clock so
 * that they progress or end, and check which source was returned and how many the pool holds.
 */
#include "frame/audio/GenericAudioSources.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/math/Random.h"
#include "frame/FrameComponents.h"
#include "tests/frame/audio/AudioPoolFixture.h"

namespace frame {
namespace {

// The audio-sources template: its music and sound-effect sources on two children.
constexpr const char* AUDIO_TEMPLATE = R"({
    "components": [{"type": "GenericAudioSources", "fields": {"m_musicAudioSource": "Music", "m_ambientSoundAudioSource": "Ambient"}}],
    "children": [{"name": "Music", "components": [{"type": "AudioSource", "fields": {"m_volume": 0.5}}]},
                 {"name": "Ambient", "components": [{"type": "AudioSource"}]}]})";

class GenericAudioSourcesTest : public test::AudioPoolFixture<GenericAudioSources, &RegisterFrameComponents> {
protected:
    // The base constructor has already instantiated the component, and this body runs after
    // m_random is initialised, so both exist when the generator is handed over.
    GenericAudioSourcesTest() : AudioPoolFixture(AUDIO_TEMPLATE) { m_audio.SetRandom(m_random); }

    // A fixed seed makes the varied pitches repeat from run to run, which keeps the check that two
    // of them differ stable.
    engine::Random m_random{7};
};

TEST_F(GenericAudioSourcesTest, EachPoolStartsWithItsTemplateSource) {
    ASSERT_EQ(m_audio.MusicSources().size(), 1u);
    ASSERT_EQ(m_audio.AmbientSoundSources().size(), 1u);
    EXPECT_EQ(m_audio.MusicSources()[0].Get(), &TemplateSource("Music"));
    EXPECT_EQ(m_audio.AmbientSoundSources()[0].Get(), &TemplateSource("Ambient"));
}

TEST_F(GenericAudioSourcesTest, OverlappingSoundsGrowThePoolAndAFinishedSourceIsReused) {
    engine::AudioSource& first = m_audio.PlaySound(Clip(0.5f));
    engine::AudioSource& second = m_audio.PlaySound(Clip(0.5f));

    EXPECT_EQ(&first, &TemplateSource("Ambient"));
    EXPECT_NE(&second, &first);
    EXPECT_EQ(&second.Object(), &m_audio.Object()) << "added sources live on the component's own object";
    EXPECT_TRUE(first.IsPlaying() && second.IsPlaying());
    // One second outlasts both half-second clips, so both sources are free. The next sound must
    // then take the first one and leave the pool at two.
    m_runtime.AdvanceSeconds(1.0);
    ASSERT_FALSE(first.IsPlaying() || second.IsPlaying());

    EXPECT_EQ(&m_audio.PlaySound(Clip(0.5f)), &first);
    EXPECT_EQ(m_audio.AmbientSoundSources().size(), 2u);
    EXPECT_FALSE(first.Loop());
}

// The two-second clip is unfinished when paused, yet its source is handed out again, so a paused
// sound can be replaced by the next one.
TEST_F(GenericAudioSourcesTest, APausedSourceCountsAsFree) {
    engine::AudioSource& first = m_audio.PlaySound(Clip(2.0f));
    first.Pause();

    EXPECT_EQ(&m_audio.PlaySound(Clip(2.0f)), &first);
    EXPECT_EQ(m_audio.AmbientSoundSources().size(), 1u);
}

TEST_F(GenericAudioSourcesTest, NewMusicBesidePlayingMusicAddsASourceAndStopsNothing) {
    engine::AudioSource& lobby = m_audio.PlayMusic(Clip(30.0f));
    m_runtime.AdvanceSeconds(2.0);

    // The second argument is the start position in seconds, so Time reads 12.5 before the clock
    // moves again.
    engine::AudioSource& result = m_audio.PlayMusic(Clip(30.0f), 12.5f);

    EXPECT_NE(&result, &lobby);
    EXPECT_TRUE(lobby.IsPlaying() && result.IsPlaying());
    EXPECT_TRUE(lobby.Loop() && result.Loop());
    EXPECT_FLOAT_EQ(result.Time(), 12.5f);
    EXPECT_EQ(m_audio.MusicSources().size(), 2u);
}

TEST_F(GenericAudioSourcesTest, GetTimeReportsTheTemplateMusicSourceWhereverTheMusicPlays) {
    engine::AudioSource& lobby = m_audio.PlayMusic(Clip(30.0f));
    m_runtime.AdvanceSeconds(1.0);
    // Without this stop the template source would still be busy, and the next clip would go to an
    // added source.
    lobby.Stop();
    (void)m_audio.PlayMusic(Clip(30.0f), 20.0f); // the template source is free again and takes it
    EXPECT_FLOAT_EQ(m_audio.GetTime(), 20.0f);

    engine::AudioSource& added = m_audio.PlayMusic(Clip(30.0f), 5.0f);
    m_runtime.AdvanceSeconds(1.0);

    EXPECT_NE(&added, &lobby);
    // The template source started at 20 and ran for one second, giving about 21. The added source,
    // started at 5, would read about 6.
    EXPECT_NEAR(m_audio.GetTime(), 21.0f, 0.05f);
}

TEST_F(GenericAudioSourcesTest, SoundsVaryPitchAndVolumeEachTimeWhileMusicKeepsItsOwn) {
    engine::AudioSource& music = m_audio.PlayMusic(Clip(30.0f));
    EXPECT_FLOAT_EQ(music.Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);

    engine::AudioSource& sound = m_audio.PlaySound(Clip(0.1f));
    const float firstPitch = sound.Pitch();
    // Half a second lets the 0.1-second clip end, so the next call reuses this source and its
    // pitch becomes the second draw.
    m_runtime.AdvanceSeconds(0.5);
    (void)m_audio.PlaySound(Clip(0.1f));

    for (const float pitch : {firstPitch, sound.Pitch()}) {
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
    }
    EXPECT_NE(sound.Pitch(), firstPitch);
    EXPECT_GE(sound.Volume(), 0.9f);
}

// Two overlapping sounds grow the first copy's pool, while the second copy must keep one source,
// found on its own Ambient child.
TEST_F(GenericAudioSourcesTest, EveryCopyOfTheTemplateHasPoolsOfItsOwn) {
    GenericAudioSources& other = *engine::Instantiate(*m_template).GetComponent<GenericAudioSources>();

    (void)m_audio.PlaySound(Clip(1.0f));
    (void)m_audio.PlaySound(Clip(1.0f));

    EXPECT_EQ(other.AmbientSoundSources().size(), 1u);
    EXPECT_EQ(&other.AmbientSoundSources()[0]->Object(), other.Object().FindChild("Ambient"));
}

} // namespace
} // namespace frame
