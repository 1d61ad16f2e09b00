#include "home/house/ZVKHouseViewModel.h"

#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "backend/dto/player/ProfileData.h"
#include "frame/navigation/INavigator.h"
#include "home/house/ZVKPreviewDiplomaItemModel.h"
#include "home/legacy/PimboDressing.h"
#include "home/widgets/InfoDudidViewPartModel.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/PimboModel.h"

namespace home {
namespace {

void LogError(std::string_view a_what, const std::string& a_error) {
    engine::Log::Error("ZVKHouseViewModel: " + std::string(a_what) + ": " + a_error);
}

} // namespace

ZVKHouseViewModel::ZVKHouseViewModel(services::IAuthenticationManager& a_authenticationManager,
                                     frame::INavigator& a_navigator,
                                     std::unique_ptr<services::IARManager> a_arCameraManager,
                                     std::unique_ptr<services::IPlayerManager> a_playerManager,
                                     std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                                     frame::NavigateFrom a_from)
    : ZVKViewModelBase(a_navigator), m_playerManager(std::move(a_playerManager)),
      m_authenticationManager(a_authenticationManager), m_dressingManager(std::move(a_dressingManager)),
      m_arCameraManager(std::move(a_arCameraManager)), m_from(a_from) {}

ZVKHouseViewModel::~ZVKHouseViewModel() = default;

engine::Camera* ZVKHouseViewModel::ArCamera() const {
    return m_arCameraManager->GetCamera();
}

void ZVKHouseViewModel::GetPimboCustomDress() {
    m_playerManager->GetDressedAccessories(
        engine::BindToLifetime(GetLifetime(),
                               [this](const std::vector<backend::StoreItemIdentifier>& a_dressed) {
                                   m_pimboCustomDressDTO.SetValue(a_dressed);
                               }),
        [](const std::string& a_error) { LogError("the dressed accessories could not be fetched", a_error); });
}

void ZVKHouseViewModel::GetMyProfileDTO() {
    m_playerManager->GetMyProfile(
        engine::BindToLifetime(GetLifetime(),
                               [this](const backend::MyProfileDTO& a_profile) { m_myProfileDTO.SetValue(a_profile); }),
        [](const std::string& a_error) { LogError("the profile could not be fetched", a_error); });
}

bool ZVKHouseViewModel::LookAroundHasBeenWatched() const {
    return m_infoHouseLocalStorage.Contains(LOOK_AROUND_KEY);
}

void ZVKHouseViewModel::SetLookAroundAsWatched() {
    m_infoHouseLocalStorage.Save(LOOK_AROUND_KEY, "true");
}

void ZVKHouseViewModel::ARCameraLookAt(engine::Vector3 a_point) {
    m_arCameraManager->SetOffsetToLookAt(a_point);
}

std::shared_ptr<ZVKPreviewDiplomaItemModel> ZVKHouseViewModel::DiplomaLogic() {
    return std::make_shared<ZVKPreviewDiplomaItemModel>(*m_playerManager, false, ArCamera());
}

std::shared_ptr<tapgame::OffGamePimboModel> ZVKHouseViewModel::PimboModel() {
    return std::make_shared<tapgame::OffGamePimboModel>(m_dressingManager.get());
}

void ZVKHouseViewModel::DressPimbo(const std::optional<backend::StoreItemIdentifier>& a_pet,
                                   const std::optional<backend::StoreItemIdentifier>& a_top,
                                   const std::optional<backend::StoreItemIdentifier>& a_bottom,
                                   tapgame::Pimbo& a_pimbo) {
    home::DressPimbo(*m_dressingManager, PimboAccessorySlots{a_pet, a_top, a_bottom}, a_pimbo);
}

std::shared_ptr<InfoDudidViewPartModel> ZVKHouseViewModel::InfoDudidLogic() {
    return std::make_shared<InfoDudidViewPartModel>(m_authenticationManager, Navigator());
}

void ZVKHouseViewModel::NavigateBack() {
    Navigator().Home(frame::NavigateFrom::House);
}

void ZVKHouseViewModel::NavigateProfile() {
    Navigator().ProfileEdit(std::nullopt);
}

void ZVKHouseViewModel::NavigateRanking() {
    Navigator().Ranking(frame::NavigateFrom::House);
}

void ZVKHouseViewModel::NavigateWallet() {
    Navigator().Wallet(frame::NavigateFrom::House);
}

void ZVKHouseViewModel::NavigatePowerUps() {
    Navigator().PowerUps();
}

void ZVKHouseViewModel::NavigateCloset() {
    Navigator().Closet();
}

void ZVKHouseViewModel::NavigateArchievements() {
    Navigator().Archievements();
}

} // namespace home
