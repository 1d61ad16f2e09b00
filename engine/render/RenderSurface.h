#pragma once
// The size in pixels of what cameras without a target texture draw into: the device's screen. The
// device layer sets it when the screen changes; cameras read it for their pixel rectangle.
//
//   engine::RenderSurface::SetSize(1080, 1920);
//   const engine::Rect pixels = camera.PixelRect();       // from the normalised viewport rectangle
//
// Process-wide; 1080 × 1920 until set. Main thread only.

namespace engine {

class RenderSurface {
public:
    RenderSurface() = delete;

    [[nodiscard]] static int Width() { return s_width; }
    [[nodiscard]] static int Height() { return s_height; }
    // Sides below 1 throw std::invalid_argument.
    static void SetSize(int a_width, int a_height);

private:
    static inline int s_width{1080};
    static inline int s_height{1920};
};

} // namespace engine
