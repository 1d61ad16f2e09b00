#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/math/Random.h"

namespace engine {
class AudioSource;
struct AudioClip;
} // namespace engine

namespace tapgame {

class MainGameModel;

// How the power-ups play their sounds: through the main game's sound pool, with a volume and then a
// pitch each drawn from a range.
//
//   PowerUpSound::Play(game, PowerUpSound::RandomClip(m_sounds), PowerUpSound::VARIED, PowerUpSound::VARIED);
//   PowerUpSound::Play(game, m_mineSound, {0.05f, 0.25f}, PowerUpSound::VARIED);   // a quiet one
//
// Main thread only.
class PowerUpSound {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Both ends included; a range of one value draws nothing.
    struct Range {
        float m_min{};
        float m_max{};
    };
    static constexpr Range FULL{1.0f, 1.0f};
    static constexpr Range VARIED{0.9f, 1.1f};

    PowerUpSound() = delete;

    // The clip's source, or null for a clip that never arrived and when the pool gives no source.
    static engine::AudioSource* Play(MainGameModel& a_game, const Clip& a_clip, Range a_volume = FULL,
                                     Range a_pitch = FULL);
    // One of the clips, drawn uniformly; a place whose clip never arrived draws null.
    template <std::size_t N> [[nodiscard]] static const Clip& RandomClip(const std::array<Clip, N>& a_clips) {
        return a_clips[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(N)))];
    }
};

} // namespace tapgame
