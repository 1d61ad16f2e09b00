/*
 * Validates and allocates an off-screen colour buffer, and clears the shared active pointer when
 * the active texture is destroyed.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>
#include <string>

#include "engine/render/TextureSize.h"

namespace engine {

RenderTexture::RenderTexture(int a_width, int a_height, int a_depth, RenderTextureFormat a_format)
    : m_width(a_width), m_height(a_height), m_depth(a_depth), m_format(a_format) {
    TextureSize::Check("RenderTexture", a_width, a_height);
    if (a_depth != 0 && a_depth != 16 && a_depth != 24 && a_depth != 32)
        throw std::invalid_argument("RenderTexture: depth " + std::to_string(a_depth) + " is not 0, 16, 24 or 32");
    // Each side is widened before multiplying, so the product isn't computed in int.
    m_pixels.resize(static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_height));
}

RenderTexture::~RenderTexture() {
    if (s_active == this) s_active = nullptr;
}

} // namespace engine
