#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/math/Vector3.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/storage/ComplexLocalStorage.h"

namespace engine {
class Camera;
}

namespace services {
class IARManager;
class IAuthenticationManager;
class IPlayerManager;
} // namespace services

namespace tapgame {
class IDressingManager;
class OffGamePimboModel;
class Pimbo;
} // namespace tapgame

namespace home {

class InfoDudidViewPartModel;
class ZVKPreviewDiplomaItemModel;

// The mascot's house: the profile, fetched for the display, the dressed accessories for the mascot, the
// first-visit hint, the diploma's model and where the house's items lead.
//
//   auto model = std::make_unique<ZVKHouseViewModel>(session, navigator, ar, player, dressing, NavigateFrom::Wallet);
//
// Answers after the model is gone are dropped. The session outlives the model; it owns the managers. Main
// thread only.
class ZVKHouseViewModel final : public frame::ZVKViewModelBase {
public:
    using Dress = std::optional<std::vector<backend::StoreItemIdentifier>>;

    static constexpr std::string_view LOOK_AROUND_KEY{"LookArroundHouseWatched"};

    ZVKHouseViewModel(services::IAuthenticationManager& a_authenticationManager, frame::INavigator& a_navigator,
                      std::unique_ptr<services::IARManager> a_arCameraManager,
                      std::unique_ptr<services::IPlayerManager> a_playerManager,
                      std::unique_ptr<tapgame::IDressingManager> a_dressingManager, frame::NavigateFrom a_from);
    ~ZVKHouseViewModel() override;

    // State
    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }
    [[nodiscard]] engine::Camera* ArCamera() const;
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>>& MyProfileDTO() noexcept {
        return m_myProfileDTO;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<Dress>& PimboCustomDressDTO() noexcept { return m_pimboCustomDressDTO; }

    // Requests
    void GetPimboCustomDress();
    void GetMyProfileDTO();
    [[nodiscard]] bool LookAroundHasBeenWatched() const;
    void SetLookAroundAsWatched();
    void ARCameraLookAt(engine::Vector3 a_point);

    // The screen parts' models and the mascot
    [[nodiscard]] std::shared_ptr<ZVKPreviewDiplomaItemModel> DiplomaLogic();
    [[nodiscard]] std::shared_ptr<tapgame::OffGamePimboModel> PimboModel();
    void DressPimbo(const std::optional<backend::StoreItemIdentifier>& a_pet,
                    const std::optional<backend::StoreItemIdentifier>& a_top,
                    const std::optional<backend::StoreItemIdentifier>& a_bottom, tapgame::Pimbo& a_pimbo);
    [[nodiscard]] std::shared_ptr<InfoDudidViewPartModel> InfoDudidLogic();

    // Where the house leads
    void NavigateBack();
    void NavigateProfile();
    void NavigateRanking();
    void NavigateWallet();
    void NavigatePowerUps();
    void NavigateCloset();
    void NavigateArchievements();

private:
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    services::IAuthenticationManager& m_authenticationManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::unique_ptr<services::IARManager> m_arCameraManager;
    frame::ComplexLocalStorage<std::string> m_infoHouseLocalStorage;
    frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>> m_myProfileDTO;
    frame::ZVKReactiveProperty<Dress> m_pimboCustomDressDTO;
    frame::NavigateFrom m_from;
};

} // namespace home
