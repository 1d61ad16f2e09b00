/*
 * Keeps the clip position and a packed list of one-shot countdowns, both in clip seconds, which
 * Advance moves by real time times pitch. Only Play can set m_clipPlaying, after IsPlayable
 * passes, and a change of clip clears it, so Advance may use m_clip and its length without
 * checking them. One pause flag holds the clip and the one-shots together.
 */
#include "engine/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

AudioPlayback::AudioPlayback(const AudioPlayback& a_other)
    : m_clip(a_other.m_clip), m_loop(a_other.m_loop), m_mute(a_other.m_mute), m_playOnAwake(a_other.m_playOnAwake) {
    // Through the setters: a template's fields were written without them.
    SetVolume(a_other.m_volume);
    SetPitch(a_other.m_pitch);
    SetSpatialBlend(a_other.m_spatialBlend);
}

// Setting the same clip again leaves it playing where it is. One-shots and the pause flag survive
// a change of clip.
void AudioPlayback::SetClip(std::shared_ptr<const AudioClip> a_clip) {
    if (a_clip == m_clip) return;
    m_clip = std::move(a_clip);
    m_clipPlaying = false;
    m_time = 0.0;
}

void AudioPlayback::SetVolume(float a_volume) {
    if (!std::isnan(a_volume)) m_volume = Mathf::Clamp01(a_volume);
}

void AudioPlayback::SetPitch(float a_pitch) {
    if (!std::isnan(a_pitch)) m_pitch = Mathf::Clamp(a_pitch, MinPitch, MaxPitch);
}

void AudioPlayback::SetSpatialBlend(float a_blend) {
    if (!std::isnan(a_blend)) m_spatialBlend = Mathf::Clamp01(a_blend);
}

void AudioPlayback::Play() {
    // A paused clip fails this test, so Play resumes it from where it was held.
    if (m_clipPlaying && !m_paused) m_time = 0.0;
    m_paused = false;
    m_clipPlaying = IsPlayable(m_clip);
}

void AudioPlayback::PlayOneShot(const std::shared_ptr<const AudioClip>& a_clip) {
    if (!IsPlayable(a_clip)) return;
    if (m_oneShotCount == MaxOneShots) {
        // Full: the new sound takes the place of the one that would have ended first.
        *std::min_element(m_oneShots.begin(), m_oneShots.end()) = a_clip->length;
        return;
    }
    m_oneShots[m_oneShotCount++] = a_clip->length;
}

void AudioPlayback::Stop() {
    m_clipPlaying = false;
    m_paused = false;
    m_time = 0.0;
    m_oneShotCount = 0;
}

void AudioPlayback::Pause() {
    // With nothing sounding the flag stays clear, so that a one-shot started later is not held.
    if (IsPlaying()) m_paused = true;
}

void AudioPlayback::UnPause() {
    m_paused = false;
}

void AudioPlayback::SetTime(float a_seconds) {
    if (m_clip == nullptr || std::isnan(a_seconds)) return;
    m_time = std::clamp(static_cast<double>(a_seconds), 0.0, static_cast<double>(m_clip->length));
}

void AudioPlayback::Advance(float a_realSeconds) {
    if (m_paused || !std::isfinite(a_realSeconds) || a_realSeconds <= 0.0f) return;
    const double played = static_cast<double>(a_realSeconds) * m_pitch;
    if (m_clipPlaying) {
        const double length = m_clip->length;
        m_time += played;
        if (m_time >= length) {
            if (m_loop) {
                // One step may span several passes: a 1 s clip at 0.9 moved by 1.5 reaches 2.4 and
                // continues at 0.4.
                m_time = std::fmod(m_time, length);
            } else {
                m_clipPlaying = false;
                m_time = 0.0;
            }
        }
    }
    // Packs the survivors in place, keeping their order: 0.25, 1.0 and 0.5 less 0.5 played leave a
    // single 0.5.
    int kept = 0;
    for (int index = 0; index < m_oneShotCount; ++index) {
        const double left = m_oneShots[index] - played;
        if (left > 0.0) m_oneShots[kept++] = left;
    }
    m_oneShotCount = kept;
}

} // namespace engine
