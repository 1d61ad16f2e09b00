#pragma once
// A curve of keys (time, value) evaluated between them, as the editor's animation curves are: game code
// reads a shape over time from it, a template sets its keys, and code may add more at run time.
//
//   engine::AnimationCurve sway;                  // or "m_curve": [[0, 0], [0.5, 1], [1, 0]] in a template
//   sway.AddKey(0.0f, 0.0f);
//   sway.AddKey(1.0f, 2.0f);
//   const float lift = sway.Evaluate(0.25f);      // 0.5
//
// Between two keys the value follows a smooth step (flat at each key, as the editor's default tangents
// make it), before the first key it is the first value and after the last the last; a curve without keys
// is 0 everywhere. Keys stay sorted by time; a key at the time of another replaces it. A plain copyable
// record; any thread, one at a time.

#include <initializer_list>
#include <vector>

#include "engine/core/FieldKind.h"
#include "engine/math/Vector2.h"

namespace engine {

class AnimationCurve {
public:
    struct Keyframe {
        float m_time{};
        float m_value{};
        bool operator==(const Keyframe&) const = default;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> a_keys);

    // Adds a key in time order; answers its index.
    int AddKey(float a_time, float a_value);
    [[nodiscard]] float Evaluate(float a_time) const;
    [[nodiscard]] const std::vector<Keyframe>& Keys() const noexcept { return m_keys; }
    [[nodiscard]] int Length() const noexcept { return static_cast<int>(m_keys.size()); }

private:
    std::vector<Keyframe> m_keys{};
};

// In a template, a curve is an array of [time, value] pairs.
template <> struct FieldKind<AnimationCurve> {
    static void Read(const Json& a_json, AnimationCurve& a_value, const JsonPath& a_path, FieldReadContext& a_context);
};

} // namespace engine
