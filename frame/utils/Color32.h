#pragma once

#include <cstdint>

#include "frame/utils/Color.h"

namespace frame {

// A colour of four 8-bit channels, as the engine's 32-bit colour value.
struct Color32 {
    std::uint8_t m_r{};
    std::uint8_t m_g{};
    std::uint8_t m_b{};
    std::uint8_t m_a{};

    bool operator==(const Color32&) const = default;

    // Each channel divided by 255.
    [[nodiscard]] constexpr Color ToColor() const noexcept {
        return Color{m_r / 255.0f, m_g / 255.0f, m_b / 255.0f, m_a / 255.0f};
    }
};

} // namespace frame
