/*
 * Turns the seed's JSON into a checked list of items and looks items up in it. FromFile reads the
 * bytes and hands them to FromText, which parses them, refuses repeated items and builds the
 * catalogue. The lookups scan the list from the front, so their cost grows with its length.
 */
#include "localbackend/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/json/Json.h"

namespace localbackend {
namespace {

struct Seed {
    std::vector<CatalogueItem> m_items;

    static constexpr auto Fields() { return engine::json::FieldList(engine::json::Field("items", &Seed::m_items)); }
};

} // namespace

Catalogue Catalogue::FromFile(const std::filesystem::path& a_file) {
    std::ifstream file(a_file, std::ios::binary);
    if (!file) throw std::invalid_argument("Catalogue: cannot read the seed '" + a_file.string() + "'");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
        return FromText(text);
    } catch (const std::invalid_argument& error) {
        // FromText knows no file, so the path is put in front of its message here.
        throw std::invalid_argument("Catalogue: the seed '" + a_file.string() + "': " + error.what());
    }
}

Catalogue Catalogue::FromText(std::string_view a_text) {
    Seed seed;
    try {
        seed = engine::json::FromJson<Seed>(engine::json::Parse(a_text));
    } catch (const engine::json::JsonError& error) {
        throw std::invalid_argument(error.what());
    }
    // Each item is compared with the ones before it as an ItemRef, so two entries for 1/2/3 priced
    // 5 and 7 still count as a repeat.
    for (auto item = seed.m_items.begin(); item != seed.m_items.end(); ++item)
        if (std::find_if(seed.m_items.begin(), item, [&](const CatalogueItem& a_earlier) {
                return static_cast<const ItemRef&>(a_earlier) == *item;
            }) != item)
            throw std::invalid_argument("names the item " + std::to_string(item->m_categoryId) + "/" +
                                        std::to_string(item->m_subcategoryId) + "/" + std::to_string(item->m_itemId) +
                                        " twice");
    return Catalogue(std::move(seed.m_items));
}

const CatalogueItem* Catalogue::Find(const ItemRef& a_item) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&a_item](const CatalogueItem& a_entry) { return a_entry == a_item; });
    // Points into m_items, so it must not outlive the catalogue; null when no entry matches.
    return found == m_items.end() ? nullptr : &*found;
}

std::vector<std::int32_t> Catalogue::SubcategoriesOf(std::int32_t a_categoryId) const {
    std::vector<std::int32_t> subcategories;
    // Sub-categories met as 3, 1, 3 give {3, 1}; an unknown category gives an empty list.
    for (const CatalogueItem& item : m_items)
        if (item.m_categoryId == a_categoryId &&
            std::find(subcategories.begin(), subcategories.end(), item.m_subcategoryId) == subcategories.end())
            subcategories.push_back(item.m_subcategoryId);
    return subcategories;
}

} // namespace localbackend
