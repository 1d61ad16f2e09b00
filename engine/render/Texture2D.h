#pragma once
// A texture as the game handles it: a CPU RGBA buffer with pixel access, PNG and JPEG files, and the
// copy the renderer sees, which Apply() brings up to date.
//
//   auto photo = std::make_shared<engine::Texture2D>(750, 1334, engine::TextureFormat::RGB24);
//   photo->SetPixel(0, 0, engine::Color::Red());
//   photo->Apply();                                       // renderers and blits now see the red pixel
//   const std::vector<std::uint8_t> jpeg = photo->EncodeToJPG(80);
//
// Main thread only; an identity type, shared by pointer. Pixel (0, 0) is the bottom-left corner and rows
// run upwards, as the renderer's do; the encoders and LoadImage turn rows the right way for image files.
// Every format is stored as RGBA; RGB24 keeps alpha at 1 whatever is written.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

class RenderTexture;
struct Image;
struct Rect;

enum class TextureFormat { RGBA32, RGB24, ARGB32 };
// How coordinates outside the texture map back into it, for GetPixel and bilinear sampling.
enum class TextureWrapMode { Repeat, Clamp };
// Recorded for the renderer; the CPU buffer is the top level only.
enum class TextureMipChain { Without, With };

class Texture2D {
public:
    static constexpr int DEFAULT_JPEG_QUALITY = 75;

    // Sides 1..TextureSize::kMaxSide, otherwise std::invalid_argument. Starts transparent black (opaque for
    // RGB24), applied.
    Texture2D(int a_width, int a_height, TextureFormat a_format = TextureFormat::RGBA32,
              TextureMipChain a_mipChain = TextureMipChain::Without);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Properties.
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] TextureFormat Format() const { return m_format; }
    [[nodiscard]] TextureMipChain MipChain() const { return m_mipChain; }
    [[nodiscard]] TextureWrapMode WrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode a_mode) { m_wrapMode = a_mode; }

    // Single pixels. Reading outside the texture wraps or clamps by the wrap mode; writing there is ignored.
    [[nodiscard]] Color GetPixel(int a_x, int a_y) const;
    void SetPixel(int a_x, int a_y, Color a_color);
    // (u, v) in 0..1 across the texture, between texel centres as the renderer filters.
    [[nodiscard]] Color GetPixelBilinear(float a_u, float a_v) const;

    // Blocks, bottom row first. A block outside the texture throws std::out_of_range, a pixel count that
    // does not match the block std::invalid_argument.
    [[nodiscard]] std::vector<Color> GetPixels() const;
    [[nodiscard]] std::vector<Color> GetPixels(int a_x, int a_y, int a_width, int a_height) const;
    void SetPixels(std::span<const Color> a_colors);
    void SetPixels(int a_x, int a_y, int a_width, int a_height, std::span<const Color> a_colors);
    [[nodiscard]] std::vector<Color32> GetPixels32() const { return m_pixels; }
    void SetPixels32(std::span<const Color32> a_colors);

    // The renderer's copy: what cameras, materials and blits read. Apply() copies the CPU buffer into it;
    // the block form copies only that block, for a texture changed in one place (a brush stroke), and
    // throws std::out_of_range for a block outside the texture.
    void Apply();
    void Apply(int a_x, int a_y, int a_width, int a_height);
    [[nodiscard]] std::span<const Color32> AppliedPixels32() const { return m_applied; }

    // A new size (and format), cleared like a new texture; the same size rule as the constructor.
    void Reinitialize(int a_width, int a_height);
    void Reinitialize(int a_width, int a_height, TextureFormat a_format);

    // Image files. The encoders return no bytes (and log an error) only if the codec itself fails.
    [[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const;
    // Quality 1–100.
    [[nodiscard]] std::vector<std::uint8_t> EncodeToJPG(int a_quality = DEFAULT_JPEG_QUALITY) const;
    // Decodes a PNG or JPEG and takes its size, with format RGBA32 for PNG and RGB24 for JPEG, applied.
    // Unreadable bytes log a warning with the reason, return false and leave the texture as it was.
    [[nodiscard]] bool LoadImage(std::span<const std::uint8_t> a_bytes);
    // The same without the warning, for a caller that reports the failure in its own words: the reason,
    // or "" when the image was loaded.
    [[nodiscard]] std::string TryLoadImage(std::span<const std::uint8_t> a_bytes);

    // Copies the area of the source (in its pixels, bottom-left origin) to (destination x, y) here; the
    // part outside either texture is dropped with a warning. Apply() afterwards, as after any change.
    void ReadPixels(const RenderTexture& a_source, const Rect& a_area, int a_destinationX, int a_destinationY);
    // The same from RenderTexture::Active(); with none active, logs an error and copies nothing.
    void ReadPixels(const Rect& a_area, int a_destinationX, int a_destinationY);

private:
    [[nodiscard]] std::size_t Index(int a_x, int a_y) const {
        return static_cast<std::size_t>(a_y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(a_x);
    }
    [[nodiscard]] Color32 Stored(Color32 a_color) const;
    [[nodiscard]] Color Texel(int a_x, int a_y) const;
    void CheckBlock(const char* a_operation, int a_x, int a_y, int a_width, int a_height) const;
    [[nodiscard]] Image ToImage() const;

    int m_width{0};
    int m_height{0};
    TextureFormat m_format{TextureFormat::RGBA32};
    TextureMipChain m_mipChain{TextureMipChain::Without};
    TextureWrapMode m_wrapMode{TextureWrapMode::Repeat};
    std::vector<Color32> m_pixels;
    std::vector<Color32> m_applied;
};

} // namespace engine
