/*
 * Pairs each home and profile view with the model it is shown through, using ZVKPlainView as the
 * common base. The models pass the navigator to ZVKViewModelBase and take over the managers handed
 * to them as unique_ptr. The session, and for the home model the state listener, are held by
 * reference, so they have to outlive the models. Only the home model has state that changes
 * through its own code here: home states arrive in OnHomeState and are read back through
 * LastHomeState.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "backend/dto/player/ProfileData.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ZVKPlainView.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/media/IMediaManager.h"
#include "services/media/IVibrationManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/dressing/IDressingManager.h"

namespace home {

// The home and profile screens as far as their models' construction goes: each model keeps what its
// screen is opened with, and the views bind nothing yet. Main thread only.

class ClosetViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

// Inherits the base constructors, so a navigator is enough to build it.
class ZVKAchievementsModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

// Adds no state to the base, so it too is built from the navigator alone.
class ZVKAboutPimboViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

// Holds no friends data of its own; whatever it offers comes from the base class.
class ZVKFriendsViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

// Follows the listener's home state from its construction on; the subscription ends with the model.
class ZVKHomeViewModel final : public frame::ZVKViewModelBase {
public:
    // The five managers passed as unique_ptr change owner, so the caller has to move them in and
    // is left with empty pointers. The session, navigator and listener are only borrowed.
    ZVKHomeViewModel(services::IAuthenticationManager& a_authentication,
                     std::unique_ptr<services::IMediaManager> a_mediaManager, frame::INavigator& a_navigator,
                     frame::GameStateListener& a_listener, std::unique_ptr<services::IARManager> a_arManager,
                     std::unique_ptr<services::IPlayerManager> a_playerManager,
                     std::unique_ptr<services::IStoreManager> a_storeManager,
                     std::unique_ptr<tapgame::IDressingManager> a_dressingManager, frame::NavigateFrom a_from);

    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }
    // The last home state published since the model was built; nothing before the first.
    [[nodiscard]] const std::optional<backend::HomeViewDTO>& LastHomeState() const noexcept { return m_home; }
    // Reads -1 for as long as nothing has replaced the initial value.
    [[nodiscard]] int GameState() const noexcept { return m_gameState; }

private:
    // Replaces the whole optional, so an empty state erases the one before it: after a state and
    // then an empty one, LastHomeState() is empty again.
    void OnHomeState(const std::optional<backend::HomeViewDTO>& a_home) { m_home = a_home; }

    // Being a reference, it cannot be pointed at another session later, and it rules out assigning
    // one model to another.
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    // Borrowed, unlike the managers around it; the model must not outlive the listener.
    frame::GameStateListener& m_listener;
    std::unique_ptr<services::IARManager> m_arManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    frame::NavigateFrom m_from;
    // Holds a copy, so the publisher may change or drop its own state afterwards without affecting
    // this one.
    std::optional<backend::HomeViewDTO> m_home{};
    // Starts at -1, so a reader can tell the initial value from 0.
    int m_gameState{-1};
};

class ZVKProfileMainViewModel final : public frame::ZVKViewModelBase {
public:
    // The base is initialised first, although the navigator comes last in the parameter list. Each
    // manager is moved on into its member, which leaves the parameter empty.
    ZVKProfileMainViewModel(services::IAuthenticationManager& a_authentication,
                            std::unique_ptr<services::IMediaManager> a_mediaManager,
                            std::unique_ptr<services::IPlayerManager> a_playerManager, frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_mediaManager(std::move(a_mediaManager)),
          m_playerManager(std::move(a_playerManager)) {}

private:
    // Borrowed for the model's whole life, while the two managers below are destroyed with it.
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

class ZVKProfileSettingsViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKProfileSettingsViewModel(services::IAuthenticationManager& a_authentication,
                                std::unique_ptr<services::IPlayerManager> a_playerManager,
                                std::unique_ptr<services::IVibrationManager> a_vibrationManager,
                                frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_playerManager(std::move(a_playerManager)), m_vibrationManager(std::move(a_vibrationManager)) {}

private:
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IVibrationManager> m_vibrationManager;
};

// The one model here that is opened with a profile, which it keeps next to the managers and the
// fiscal data gateway.
class ZVKProfileEditViewModel final : public frame::ZVKViewModelBase {
public:
    // The profile is taken by value and then moved: a caller that passes a temporary pays for no
    // copy, and one that passes a named object keeps its own untouched.
    ZVKProfileEditViewModel(services::IAuthenticationManager& a_authentication,
                            std::unique_ptr<services::IPlayerManager> a_playerManager,
                            std::unique_ptr<services::IMediaManager> a_mediaManager,
                            std::unique_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                            backend::ProfileData a_profile, frame::INavigator& a_navigator,
                            std::unique_ptr<services::IARManager> a_arManager)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_playerManager(std::move(a_playerManager)), m_mediaManager(std::move(a_mediaManager)),
          m_fiscalDataGateway(std::move(a_fiscalDataGateway)), m_profile(std::move(a_profile)),
          m_arManager(std::move(a_arManager)) {}

private:
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::unique_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway;
    // The model's own copy, so changes to the caller's profile after construction do not show
    // here.
    backend::ProfileData m_profile;
    // Declared last and therefore destroyed first; members are built in declaration order and
    // released in reverse, so keep the initialiser list in the same order.
    std::unique_ptr<services::IARManager> m_arManager;
};

// Views
class ClosetView final : public frame::ZVKPlainView<ClosetView, ClosetViewModel> {};
// The first template argument is the view itself, which lets the base know the concrete type; the
// second is its model. This model's name lacks the "View" its neighbours have.
class ZVKAchievementsView final : public frame::ZVKPlainView<ZVKAchievementsView, ZVKAchievementsModel> {};
class ZVKAboutPimboView final : public frame::ZVKPlainView<ZVKAboutPimboView, ZVKAboutPimboViewModel> {};
class ZVKFriendsView final : public frame::ZVKPlainView<ZVKFriendsView, ZVKFriendsViewModel> {};
// Its model takes nine constructor arguments, the most of these screens, so a new dependency of
// the home screen has to be added wherever that model is built.
class ZVKHomeView final : public frame::ZVKPlainView<ZVKHomeView, ZVKHomeViewModel> {};
class ZVKProfileMainView final : public frame::ZVKPlainView<ZVKProfileMainView, ZVKProfileMainViewModel> {};
class ZVKProfileSettingsView final : public frame::ZVKPlainView<ZVKProfileSettingsView, ZVKProfileSettingsViewModel> {};
// As with the other views, the model type is fixed at compile time, so pairing the view with a
// different model means changing this argument.
class ZVKProfileEditView final : public frame::ZVKPlainView<ZVKProfileEditView, ZVKProfileEditViewModel> {};

// Registers the views above as components that templates may name.
void RegisterHomeScreens();

} // namespace home
