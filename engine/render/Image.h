#pragma once
// A plain RGBA8 picture: what the codecs read and write and what textures keep.
//
//   engine::Image image{.m_width = 2, .m_height = 1, .m_pixels = {255, 0, 0, 255, 0, 0, 255, 128}};
//   const std::uint8_t red = image.m_pixels[image.Offset(0, 0)];
//
// Rows run from the top down, four bytes per pixel (red, green, blue, alpha). A copyable record.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    static constexpr std::size_t kChannels = 4;

    int m_width{0};
    int m_height{0};
    std::vector<std::uint8_t> m_pixels;

    // Positive dimensions and exactly width × height × 4 bytes.
    [[nodiscard]] bool IsWellFormed() const {
        return m_width > 0 && m_height > 0 && m_pixels.size() == ByteCount(m_width, m_height);
    }
    [[nodiscard]] std::size_t Offset(int a_x, int a_y) const {
        return (static_cast<std::size_t>(a_y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(a_x)) *
               kChannels;
    }
    [[nodiscard]] static std::size_t ByteCount(int a_width, int a_height) {
        return static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_height) * kChannels;
    }

    bool operator==(const Image&) const = default;
};

} // namespace engine
