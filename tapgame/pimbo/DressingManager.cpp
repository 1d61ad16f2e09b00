/*
 * Turns store identifiers or bundle tuples for a top, a bottom and a pet into one filled
 * PimboOutfit. The identifier form converts its arguments and passes them to the tuple form, which
 * builds a query and starts it. The query's callbacks share a single outfit: each delivered
 * template sets its slot, and the completion callback then passes the outfit to the caller.
 * LoadOutfitQuery leaves the start to its caller.
 */
#include "tapgame/pimbo/DressingManager.h"

#include <utility>

#include "engine/core/Template.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleManager.h"

namespace tapgame {
namespace {

IDressingManager::Asset TupleOf(const IDressingManager::Item& a_item) {
    if (!a_item) return std::nullopt;
    return a_item->AsQuery();
}

// Adds the request of one piece, whose delivery fills its slot of the shared outfit.
template <typename Part>
void RequestPiece(services::AssetBundleQuery& a_query, const IDressingManager::Asset& a_asset,
                  const std::shared_ptr<PimboOutfit>& a_outfit, void (PimboOutfit::*a_set)(OutfitAsset<Part>)) {
    // A slot without an asset adds no request, so its setter never runs and the slot stays as the
    // new outfit had it.
    if (!a_asset) return;
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        a_asset->AssetBundleName(), a_asset->AssetName(),
        [a_outfit, a_set](std::shared_ptr<const engine::Template> a_template) {
            ((*a_outfit).*a_set)(OutfitAsset<Part>(std::move(a_template)));
        }));
}

} // namespace

DressingManager::DressingManager(std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                                 std::optional<PimboOutfit> a_mainOutfit)
    : m_assetBundleManager(std::move(a_assetBundleManager)), m_mainOutfit(std::move(a_mainOutfit)) {}

DressingManager::~DressingManager() = default;

void DressingManager::LoadOutfit(const Item& a_pet, const Item& a_top, const Item& a_bottom, OnLoaded a_onLoaded) {
    // The order changes here: pet A, top B, bottom C go on as B, C, A. Both forms take three
    // arguments of one type, so a swap would still compile.
    LoadOutfit(TupleOf(a_top), TupleOf(a_bottom), TupleOf(a_pet), std::move(a_onLoaded));
}

void DressingManager::LoadOutfit(const Asset& a_top, const Asset& a_bottom, const Asset& a_pet, OnLoaded a_onLoaded) {
    LoadOutfitQuery(a_top, a_bottom, a_pet, std::move(a_onLoaded))->Start();
}

std::shared_ptr<services::AssetBundleQuery> DressingManager::LoadOutfitQuery(const Asset& a_top, const Asset& a_bottom,
                                                                             const Asset& a_pet, OnLoaded a_onLoaded) {
    // The query outlives this call; the outfit it fills is shared with its callbacks, not with this manager.
    auto outfit = std::make_shared<PimboOutfit>();
    const std::shared_ptr<services::AssetBundleQuery> query =
        m_assetBundleManager->LoadCoordinated([outfit, onLoaded = std::move(a_onLoaded)] {
            // An empty std::function would throw when called, so a caller may pass none. The
            // receiver gets a reference to an outfit that the query's callbacks keep alive, and
            // should copy what it needs for longer.
            if (onLoaded) onLoaded(*outfit);
        });
    RequestPiece<OutfitTop>(*query, a_top, outfit, &PimboOutfit::SetTop);
    RequestPiece<OutfitBottom>(*query, a_bottom, outfit, &PimboOutfit::SetBottom);
    RequestPiece<OutfitPet>(*query, a_pet, outfit, &PimboOutfit::SetPet);
    return query;
}

} // namespace tapgame
