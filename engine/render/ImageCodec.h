#pragma once
// PNG and JPEG to and from RGBA8 images, safe on untrusted bytes.
//
//   engine::DecodedImage decoded = engine::DecodeImage(bytes.data(), bytes.size());   // PNG or JPEG
//   if (!decoded.m_image) engine::Log::Warning("photo unreadable: " + decoded.m_error);
//   engine::EncodedImage png = engine::EncodePng(*decoded.m_image);
//
// Free functions, safe to call from any thread (they share nothing). Bad input never crashes or throws:
// truncated, garbage or oversized pictures come back as an error text. Only a failed allocation throws.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

// What a decoder accepts: bigger pictures are refused before any pixel memory is taken.
struct ImageLimits {
    static constexpr int kDefaultMaxSide = 8192;
    // 4096 × 4096: a phone photo fits, and the decoder's working memory stays in the low hundreds of MB.
    static constexpr std::uint64_t kDefaultMaxPixels = 4096ull * 4096ull;

    int m_maxSide{kDefaultMaxSide};
    std::uint64_t m_maxPixels{kDefaultMaxPixels};

    [[nodiscard]] bool Allow(std::uint64_t a_width, std::uint64_t a_height) const {
        const auto side = static_cast<std::uint64_t>(m_maxSide);
        return a_width > 0 && a_height > 0 && a_width <= side && a_height <= side && a_width * a_height <= m_maxPixels;
    }
};

struct DecodedImage {
    std::optional<Image> m_image;
    // Empty exactly when m_image is set.
    std::string m_error;
};

struct EncodedImage {
    std::optional<std::vector<std::uint8_t>> m_bytes;
    std::string m_error;
};

// By signature only; the decoder still checks everything else.
[[nodiscard]] ImageFormat DetectImageFormat(const std::uint8_t* a_data, std::size_t a_size);

[[nodiscard]] DecodedImage DecodePng(const std::uint8_t* a_data, std::size_t a_size, const ImageLimits& a_limits = {});
// Alpha is 255 throughout: JPEG has none.
[[nodiscard]] DecodedImage DecodeJpeg(const std::uint8_t* a_data, std::size_t a_size, const ImageLimits& a_limits = {});
// PNG or JPEG, told apart by signature.
[[nodiscard]] DecodedImage DecodeImage(const std::uint8_t* a_data, std::size_t a_size,
                                       const ImageLimits& a_limits = {});

// The image must be well formed (see Image::IsWellFormed).
[[nodiscard]] EncodedImage EncodePng(const Image& a_image);
// Quality 1–100 (clamped); alpha is dropped.
[[nodiscard]] EncodedImage EncodeJpeg(const Image& a_image, int a_quality);

} // namespace engine
