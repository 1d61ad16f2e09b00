#pragma once
// Registers the audio components with the ComponentRegistry, so that templates can name them:
// "AudioSource" (fields m_clip, m_volume, m_pitch, m_spatialBlend, m_loop, m_mute, m_playOnAwake) and
// "AudioListener" (no fields).
//
//   engine::RegisterAudioComponents();     // done by RegisterEngineComponents()
//
// Calling it again is harmless. Main thread only.

namespace engine {

void RegisterAudioComponents();

} // namespace engine
