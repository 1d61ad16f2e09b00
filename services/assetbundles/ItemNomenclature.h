#pragma once

#include <string>

namespace backend {
class StoreItemIdentifier;
}

namespace services {

// The naming rules of store items: every bundle, asset and localisation key of an item is derived from its
// three ids. Pure and stateless.
//
//   ItemNomenclature::GetItemName(StoreItemIdentifier(3, 2, 15));   // "sa_c3_s2_i15"
class ItemNomenclature {
public:
    ItemNomenclature() = delete;

    // "sa_c" + category + "_s" + sub-category + "_i" + item: the asset name of the item's model in its
    // sub-category bundle, and the localisation key of the item's name. Ids are plain decimal, with a
    // minus sign when negative.
    [[nodiscard]] static std::string GetItemName(const backend::StoreItemIdentifier& a_item);
    [[nodiscard]] static std::string GetItemName(int a_categoryId, int a_subcategoryId, int a_itemId);
};

} // namespace services
