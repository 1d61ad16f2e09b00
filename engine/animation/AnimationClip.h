#pragma once
// A clip as the engine plays it: a length in seconds, a wrap mode and timed events. There are no curves;
// what a clip would move is not simulated, only its timeline and the events on it.
//
//   const auto clip = std::make_shared<const engine::AnimationClip>(engine::AnimationClip{
//       "Bite", 0.5f, engine::AnimationWrapMode::Loop, {{0.2f, "Bite"}}});
//   engine::json::FromJson(entry["clip"], record);   // clips in bundles and templates are JSON records
//
// Plain copyable records; clips are immutable once loaded and shared as std::shared_ptr<const AnimationClip>.

#include <string>
#include <vector>

#include "engine/json/FieldList.h"

namespace engine {

// How a clip continues past its end. In JSON: Once 0, Loop 1, ClampForever 2.
enum class AnimationWrapMode {
    Once = 0,         // stops at the end and rewinds
    Loop = 1,         // starts over
    ClampForever = 2, // stays on its last moment and keeps playing
};

// A call that the clip makes when its playhead passes `time` (seconds from the clip's start): the
// receivers on the animated object that handle `functionName` run with the parameters.
struct AnimationEvent {
    float time{};
    std::string functionName{};
    float floatParameter{};
    int intParameter{};
    std::string stringParameter{};

    static constexpr auto Fields() {
        return json::FieldList(json::Field("time", &AnimationEvent::time),
                               json::Field("functionName", &AnimationEvent::functionName),
                               json::Field("floatParameter", &AnimationEvent::floatParameter),
                               json::Field("intParameter", &AnimationEvent::intParameter),
                               json::Field("stringParameter", &AnimationEvent::stringParameter));
    }
    bool operator==(const AnimationEvent&) const = default;
};

struct AnimationClip {
    std::string name{};
    float length{1.0f};
    AnimationWrapMode wrapMode{AnimationWrapMode::Once};
    std::vector<AnimationEvent> events{};

    static constexpr auto Fields() {
        return json::FieldList(json::Field("name", &AnimationClip::name), json::Field("length", &AnimationClip::length),
                               json::Field("wrapMode", &AnimationClip::wrapMode),
                               json::Field("events", &AnimationClip::events));
    }
    bool operator==(const AnimationClip&) const = default;
};

// What is wrong with a clip's timeline or events, or "" when nothing is: the length must be positive
// and finite, and the events named, in time order and within the clip. Loaders refuse clips with a
// problem, so the players never see one.
[[nodiscard]] std::string AnimationClipProblem(float a_length, const std::vector<AnimationEvent>& a_events);

} // namespace engine
