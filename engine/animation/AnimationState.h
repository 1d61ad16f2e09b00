#pragma once
// The playback of one clip in a legacy clip player: its speed, time and wrap mode, read and set by the
// game through the player (`player["Bite"]->SetSpeed(1.15f)`).
//
//   engine::AnimationState* bite = player.GetState("Bite");
//   if (bite != nullptr) bite->SetSpeed(speedMod * slowdown);
//   const float done = bite->NormalizedTime();
//
// Owned by its AnimationPlayer, which keeps it at a stable address for as long as the player lives.
// Main thread only. Identity type: not copyable.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationState {
public:
    AnimationState(std::shared_ptr<const AnimationClip> a_clip, std::string a_name);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // The clip.
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const AnimationClip& Clip() const { return *m_clip; }
    [[nodiscard]] float Length() const { return m_clip->length; }

    // Playback. Time is in seconds and keeps counting across the passes of a looping clip;
    // the normalised time is time over length.
    [[nodiscard]] float Speed() const { return m_speed; }
    void SetSpeed(float a_speed);
    [[nodiscard]] float Time() const { return static_cast<float>(m_time); }
    void SetTime(float a_seconds);
    [[nodiscard]] float NormalizedTime() const { return static_cast<float>(m_time / m_clip->length); }
    void SetNormalizedTime(float a_normalizedTime);
    [[nodiscard]] AnimationWrapMode WrapMode() const { return m_wrapMode; }
    void SetWrapMode(AnimationWrapMode a_wrapMode) { m_wrapMode = a_wrapMode; }
    // Whether the clip plays: the player's Play and Stop set it, and so does a Once clip reaching its end.
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void SetEnabled(bool a_enabled);

private:
    friend class AnimationPlayer;

    // Each change of time or of the enabled flag counts, so that the player's step can tell when an event
    // receiver changed this playback and stop delivering the rest of the step.
    void Touch() { ++m_changes; }

    std::shared_ptr<const AnimationClip> m_clip;
    std::string m_name;
    double m_time{};
    float m_speed{1.0f};
    AnimationWrapMode m_wrapMode{AnimationWrapMode::Once};
    bool m_enabled{};
    std::uint32_t m_changes{};
};

} // namespace engine
