#pragma once
// A colour gradient of keys (time, colour) blended linearly between them, as the editor's gradients are:
// game code reads a colour at a point from it and a template sets its keys.
//
//   engine::Gradient warning{{0.0f, engine::Color::Yellow()}, {1.0f, engine::Color::Red()}};
//   const engine::Color now = warning.Evaluate(0.5f);   // halfway from yellow to red
//   // in a template: "m_gradient": [[0, 1, 1, 0, 1], [1, 1, 0, 0, 1]]   (time, r, g, b, a)
//
// Before the first key the colour is the first key's, after the last the last's; a gradient without
// keys is white everywhere. Keys stay sorted by time; a key at the time of another replaces it. A plain
// copyable record; any thread, one at a time.

#include <initializer_list>
#include <vector>

#include "engine/core/FieldKind.h"
#include "engine/math/Color.h"

namespace engine {

class Gradient {
public:
    struct ColorKey {
        float m_time{};
        Color m_color{};
        bool operator==(const ColorKey&) const = default;
    };

    Gradient() = default;
    Gradient(std::initializer_list<ColorKey> a_keys);

    void SetKey(float a_time, Color a_color);
    [[nodiscard]] Color Evaluate(float a_time) const;
    [[nodiscard]] const std::vector<ColorKey>& Keys() const noexcept { return m_keys; }

private:
    std::vector<ColorKey> m_keys{};
};

// In a template, a gradient is a list of keys, each [time, r, g, b] or [time, r, g, b, a].
template <> struct FieldKind<Gradient> {
    static void Read(const Json& a_json, Gradient& a_value, const JsonPath& a_path, FieldReadContext& a_context);
};

} // namespace engine
