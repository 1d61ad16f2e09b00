#include "backend/media/Resource.h"

#include <utility>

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

} // namespace backend
