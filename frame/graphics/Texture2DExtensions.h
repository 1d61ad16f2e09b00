#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {
class Sprite;
}

namespace backend {
class Resource;
}

namespace frame {

// Texture helpers of the photo screens: resize, crop and copy captured pictures, and turn them into
// resources for the media cache and the uploader.
//
//   const auto thumbnail = Texture2DExtensions::Scale(*photo, 256, 256);
//   const auto square = Texture2DExtensions::Crop(*photo, 0, 292, 750, 750);
//   const backend::Resource upload = Texture2DExtensions::ToResource(*square, "profile");
//
// Every helper but textureFromSprite returns a new texture, applied, owned by the caller; the source is
// left as it was. Main thread only: they go through the renderer's active render texture.
class Texture2DExtensions {
public:
    Texture2DExtensions() = delete;

    // A width × height texture of the source's format, without mipmaps: pixel (x, y) is the source
    // sampled bilinearly at (x / width, y / height). Sides outside the texture size rule throw
    // std::invalid_argument.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> Scale(const engine::Texture2D& a_texture, int a_width,
                                                                  int a_height);
    // The width × height block at (x, y) of a CopyTexture of the source, bottom-left origin. A block
    // outside the source throws std::out_of_range.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> Crop(const engine::Texture2D& a_texture, int a_x, int a_y,
                                                                 int a_width, int a_height);
    // A copy through the renderer: what the renderer sees of the source (its applied pixels) is blitted
    // into a temporary render texture and read back, so a texture whose CPU buffer was changed but not
    // applied is copied as it is shown. The previously active render texture is active again afterwards.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> CopyTexture(const engine::Texture2D& a_texture);
    // A texture of the same size and format, with or without a mip chain as asked, holding what the
    // renderer sees of the source. The stand-in renderer can always copy textures, so this never falls
    // back to CopyTexture.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> Clone(const engine::Texture2D& a_texture,
                                                                  engine::TextureMipChain a_mipChain);
    // The sprite's own texture when the sprite covers all of it; otherwise a new texture of the
    // sprite's rectangle holding those pixels.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> textureFromSprite(const engine::Sprite& a_sprite);
    // The texture as a JPEG of the default quality, known by a_key.
    [[nodiscard]] static backend::Resource ToResource(const engine::Texture2D& a_texture, std::string a_key);
};

} // namespace frame
