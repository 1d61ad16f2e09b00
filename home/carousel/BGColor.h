#pragma once

#include "engine/core/FieldKind.h"
#include "engine/math/Color.h"

namespace home {

// The backdrop's three colours for one carousel item: the wall's light and dark tones and the floor.
struct BGColor {
    engine::Color wallLight{};
    engine::Color wallDark{};
    engine::Color ground{};

    bool operator==(const BGColor&) const = default;
};

} // namespace home

// A template writes a BGColor as {"wallLight": colour, "wallDark": colour, "ground": colour}.
template <> struct engine::FieldKind<home::BGColor> {
    static void Read(const Json& a_json, home::BGColor& a_value, const JsonPath& a_path, FieldReadContext& a_context);
};
