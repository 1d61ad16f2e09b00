#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/dto/store/AssetBundleTuple.h"
#include "backend/dto/store/StoreItemIdentifier.h"

namespace services {
class AssetBundleQuery;
}

namespace tapgame {

class PimboOutfit;

// Where a screen's characters get their outfits: the main outfit a character puts on when it starts,
// and outfits loaded from the item bundles.
//
//   dressing.LoadOutfit(pet, top, bottom, [&pimbo](const PimboOutfit& a_outfit) { pimbo.DressUp(a_outfit); });
//
// The callbacks run later, when the assets have arrived: bind them to their owner's life. Note the slot
// orders: by identifiers pet, top, bottom; by tuples top, bottom, pet. Main thread only; identity type.
class IDressingManager {
public:
    using Item = std::optional<backend::StoreItemIdentifier>;
    using Asset = std::optional<AssetBundleTuple>;
    using OnLoaded = std::function<void(const PimboOutfit&)>;

    virtual ~IDressingManager() = default;
    IDressingManager(const IDressingManager&) = delete;
    IDressingManager& operator=(const IDressingManager&) = delete;

    // The outfit a character wears when it starts; null when there is none.
    [[nodiscard]] virtual const PimboOutfit* MainOutfit() const = 0;
    virtual void LoadOutfit(const Item& a_pet, const Item& a_top, const Item& a_bottom, OnLoaded a_onLoaded) = 0;
    virtual void LoadOutfit(const Asset& a_top, const Asset& a_bottom, const Asset& a_pet, OnLoaded a_onLoaded) = 0;
    // The same query, not yet started.
    [[nodiscard]] virtual std::shared_ptr<services::AssetBundleQuery>
    LoadOutfitQuery(const Asset& a_top, const Asset& a_bottom, const Asset& a_pet, OnLoaded a_onLoaded) = 0;

protected:
    IDressingManager() = default;
};

} // namespace tapgame
