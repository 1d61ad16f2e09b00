#pragma once
// A sound as the engine knows it without playing it: a name, a length and its sample format.
//
//   const auto clip = std::make_shared<const engine::AudioClip>(engine::AudioClip{"Nuke_button", 0.8f});
//   engine::json::FromJson(entry, record);      // bundle manifests list clips as JSON records
//   if (!engine::AudioClipProblem(record).empty()) { ... refuse the entry ... }
//
// A plain copyable record; clips are immutable once loaded and shared as std::shared_ptr<const AudioClip>.

#include <string>

#include "engine/json/FieldList.h"

namespace engine {

struct AudioClip {
    std::string name{};
    float length{};
    int frequency{44100};
    int channels{2};

    // The length in samples per channel.
    [[nodiscard]] long long Samples() const { return static_cast<long long>(static_cast<double>(length) * frequency); }

    static constexpr auto Fields() {
        return json::FieldList(json::Field("name", &AudioClip::name), json::Field("length", &AudioClip::length),
                               json::Field("frequency", &AudioClip::frequency),
                               json::Field("channels", &AudioClip::channels));
    }
    bool operator==(const AudioClip&) const = default;
};

// What is wrong with a clip, or "" when nothing is: the length must be a finite number of seconds, not
// negative (an empty clip plays nothing), the frequency and the channel count positive.
[[nodiscard]] std::string AudioClipProblem(const AudioClip& a_clip);

} // namespace engine
