#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/gateways/ITapperGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace tournament {

// The defence set-up's model ("TournamentDefense"): the three-slot selection (pet, top, bottom) the
// player's Pimbo defends with, taken from the previous screen or from the server's dressed accessories;
// Send stores it on the server and opens the lobby; the try plays it in the main game's try mode and comes
// back here with it. Failed requests are only logged.
//
// Main thread only.
class TournamentDefenseViewModel final : public frame::ZVKViewModelBase {
public:
    static constexpr std::size_t SLOT_COUNT{3};
    using Selection = std::array<std::optional<backend::StoreItemIdentifier>, SLOT_COUNT>;
    using Action = std::function<void()>;

    TournamentDefenseViewModel(frame::INavigator& a_navigator, services::IAuthenticationManager& a_authentication,
                               std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                               std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                               std::unique_ptr<services::IStoreManager> a_storeManager,
                               std::unique_ptr<services::IPlayerManager> a_playerManager,
                               std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                               std::optional<std::vector<backend::StoreItemIdentifier>> a_accessories);

    // Requests
    void CheckIfTapperInFirstDeathTime();
    // The previous selection at once, or the server's dressed accessories when there is none.
    void GetCurrentAccessories();
    void PrepareAccessories(const Selection& a_selection);
    // Stores the filled slots on the server; the lobby opens once it has answered, whatever its flag says.
    void Send(float a_time);
    // The current selection in the main game's try mode, with four empty power-up slots; it comes back
    // here with that selection.
    void TestCombination();
    void Back();

    // State
    // Three empty slots until a selection is known.
    [[nodiscard]] Selection CurrentSelection() const;
    [[nodiscard]] bool ComesBackFromTry() const noexcept { return m_prevSelectedAccessories.has_value(); }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<Selection>>& AccessoriesSelected() noexcept {
        return m_accessoriesSelected;
    }
    [[nodiscard]] std::vector<backend::StoreItemIdentifier>& AccessoriesToUse() noexcept { return m_accessoriesToUse; }
    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const noexcept { return *m_assetBundleManager; }
    [[nodiscard]] services::IStoreManager& StoreManager() const noexcept { return *m_storeManager; }
    [[nodiscard]] tapgame::IDressingManager& DressingManager() const noexcept { return *m_dressingManager; }

    Action OnTapperIsInDeathTime{[] {}};

private:
    services::IAuthenticationManager& m_authenticationManager;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    frame::ZVKReactiveProperty<std::optional<Selection>> m_accessoriesSelected;
    std::vector<backend::StoreItemIdentifier> m_accessoriesToUse{};
    std::optional<std::vector<backend::StoreItemIdentifier>> m_prevSelectedAccessories;
};

} // namespace tournament
