#pragma once
// What an audio source does, without sound: which clip it plays, where in the clip it is, and whether it
// is still playing as the clip would advance at its pitch. The audio source component wraps one.
//
//   engine::AudioPlayback source;
//   source.SetClip(clip);                 // a 1 s clip
//   source.SetPitch(2.0f);
//   source.Play();
//   source.Advance(0.5f);                 // real seconds: the clip has ended, IsPlaying() is false
//
// The clip's position moves by real seconds times the pitch; at its end a looping clip starts over and
// any other stops and rewinds to 0. Play starts from Time() (0 after Stop or a finished pass, or what
// SetTime gave), except that a clip already playing restarts from 0; it also lifts a pause. A new clip
// (SetClip with another clip) stops the current one and rewinds. PlayOneShot sounds a clip once beside
// the main clip, without touching Clip() or Time(); up to MaxOneShots at once, a further one replaces the
// one nearest its end. IsPlaying is true while the clip or a one-shot sounds and the source is not
// paused. Pause holds both until UnPause; Stop ends both and rewinds. A missing or empty clip plays
// nothing. Volume is kept within 0..1 and pitch within MinPitch..MaxPitch (backwards play is not
// supported); values outside are clamped and non-numbers ignored.
// Main thread only. Identity type: not copyable from outside (the audio source component copies its
// settings through the protected copy constructor).

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/json/FieldList.h"

namespace engine {

class AudioPlayback {
public:
    static constexpr float MinPitch = 0.0f;
    static constexpr float MaxPitch = 3.0f;
    static constexpr int MaxOneShots = 16;

    AudioPlayback() = default;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    // Clip and settings.
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<const AudioClip> a_clip);
    [[nodiscard]] float Volume() const { return m_volume; }
    void SetVolume(float a_volume);
    [[nodiscard]] float Pitch() const { return m_pitch; }
    void SetPitch(float a_pitch);
    [[nodiscard]] bool Loop() const { return m_loop; }
    void SetLoop(bool a_loop) { m_loop = a_loop; }
    // A muted source plays on, silently.
    [[nodiscard]] bool Mute() const { return m_mute; }
    void SetMute(bool a_mute) { m_mute = a_mute; }
    // 0 is flat two-dimensional sound, 1 fully placed in the world.
    [[nodiscard]] float SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float a_blend);
    // The settings a template gives, for the component's field list. Copies bring them back into range.
    static constexpr auto SerializedSettings() {
        return json::FieldList(
            json::Field("m_volume", &AudioPlayback::m_volume), json::Field("m_pitch", &AudioPlayback::m_pitch),
            json::Field("m_spatialBlend", &AudioPlayback::m_spatialBlend),
            json::Field("m_loop", &AudioPlayback::m_loop), json::Field("m_mute", &AudioPlayback::m_mute),
            json::Field("m_playOnAwake", &AudioPlayback::m_playOnAwake));
    }
    // Whether the owner starts the clip when it is enabled.
    [[nodiscard]] bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool a_play) { m_playOnAwake = a_play; }

    // Playback.
    void Play();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& a_clip);
    void Stop();
    void Pause();
    void UnPause();
    [[nodiscard]] bool IsPlaying() const { return !m_paused && (m_clipPlaying || m_oneShotCount > 0); }
    [[nodiscard]] bool IsPaused() const { return m_paused; }
    // Seconds into the clip; SetTime keeps it within the clip and is ignored without one.
    [[nodiscard]] float Time() const { return static_cast<float>(m_time); }
    void SetTime(float a_seconds);
    [[nodiscard]] int OneShotCount() const { return m_oneShotCount; }
    // What a listener would hear of it: 0 when muted, else the volume.
    [[nodiscard]] float AudibleVolume() const { return m_mute ? 0.0f : m_volume; }

    // Frame step: real seconds, since sound does not follow the game's time scale.
    void Advance(float a_realSeconds);

protected:
    // The same clip and settings, stopped, with the settings brought into range: what copying an audio
    // source component makes.
    AudioPlayback(const AudioPlayback& a_other);

private:
    [[nodiscard]] static bool IsPlayable(const std::shared_ptr<const AudioClip>& a_clip) {
        return a_clip != nullptr && a_clip->length > 0.0f;
    }

    std::shared_ptr<const AudioClip> m_clip;
    double m_time{};
    // Seconds of clip left for each one-shot that sounds, in the first m_oneShotCount places.
    std::array<double, MaxOneShots> m_oneShots{};
    int m_oneShotCount{};
    float m_volume{1.0f};
    float m_pitch{1.0f};
    float m_spatialBlend{};
    bool m_loop{};
    bool m_mute{};
    bool m_playOnAwake{true};
    bool m_clipPlaying{};
    bool m_paused{};
};

} // namespace engine
