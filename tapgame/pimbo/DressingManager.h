#pragma once

#include <memory>
#include <optional>

#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/PimboOutfit.h"

namespace services {
class IAssetBundleManager;
}

namespace tapgame {

// Loads outfits from the item bundles in one coordinated query: every requested piece arrives, then the
// outfit is handed over whole. The navigator makes one per screen, with the game's outfit as the main
// outfit for the tournament and try games and none elsewhere.
//
//   DressingManager dressing(std::make_unique<services::AssetBundleManager>(), std::nullopt);
//   dressing.LoadOutfit(std::nullopt, hat, std::nullopt, [this](const PimboOutfit& a_outfit) { … });
//
// Every request is answered, so every started query hands its outfit over: a piece whose bundle or asset
// cannot be had, or whose template carries no part of its slot's kind, leaves its slot empty. Main thread
// only.
class DressingManager final : public IDressingManager {
public:
    DressingManager(std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                    std::optional<PimboOutfit> a_mainOutfit);
    ~DressingManager() override;

    [[nodiscard]] const PimboOutfit* MainOutfit() const override { return m_mainOutfit ? &*m_mainOutfit : nullptr; }
    void SetMainOutfit(std::optional<PimboOutfit> a_mainOutfit) { m_mainOutfit = std::move(a_mainOutfit); }

    void LoadOutfit(const Item& a_pet, const Item& a_top, const Item& a_bottom, OnLoaded a_onLoaded) override;
    void LoadOutfit(const Asset& a_top, const Asset& a_bottom, const Asset& a_pet, OnLoaded a_onLoaded) override;
    [[nodiscard]] std::shared_ptr<services::AssetBundleQuery>
    LoadOutfitQuery(const Asset& a_top, const Asset& a_bottom, const Asset& a_pet, OnLoaded a_onLoaded) override;

private:
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::optional<PimboOutfit> m_mainOutfit;
};

} // namespace tapgame
