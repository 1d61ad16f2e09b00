#pragma once

#include <optional>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"

namespace tapgame {
class IDressingManager;
class Pimbo;
} // namespace tapgame

namespace home {

// The outfit a list of accessories makes: the first pet (sub-category 1), top (2) and bottom (3); any may
// be missing.
struct PimboAccessorySlots {
    using Item = std::optional<backend::StoreItemIdentifier>;

    static constexpr int PET_SUBCATEGORY{1};
    static constexpr int TOP_SUBCATEGORY{2};
    static constexpr int BOTTOM_SUBCATEGORY{3};

    [[nodiscard]] static PimboAccessorySlots FirstOf(const std::vector<backend::StoreItemIdentifier>& a_accessories);
    // The same slots as accessories of the store's accessory category, as another player's list may
    // name them under any category.
    [[nodiscard]] PimboAccessorySlots AsAccessories() const;

    Item m_pet{};
    Item m_top{};
    Item m_bottom{};
};

// Loads the outfit and puts it on a_pimbo when it arrives, unless the character is gone by then.
void DressPimbo(tapgame::IDressingManager& a_dressing, const PimboAccessorySlots& a_slots, tapgame::Pimbo& a_pimbo);

} // namespace home
