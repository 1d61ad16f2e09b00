#pragma once

namespace tournament::TournamentViewParts {

// The trunk picker's modes.
enum class ItemType { None = 0, PowerUp = 1, Accessory = 2 };

// The kind of a listed entry or of a slot: an accessory's is its sub-category, every power-up's PowerUp.
enum class ItemSub { None = 0, Pet = 1, Top = 2, Bottom = 3, PowerUp = 4 };

// One listed or slotted item: its ids and the owned amount (for an accessory 1 when bought or equipped,
// 0 otherwise; a pre-selected accessory in a slot carries 0). A plain copyable record.
class GeneralItem {
public:
    GeneralItem(int a_categoryId, int a_subcategoryId, int a_itemId, int a_amount)
        : categoryId(a_categoryId), subcategoryId(a_subcategoryId), itemId(a_itemId), amount(a_amount) {}

    [[nodiscard]] int CategoryId() const noexcept { return categoryId; }
    [[nodiscard]] int SubcategoryId() const noexcept { return subcategoryId; }
    [[nodiscard]] int ItemId() const noexcept { return itemId; }
    [[nodiscard]] int Amount() const noexcept { return amount; }
    // The same sub-category and item; the category is not compared, as the slots' lookups do.
    [[nodiscard]] bool SameSubcategoryAndItem(const GeneralItem& a_other) const noexcept {
        return subcategoryId == a_other.subcategoryId && itemId == a_other.itemId;
    }
    bool operator==(const GeneralItem&) const = default;

private:
    int categoryId{};
    int subcategoryId{};
    int itemId{};
    int amount{};
};

} // namespace tournament::TournamentViewParts
