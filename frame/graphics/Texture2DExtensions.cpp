/*
 * Builds new textures from existing ones by filling a pixel buffer and applying it. Crop goes
 * through CopyTexture, which passes the picture through a temporary render texture, while Scale,
 * Clone and textureFromSprite read the source directly. Only CopyTexture changes the active render
 * texture, and a scope guard puts the earlier one back.
 */
#include "frame/graphics/Texture2DExtensions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "backend/media/Resource.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace frame {
namespace {

// Keeps the render texture that was active when a copy began, and makes it active again however the
// copy ends.
class ActiveRenderTextureRestorer {
public:
    ActiveRenderTextureRestorer() : m_previous(engine::RenderTexture::Active()) {}
    ~ActiveRenderTextureRestorer() { engine::RenderTexture::SetActive(m_previous); }
    // Not copyable, since a second guard would set the active texture once more at its own end.
    ActiveRenderTextureRestorer(const ActiveRenderTextureRestorer&) = delete;
    ActiveRenderTextureRestorer& operator=(const ActiveRenderTextureRestorer&) = delete;

private:
    // Not owned: the texture has to outlive the guard.
    engine::RenderTexture* m_previous;
};

} // namespace

std::shared_ptr<engine::Texture2D> Texture2DExtensions::Scale(const engine::Texture2D& a_texture, int a_width,
                                                              int a_height) {
    auto result =
        std::make_shared<engine::Texture2D>(a_width, a_height, a_texture.Format(), engine::TextureMipChain::Without);
    std::vector<engine::Color> pixels;
    pixels.reserve(static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_height));
    // Rows run from y = 0 and x moves fastest. For a width of 4 the samples lie at 0, 0.25, 0.5
    // and 0.75, so 1 is not reached.
    for (int y = 0; y < a_height; ++y)
        for (int x = 0; x < a_width; ++x)
            pixels.push_back(a_texture.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(a_width),
                                                        static_cast<float>(y) / static_cast<float>(a_height)));
    result->SetPixels(pixels);
    result->Apply();
    return result;
}

std::shared_ptr<engine::Texture2D> Texture2DExtensions::Crop(const engine::Texture2D& a_texture, int a_x, int a_y,
                                                             int a_width, int a_height) {
    const std::shared_ptr<engine::Texture2D> copy = CopyTexture(a_texture);
    const std::vector<engine::Color> block = copy->GetPixels(a_x, a_y, a_width, a_height);
    // Made without a format argument, so the result does not take over the source's format as
    // Scale and Clone do.
    auto result = std::make_shared<engine::Texture2D>(a_width, a_height);
    result->SetPixels(block);
    result->Apply();
    return result;
}

std::shared_ptr<engine::Texture2D> Texture2DExtensions::CopyTexture(const engine::Texture2D& a_texture) {
    // Has to come before SetActive below, or it would note the temporary texture as the one to
    // restore.
    const ActiveRenderTextureRestorer restorer;
    engine::RenderTexture temporary(a_texture.Width(), a_texture.Height(), 0, engine::RenderTextureFormat::Default);
    const auto shown = a_texture.AppliedPixels32();
    // The copy does no bounds check; it fits because the temporary texture has the source's width
    // and height.
    std::ranges::copy(shown, temporary.Pixels().begin());
    engine::RenderTexture::SetActive(&temporary);

    auto result = std::make_shared<engine::Texture2D>(a_texture.Width(), a_texture.Height());
    // Reads from the active render texture, which is why the temporary one was made active first.
    result->ReadPixels(
        engine::Rect(0.0f, 0.0f, static_cast<float>(a_texture.Width()), static_cast<float>(a_texture.Height())), 0, 0);
    result->Apply();
    return result;
}

std::shared_ptr<engine::Texture2D> Texture2DExtensions::Clone(const engine::Texture2D& a_texture,
                                                              engine::TextureMipChain a_mipChain) {
    auto result =
        std::make_shared<engine::Texture2D>(a_texture.Width(), a_texture.Height(), a_texture.Format(), a_mipChain);
    // The copy reaches the renderer's side and the CPU buffer alike, so the clone can be read and
    // encoded at once.
    result->SetPixels32(a_texture.AppliedPixels32());
    result->Apply();
    return result;
}

// May return the sprite's own texture, shared and not copied: a caller that draws on the result
// then changes what the sprite shows.
std::shared_ptr<engine::Texture2D> Texture2DExtensions::textureFromSprite(const engine::Sprite& a_sprite) {
    const std::shared_ptr<engine::Texture2D>& texture = a_sprite.Texture();
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // The whole rectangle decides: a sprite as wide as its texture but only part of its height (a strip
    // of an atlas) still needs its own pixels.
    if (a_sprite.GetRect() == whole) return texture;

    const engine::Rect& area = a_sprite.TextureRect();
    // Rounded and not cut, because a float edge of 63.9999 means pixel 64 and a plain cast would
    // give 63.
    const int x = static_cast<int>(std::lround(area.x));
    const int y = static_cast<int>(std::lround(area.y));
    const int width = static_cast<int>(std::lround(area.width));
    const int height = static_cast<int>(std::lround(area.height));
    auto result = std::make_shared<engine::Texture2D>(width, height);
    result->SetPixels(texture->GetPixels(x, y, width, height));
    result->Apply();
    return result;
}

// JPEG has no alpha channel, so transparency in the texture is not kept.
backend::Resource Texture2DExtensions::ToResource(const engine::Texture2D& a_texture, std::string a_key) {
    return backend::Resource(std::move(a_key), a_texture.EncodeToJPG());
}

} // namespace frame
