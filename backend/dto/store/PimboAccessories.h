#pragma once

#include <array>
#include <optional>
#include <vector>

#include "backend/dto/store/StoreItemAccesoryType.h"
#include "backend/dto/store/StoreItemIdentifier.h"

namespace backend {

// The accessories a Pimbo has equipped, as store identifiers: a top, a bottom and a pet, each possibly
// empty. The player's and the opponents' data carry it, and the server keeps it.
//
//   PimboAccessories worn = PimboAccessories::Parse(dressedAccessories);   // from a server list
//   worn.SetPet(StoreItemIdentifier(3, 1, 4));                            // refused, and logged, unless a pet
//   gateway.DressAccessories(worn.ToStoreItemIdentifierList());            // the filled slots: top, bottom, pet
//
// A slot holds nothing or an item of category 3 whose sub-category is the slot's number; anything else
// is refused with the error line "Trying to equip an incorrect item." and leaves the slot as it was.
// A plain copyable value; main thread only, for its log line.
class PimboAccessories {
public:
    using Slot = std::optional<StoreItemIdentifier>;

    static constexpr int ACCESSORIES_CATEGORY = 3;

    PimboAccessories() = default;
    // Top, bottom and pet; each one not valid for its slot leaves that slot empty.
    PimboAccessories(const Slot& a_hat, const Slot& a_glasses, const Slot& a_pet);

    // Slots -------------------------------------------------------------------------------------------------
    [[nodiscard]] const Slot& Top() const noexcept { return m_top; }
    [[nodiscard]] const Slot& Bottom() const noexcept { return m_bottom; }
    [[nodiscard]] const Slot& Pet() const noexcept { return m_pet; }
    // Each stores the value only when it is valid for the slot; nothing always empties it.
    void SetTop(const Slot& a_value) { SetNewObject(a_value, StoreItemAccesoryType::Top, m_top); }
    void SetBottom(const Slot& a_value) { SetNewObject(a_value, StoreItemAccesoryType::Bottom, m_bottom); }
    void SetPet(const Slot& a_value) { SetNewObject(a_value, StoreItemAccesoryType::Pet, m_pet); }

    // Rules -------------------------------------------------------------------------------------------------
    // True for nothing, or for an accessory of the slot's sub-category; otherwise logs the error and is false.
    [[nodiscard]] static bool Valid(const Slot& a_item, StoreItemAccesoryType a_type);
    static void SetNewObject(const Slot& a_value, StoreItemAccesoryType a_type, Slot& a_slot);
    // Fills the slots from a list in order, a later item of a slot replacing an earlier one; an item of
    // another category is skipped with the error line. A sub-category other than 1 to 3 throws
    // std::out_of_range.
    [[nodiscard]] static PimboAccessories Parse(const std::vector<StoreItemIdentifier>& a_accesories);

    // Forms -------------------------------------------------------------------------------------------------
    // Exactly three entries, top, bottom and pet, the empty ones included.
    [[nodiscard]] std::array<Slot, 3> ToEnumerable() const { return {m_top, m_bottom, m_pet}; }
    // The filled slots in the order top, bottom, pet: what the server takes when accessories are dressed.
    [[nodiscard]] StoreItemIdentifierList ToStoreItemIdentifierList() const;
    [[nodiscard]] PimboAccessories Clone() const { return *this; }
    // Each slot pair the same by StoreItemIdentifier::SameAs; false against no selection.
    [[nodiscard]] bool SameAs(const PimboAccessories* a_other) const;

private:
    Slot m_top{};
    Slot m_bottom{};
    Slot m_pet{};
};

} // namespace backend
