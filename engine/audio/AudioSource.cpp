/*
 * Ties playback to the component's enabled state. OnEnable finds the audio system and joins its
 * roster, through which the source is advanced each frame; OnDisable leaves the roster and clears
 * m_system, so that pointer is set only between the two. Without it, AudibleVolume counts the
 * listener's volume as 1.
 */
#include "engine/audio/AudioSource.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The m_clip here is the asset reference, apart from the base's private field of that name; a clip
// already set on the original wins over it.
AudioSource::AudioSource(const AudioSource& a_other)
    : CopyableComponent<AudioSource>(a_other), AudioPlayback(a_other), m_clip(a_other.m_clip) {
    // A template holds its clip as an asset only; its copies are the sources that play it.
    if (Clip() == nullptr && m_clip) SetClip(m_clip.Shared());
}

void AudioSource::Play() {
    if (MayPlay("Play")) AudioPlayback::Play();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& a_clip) {
    if (MayPlay("PlayOneShot")) AudioPlayback::PlayOneShot(a_clip);
}

float AudioSource::AudibleVolume() const {
    return AudioPlayback::AudibleVolume() * (m_system != nullptr ? m_system->ListenerVolume() : 1.0f);
}

void AudioSource::OnEnable() {
    m_system = &AudioSystem::Of(Object().GetScene()->GetRuntime());
    m_system->Sources().Add(*this);
    // Calls the base directly, past the MayPlay check and its warning.
    if (PlayOnAwake() && Clip() != nullptr) AudioPlayback::Play();
}

void AudioSource::OnDisable() {
    if (m_system != nullptr) m_system->Sources().Remove(*this);
    m_system = nullptr;
    Stop();
}

bool AudioSource::MayPlay(const char* a_operation) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(HookGuard::Describe(*this) + ": " + a_operation +
                 ": the source is disabled or its object inactive, so it does not play.");
    return false;
}

} // namespace engine
