#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/FieldList.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

namespace backend {

// A downloaded or cached picture: the key it is known by and its encoded bytes (PNG or JPEG).
class Resource {
public:
    Resource() = default;
    Resource(std::string a_key, std::vector<std::uint8_t> a_binary);

    // Fields
    [[nodiscard]] const std::string& Key() const { return m_key; }
    [[nodiscard]] const std::vector<std::uint8_t>& Binary() const { return m_binary; }

    // A picture needs both a key and bytes; anything less counts as a cache miss.
    [[nodiscard]] bool HasContent() const;

    // A new texture decoded from the bytes (PNG or JPEG) and sized by the image; nothing, with a warning
    // in the log, when the bytes are not a picture the codecs read.
    [[nodiscard]] std::shared_ptr<engine::Texture2D> ToTexture2D() const;
    // That texture as a sprite covering all of it, pivot at its bottom-left corner; nothing when the bytes
    // are not a picture.
    [[nodiscard]] std::shared_ptr<engine::Sprite> ToSprite() const;

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("key", &Resource::m_key), Field("binary", &Resource::m_binary));
    }
    bool operator==(const Resource&) const = default;

private:
    std::string m_key;
    std::vector<std::uint8_t> m_binary;
};

} // namespace backend
