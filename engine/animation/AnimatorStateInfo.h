#pragma once
// A snapshot of one state of an animator layer: which state (by id), where it is and how fast it runs.
//
//   const engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
//   if (state.IsName("pimbo_zombie@damage")) { ... }
//   if (state.NormalizedTime() > 0.7f) NotifyEnd();
//
// A plain copyable value that keeps no reference to the animator or its controller. The normalised time
// counts passes: 2.25 is a quarter into the third pass (non-looping states also keep counting past 1).
// A default-constructed info is "no state": hashes 0, IsName false for every name.

#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"

namespace engine {

class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(const AnimatorController::State& a_state, float a_normalizedTime, float a_speedMultiplier)
        : m_shortNameHash(a_state.m_shortNameHash), m_fullPathHash(a_state.m_fullPathHash),
          m_normalizedTime(a_normalizedTime), m_length(a_state.m_length), m_speed(a_state.m_speed),
          m_speedMultiplier(a_speedMultiplier), m_loop(a_state.m_loop), m_valid(true) {}

    // Identity. A name matches the state's own name or its full path ("Layer.State", "Layer.Machine.State").
    [[nodiscard]] bool IsName(std::string_view a_name) const {
        const int hash = AnimatorHash(a_name);
        return m_valid && (hash == m_shortNameHash || hash == m_fullPathHash);
    }
    [[nodiscard]] int ShortNameHash() const { return m_shortNameHash; }
    [[nodiscard]] int FullPathHash() const { return m_fullPathHash; }

    // Playback.
    [[nodiscard]] float NormalizedTime() const { return m_normalizedTime; }
    // The clip's length in seconds.
    [[nodiscard]] float Length() const { return m_length; }
    // The state's own speed and the multiplier its speed parameter gave it (1 without one).
    [[nodiscard]] float Speed() const { return m_speed; }
    [[nodiscard]] float SpeedMultiplier() const { return m_speedMultiplier; }
    [[nodiscard]] bool Loop() const { return m_loop; }

private:
    int m_shortNameHash{};
    int m_fullPathHash{};
    float m_normalizedTime{};
    float m_length{};
    float m_speed{};
    float m_speedMultiplier{1.0f};
    bool m_loop{};
    bool m_valid{};
};

} // namespace engine
