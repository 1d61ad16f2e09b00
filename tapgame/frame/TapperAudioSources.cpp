/*
 * Plays clips through two growing pools, one for music and one for sounds. Both play methods take
 * a free source, reset and start it through GetFromPoolAndReset; PlayMusic then adds looping.
 */
#include "tapgame/frame/TapperAudioSources.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "frame/audio/AudioSourcePool.h"

namespace tapgame {

// The pools are left out deliberately: copied references would have the copy playing through the
// original's sources.
TapperAudioSources::TapperAudioSources(const TapperAudioSources& a_other)
    : CopyableComponent(a_other), m_musicAudioSource(a_other.m_musicAudioSource),
      m_ambientSoundAudioSource(a_other.m_ambientSoundAudioSource) {}

// A template without one of its sources leaves that pool to grow from nothing.
void TapperAudioSources::OnCreate() {
    if (m_musicAudioSource) m_musicSources.push_back(m_musicAudioSource);
    if (m_ambientSoundAudioSource) m_ambientSoundSources.push_back(m_ambientSoundAudioSource);
}

engine::AudioSource& TapperAudioSources::PlayMusic(std::shared_ptr<const engine::AudioClip> a_clip) {
    engine::AudioSource& source = GetFromPoolAndReset(m_musicSources, std::move(a_clip));
    // Must follow the reset, which switches looping off and has already started the source.
    source.SetLoop(true);
    return source;
}

engine::AudioSource& TapperAudioSources::PlaySound(std::shared_ptr<const engine::AudioClip> a_clip) {
    return GetFromPoolAndReset(m_ambientSoundSources, std::move(a_clip));
}

engine::AudioSource& TapperAudioSources::GetFromPoolAndReset(Pool& a_pool,
                                                             std::shared_ptr<const engine::AudioClip> a_clip) {
    engine::AudioSource& source = GetAudioSource(a_pool);
    // A reused source still has its last user's settings, so all are set before Play; one left at
    // volume 0.3 sounds at 1 again.
    source.SetClip(std::move(a_clip));
    source.SetPitch(1.0f);
    source.SetVolume(1.0f);
    source.SetLoop(false);
    source.Play();
    return source;
}

engine::AudioSource& TapperAudioSources::GetAudioSource(Pool& a_pool) {
    return frame::AudioSourcePool::FirstFree(a_pool, Object());
}

} // namespace tapgame
