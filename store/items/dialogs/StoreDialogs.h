#pragma once

#include <string_view>

namespace store {

// The store's dialogs as components that templates may name, with the pictures of their pay-mode and
// continue buttons served under STORE_SPRITE_FOLDER.
inline constexpr std::string_view STORE_SPRITE_FOLDER{"Sprites/Store/"};

// The dialogs' templates, which the store screen's template nests.
inline constexpr std::string_view BUY_DUDID_TEMPLATE{"Presentation/Components/BuyDudidViewpart"};
inline constexpr std::string_view BUY_POWER_UPS_TEMPLATE{"Presentation/Components/BuyPowerUpsViewpart"};
inline constexpr std::string_view BUY_ACCESORIES_TEMPLATE{"Presentation/Components/BuyAccesoriesViewpart"};
inline constexpr std::string_view ITEM_BOUGHT_TEMPLATE{"Presentation/Components/ItemBoughtViewpart"};

void RegisterStoreDialogs();

} // namespace store
