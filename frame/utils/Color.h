#pragma once

namespace frame {

// A colour of four float channels, each nominally in [0, 1], as the engine's colour value.
// The colour helpers work on this record until the engine's math types are shared with game code.
struct Color {
    float m_r{};
    float m_g{};
    float m_b{};
    float m_a{};

    bool operator==(const Color&) const = default;
};

} // namespace frame
