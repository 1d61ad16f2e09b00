/*
 * Stands between the house view and the services. Requests write their answers into reactive
 * properties that the view subscribes to, other methods make the models of the screen parts, and
 * the rest pass the player on to the navigator. The player, dressing and AR managers are owned
 * here, and the models made here are handed references or plain pointers to them, so those models
 * must not use them once this object is gone.
 */
#include "home/house/ZVKHouseViewModel.h"

#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "backend/dto/player/ProfileData.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/FetchInto.h"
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

constexpr std::string_view OWNER = "ZVKHouseViewModel";

} // namespace

// The three managers are moved in and must not be null, because the methods below dereference
// them.
ZVKHouseViewModel::ZVKHouseViewModel(services::IAuthenticationManager& a_authenticationManager,
                                     frame::INavigator& a_navigator,
                                     std::unique_ptr<services::IARManager> a_arCameraManager,
                                     std::unique_ptr<services::IPlayerManager> a_playerManager,
                                     std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                                     frame::NavigateFrom a_from)
    : ZVKViewModelBase(a_navigator), m_playerManager(std::move(a_playerManager)),
      m_authenticationManager(a_authenticationManager), m_dressingManager(std::move(a_dressingManager)),
      m_arCameraManager(std::move(a_arCameraManager)), m_from(a_from) {}

// Defined here because the header only forward-declares the managers, and unique_ptr needs their
// complete types to delete them.
ZVKHouseViewModel::~ZVKHouseViewModel() = default;

engine::Camera* ZVKHouseViewModel::ArCamera() const {
    return m_arCameraManager->GetCamera();
}

// A failure does not write to the property, so without an earlier answer it stays empty and the
// view places no mascot.
void ZVKHouseViewModel::GetPimboCustomDress() {
    m_playerManager->GetDressedAccessories(frame::FetchInto::Property(GetLifetime(), m_pimboCustomDressDTO),
                                           frame::FetchInto::LogFailure(OWNER, "the dressed accessories"));
}

void ZVKHouseViewModel::GetMyProfileDTO() {
    m_playerManager->GetMyProfile(frame::FetchInto::Property(GetLifetime(), m_myProfileDTO),
                                  frame::FetchInto::LogFailure(OWNER, "the profile"));
}

// Only the presence of the key counts. The text saved with it is not read, so "false" would count
// as watched too.
bool ZVKHouseViewModel::LookAroundHasBeenWatched() const {
    return m_infoHouseLocalStorage.Contains(LOOK_AROUND_KEY);
}

void ZVKHouseViewModel::SetLookAroundAsWatched() {
    m_infoHouseLocalStorage.Save(LOOK_AROUND_KEY, "true");
}

void ZVKHouseViewModel::ARCameraLookAt(engine::Vector3 a_point) {
    m_arCameraManager->SetOffsetToLookAt(a_point);
}

// Each call makes a separate model with its own donation amount, which it fetches itself through
// the borrowed player manager, apart from GetMyProfileDTO.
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
    // The home:: qualifier is needed: inside the class the plain name finds this member, which
    // hides the free function.
    home::DressPimbo(*m_dressingManager, PimboAccessorySlots{a_pet, a_top, a_bottom}, a_pimbo);
}

std::shared_ptr<InfoDudidViewPartModel> ZVKHouseViewModel::InfoDudidLogic() {
    return std::make_shared<InfoDudidViewPartModel>(m_authenticationManager, Navigator());
}

void ZVKHouseViewModel::NavigateBack() {
    // House is passed as the starting point, just as this model receives its own in a_from.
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
