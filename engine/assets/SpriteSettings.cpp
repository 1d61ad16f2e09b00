/*
 * Converts sprite settings to and from JSON, with reading strict and writing complete except for
 * an absent rectangle.
 */
#include "engine/assets/SpriteSettings.h"

#include <string>

#include "engine/assets/BundleDataError.h"

namespace engine {

SpriteSettings SpriteSettingsFromJson(const json::Json& a_json, std::string_view a_what) {
    using namespace bundle_json;
    const std::string what(a_what);
    RequireKeys(a_json, what, {"rect", "pivot", "pixelsPerUnit"});
    // Starts with the defaults, so a key that is absent keeps its default value.
    SpriteSettings sprite;
    if (const auto rect = a_json.find("rect"); rect != a_json.end()) {
        const auto [x, y, width, height] = RequireFloats<4>(*rect, what + ": \"rect\"");
        // The corner may be 0 but the size may not: [0, 0, 4, 4] passes and [0, 0, 0, 4] is
        // refused. The picture's size is unknown here, so the upper bounds are not checked.
        if (x < 0.0f || y < 0.0f || !(width > 0.0f) || !(height > 0.0f))
            throw BundleDataError(what + ": \"rect\" needs a corner at or above 0 and a positive size");
        sprite.m_rect = Rect(x, y, width, height);
    }
    if (const auto pivot = a_json.find("pivot"); pivot != a_json.end()) {
        const auto [x, y] = RequireFloats<2>(*pivot, what + ": \"pivot\"");
        sprite.m_pivot = Vector2{x, y};
    }
    if (const auto perUnit = a_json.find("pixelsPerUnit"); perUnit != a_json.end()) {
        sprite.m_pixelsPerUnit = RequireFloat(*perUnit, what + ": \"pixelsPerUnit\"");
        if (!(sprite.m_pixelsPerUnit > 0.0f)) throw BundleDataError(what + ": \"pixelsPerUnit\" must be above 0");
    }
    return sprite;
}

json::Json SpriteSettingsToJson(const SpriteSettings& a_settings) {
    json::Json sprite = json::Json::object();
    // Left out when unset, since a missing "rect" reads back as the whole picture.
    if (a_settings.m_rect)
        sprite["rect"] = {a_settings.m_rect->x, a_settings.m_rect->y, a_settings.m_rect->width,
                          a_settings.m_rect->height};
    sprite["pivot"] = {a_settings.m_pivot.x, a_settings.m_pivot.y};
    sprite["pixelsPerUnit"] = a_settings.m_pixelsPerUnit;
    return sprite;
}

} // namespace engine
