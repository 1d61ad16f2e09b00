#pragma once
// An off-screen colour buffer with a depth setting, that a camera renders into and Texture2D::ReadPixels
// copies out of.
//
//   auto target = std::make_unique<engine::RenderTexture>(750, 1334, 24);
//   engine::RenderTexture::SetActive(target.get());      // what ReadPixels without a source reads
//   photo.ReadPixels(engine::Rect(0, 0, 750, 1334), 0, 0);
//
// Main thread only. Pixel (0, 0) is the bottom-left corner, rows run upwards. A render texture that is
// destroyed while active stops being the active one, so Active() never dangles.

#include <span>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

enum class RenderTextureFormat { Default, ARGB32 };

class RenderTexture {
public:
    // Depth buffer bits: 0, 16, 24 or 32; sides 1..TextureSize::kMaxSide. Otherwise std::invalid_argument.
    // The colour buffer starts transparent black.
    RenderTexture(int a_width, int a_height, int a_depth, RenderTextureFormat a_format = RenderTextureFormat::Default);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    // Properties.
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] int Depth() const { return m_depth; }
    [[nodiscard]] RenderTextureFormat Format() const { return m_format; }

    // The colour buffer, width × height pixels, bottom row first: cameras write it, readers copy it.
    [[nodiscard]] std::span<Color32> Pixels() { return m_pixels; }
    [[nodiscard]] std::span<const Color32> Pixels() const { return m_pixels; }

    // The active render texture, or null.
    [[nodiscard]] static RenderTexture* Active() { return s_active; }
    static void SetActive(RenderTexture* a_texture) { s_active = a_texture; }

private:
    static inline RenderTexture* s_active{};

    int m_width{0};
    int m_height{0};
    int m_depth{0};
    RenderTextureFormat m_format{RenderTextureFormat::Default};
    std::vector<Color32> m_pixels;
};

} // namespace engine
