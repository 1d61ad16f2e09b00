/*
 * Holds a picture in encoded form and decodes it only on request. Nothing decoded is kept, so each
 * conversion repeats the work and returns a new object; the sprite is built on the texture
 * conversion and passes on its null.
 */
#include "backend/media/Resource.h"

#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace backend {

Resource::Resource(std::string a_key, std::vector<std::uint8_t> a_binary)
    : m_key(std::move(a_key)), m_binary(std::move(a_binary)) {}

bool Resource::HasContent() const {
    return !m_key.empty() && !m_binary.empty();
}

std::shared_ptr<engine::Texture2D> Resource::ToTexture2D() const {
    // The decoder sets the real size; the texture starts at the smallest one.
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(m_binary)) return nullptr;
    return texture;
}

std::shared_ptr<engine::Sprite> Resource::ToSprite() const {
    std::shared_ptr<engine::Texture2D> texture = ToTexture2D();
    if (!texture) return nullptr;
    // Must follow the decoding, which sets the real size, and precede the move that gives the
    // texture away.
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return engine::Sprite::Create(std::move(texture), whole, engine::Vector2{0.0f, 0.0f});
}

} // namespace backend
