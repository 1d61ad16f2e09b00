#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"

namespace frame {

// One candidate sound of an item backdrop: a clip, or the name of one in the audio bundle, played at a
// pitch and volume drawn from their ranges.
//
//   const AudioEntry entry{.m_clipName = "Sparkle", .pitchMin = 0.9f, .pitchMax = 1.1f};
//   source.SetPitch(entry.Pitch(random));
//
// A plain copyable record.
struct AudioEntry {
    std::shared_ptr<const engine::AudioClip> m_clip{};
    std::string m_clipName{};
    float pitchMin{1.0f};
    float pitchMax{1.0f};
    float volumeMin{1.0f};
    float volumeMax{1.0f};

    [[nodiscard]] const std::shared_ptr<const engine::AudioClip>& Clip() const { return m_clip; }
    [[nodiscard]] const std::string& ClipName() const { return m_clipName; }
    // Uniform in [minimum, maximum], both ends included.
    [[nodiscard]] float Pitch(engine::Random& a_random) const { return a_random.Range(pitchMin, pitchMax); }
    [[nodiscard]] float Volume(engine::Random& a_random) const { return a_random.Range(volumeMin, volumeMax); }
};

} // namespace frame
