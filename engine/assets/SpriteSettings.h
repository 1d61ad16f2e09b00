#pragma once
// How a texture asset of a bundle loads as a sprite, and its JSON form in a bundle's manifest and in the
// sidecar files of the bundle sources.
//
//   const engine::SpriteSettings settings = engine::SpriteSettingsFromJson(json, "the sprite of \"icon\"");
//   // {"rect": [0, 0, 4, 4], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}; every key optional
//   const engine::json::Json back = engine::SpriteSettingsToJson(settings);
//
// A plain copyable record and pure functions; any thread.

#include <optional>
#include <string_view>

#include "engine/json/ValueCodec.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct SpriteSettings {
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // In the picture's pixels from its bottom-left corner; none is the whole picture.
    std::optional<Rect> m_rect{};
    // Normalised across the rectangle.
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit{DEFAULT_PIXELS_PER_UNIT};

    bool operator==(const SpriteSettings&) const = default;
};

// Throws BundleDataError (BundleDataError.h) naming a_what for an unknown key, a value that is not a
// finite number, a rectangle with a corner below 0 or a size not above 0, or pixels per unit not above 0.
[[nodiscard]] SpriteSettings SpriteSettingsFromJson(const json::Json& a_json, std::string_view a_what);
[[nodiscard]] json::Json SpriteSettingsToJson(const SpriteSettings& a_settings);

} // namespace engine
