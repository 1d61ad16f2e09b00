#pragma once
// The store's catalogue the embedded backend sells from: every item with its price, read once from the seed
// file of the data folder (data/catalogue/catalogue.json).
//
//   const Catalogue catalogue = Catalogue::FromFile(resources / Catalogue::SeedPath);
//   if (const CatalogueItem* nuke = catalogue.Find({ItemRef::PowerUps, 3, 1})) Charge(nuke->m_price);
//
// The seed is {"items": [{"categoryId", "subcategoryId", "itemId", "price", "dudid", "league",
// "starterAmount"}, …]}; items keep the file's order. Immutable once made; any thread.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/json/FieldList.h"
#include "localbackend/ItemRef.h"

namespace localbackend {

struct CatalogueItem : ItemRef {
    // Dudid for power-ups and accessories, money for the Dudid packs.
    double m_price{};
    // The Dudid a pack gives.
    std::int32_t m_dudid{};
    // The lowest league that may buy an accessory; below it the accessory is locked.
    std::int32_t m_league{};
    // How many of it a new player owns.
    std::int32_t m_starterAmount{};

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            ItemRef::Fields(), Field("price", &CatalogueItem::m_price), Field("dudid", &CatalogueItem::m_dudid),
            Field("league", &CatalogueItem::m_league), Field("starterAmount", &CatalogueItem::m_starterAmount));
    }
};

class Catalogue {
public:
    static constexpr std::string_view SeedPath = "data/catalogue/catalogue.json";

    Catalogue() = default;
    // Throws std::invalid_argument naming the file for a seed that does not read or names an item twice.
    [[nodiscard]] static Catalogue FromFile(const std::filesystem::path& a_file);
    [[nodiscard]] static Catalogue FromText(std::string_view a_text);

    [[nodiscard]] const std::vector<CatalogueItem>& Items() const { return m_items; }
    [[nodiscard]] const CatalogueItem* Find(const ItemRef& a_item) const;
    // The sub-category ids of a category, in the order their first items come.
    [[nodiscard]] std::vector<std::int32_t> SubcategoriesOf(std::int32_t a_categoryId) const;

private:
    explicit Catalogue(std::vector<CatalogueItem> a_items) : m_items(std::move(a_items)) {}

    std::vector<CatalogueItem> m_items;
};

} // namespace localbackend
