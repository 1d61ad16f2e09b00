#pragma once

#include <memory>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IVibrationManager.h"

namespace services {
class IAuthenticationManager;
} // namespace services

namespace home {

// The settings screen's model: the push and vibration switches and where the links lead.
//
//   auto model = std::make_unique<ZVKProfileSettingsViewModel>(session, make.NewPlayerManager(),
//                                                              make.NewVibrationManager(), navigator);
//   model->UpdateEnabledPushNotifications();   // the server flips the setting; the switch follows its answer
//   model->UpdateEnabledVibration();           // stores the opposite and reads it back
//
// The push switch starts from the logged player's setting, the vibration switch from the stored one.
// Answers that arrive after the model is gone are dropped. Main thread only; owned by its view.
class ZVKProfileSettingsViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKProfileSettingsViewModel(services::IAuthenticationManager& a_authenticationManager,
                                std::unique_ptr<services::IPlayerManager> a_playerManager,
                                std::unique_ptr<services::IVibrationManager> a_vibrationManager,
                                frame::INavigator& a_navigator);
    ~ZVKProfileSettingsViewModel() override;

    // The two switches
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& NotificationsEnabled() noexcept { return m_notificationsEnabled; }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& VibrationState() noexcept { return m_vibrationState; }
    void UpdateEnabledPushNotifications();
    void UpdateEnabledVibration();

    // Where the links lead
    void BackToHome();
    void GoToOnBoarding();
    void GoToPrivacyPolicy();
    void GoToTermsOfUse();
    void GoToGameRules();
    void GoToAboutPimbo();
    void RateApp();
    void Contact();

    // Session
    void Logout();
    void RemoveAccount();

private:
    void OnPushNotificationsUpdated(bool a_enabled);

    services::IAuthenticationManager& m_authenticationManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IVibrationManager> m_vibrationManager;
    frame::ZVKReactiveProperty<bool> m_notificationsEnabled{false};
    frame::ZVKReactiveProperty<bool> m_vibrationState{true};
};

} // namespace home
