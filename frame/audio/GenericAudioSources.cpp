/*
 * Plays music and sound effects through two separate pools that share one path: take a free
 * source, reset it, start it. PlayMusic and PlaySound differ only in the pool, the start time, the
 * variation and the looping. The reset matters because a reused source still carries the settings
 * of its last sound.
 */
#include "frame/audio/GenericAudioSources.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "frame/audio/AudioSourcePool.h"

namespace frame {

// The pools are left out because their entries would refer to the original's sources; the random
// source is shared with the original.
GenericAudioSources::GenericAudioSources(const GenericAudioSources& a_other)
    : CopyableComponent(a_other), m_musicAudioSource(a_other.m_musicAudioSource),
      m_ambientSoundAudioSource(a_other.m_ambientSoundAudioSource), m_random(a_other.m_random) {}

// A template without one of its sources leaves that pool to grow from nothing.
void GenericAudioSources::OnCreate() {
    if (m_musicAudioSource) m_musicSources.push_back(m_musicAudioSource);
    if (m_ambientSoundAudioSource) m_ambientSoundSources.push_back(m_ambientSoundAudioSource);
}

float GenericAudioSources::GetTime() const {
    return m_musicAudioSource ? m_musicAudioSource->Time() : 0.0f;
}

engine::AudioSource& GenericAudioSources::PlayMusic(std::shared_ptr<const engine::AudioClip> a_musicClip,
                                                    float a_time) {
    engine::AudioSource& source = GetFromPoolAndReset(m_musicSources, std::move(a_musicClip), a_time);
    // Must follow the reset, which switches looping off.
    source.SetLoop(true);
    return source;
}

engine::AudioSource& GenericAudioSources::PlaySound(std::shared_ptr<const engine::AudioClip> a_soundClip) {
    return GetFromPoolAndReset(m_ambientSoundSources, std::move(a_soundClip), 0.0f, Variation::Random);
}

engine::AudioSource& GenericAudioSources::GetAudioSource(std::vector<engine::Ref<engine::AudioSource>>& a_list) {
    return AudioSourcePool::FirstFree(a_list, Object());
}

engine::AudioSource& GenericAudioSources::GetFromPoolAndReset(std::vector<engine::Ref<engine::AudioSource>>& a_pool,
                                                              std::shared_ptr<const engine::AudioClip> a_soundClip,
                                                              float a_time, Variation a_random) {
    engine::AudioSource& source = GetAudioSource(a_pool);
    source.SetClip(std::move(a_soundClip));
    // Without variation the pitch and volume are not touched, so whatever the source had before
    // stays.
    if (a_random == Variation::Random) {
        engine::Random& random = m_random != nullptr ? *m_random : engine::Random::Shared();
        // Pitch is drawn before volume; swapping the two changes what a test with its own seeded
        // random source sees.
        source.SetPitch(random.Range(MIN_VARIATION, MAX_VARIATION));
        source.SetVolume(random.Range(MIN_VARIATION, MAX_VARIATION));
    }
    // A reused music source may still be looping from its last clip.
    source.SetLoop(false);
    // A paused source counts as free too, so its old position has to be overwritten.
    source.SetTime(a_time);
    source.Play();
    return source;
}

} // namespace frame
