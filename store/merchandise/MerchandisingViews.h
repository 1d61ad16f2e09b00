#pragma once

#include <string_view>

namespace store {

// The merchandise screen's own pictures, plain squares served under this folder: "BrokenImage" for a photo
// that failed, the variant buttons' "Selected" and "Unselected", and the "CartFull" icon.
inline constexpr std::string_view MERCHANDISE_SPRITE_FOLDER{"Sprites/Merchandise/"};

// Registers the merchandise screen, its tiles, product page, cart and cart rows as components that
// templates may name, and serves their pictures. Later calls change nothing.
void RegisterMerchandisingViews();

} // namespace store
