/*
 * Runs the settings screen: two switches, a set of links, and the ways out of the session. A press
 * on the push switch goes to the player manager, and the value it answers with travels to the
 * session, the switch and the analytics in turn. The vibration switch takes a shorter path,
 * written to its manager and read back within the same call. Most links only navigate, some after
 * sending an analytics event, while logout and account removal are handed to shared helpers.
 */
#include "home/profile/ZVKProfileSettingsViewModel.h"

#include <optional>
#include <string>
#include <utility>

#include "services/session/ZVKRegisterDataTrain.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "home/profile/SettingsLogout.h"
#include "home/widgets/RateAppViewPartModel.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IVibrationManager.h"
#include "services/session/IAuthenticationManager.h"

namespace home {
namespace {

// The string_view is copied into a std::string first, because operator+ between a std::string and
// a string_view is missing before C++26.
void LogError(std::string_view a_what, const std::string& a_error) {
    engine::Log::Error("ZVKProfileSettingsViewModel: " + std::string(a_what) + ": " + a_error);
}

std::string OnOff(bool a_value) {
    return a_value ? "True" : "False";
}

} // namespace

ZVKProfileSettingsViewModel::ZVKProfileSettingsViewModel(
    services::IAuthenticationManager& a_authenticationManager,
    std::unique_ptr<services::IPlayerManager> a_playerManager,
    std::unique_ptr<services::IVibrationManager> a_vibrationManager, frame::INavigator& a_navigator)
    : ZVKViewModelBase(a_navigator), m_authenticationManager(a_authenticationManager),
      m_playerManager(std::move(a_playerManager)), m_vibrationManager(std::move(a_vibrationManager)) {
    // WhoIsLogged may return nothing; the && then yields false without touching the player, so the
    // push switch starts off when nobody is logged in.
    const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager.WhoIsLogged();
    m_notificationsEnabled.SetValue(player && player->PushNotificationsEnabled());
    m_vibrationState.SetValue(m_vibrationManager->GetVibrationState());
}

ZVKProfileSettingsViewModel::~ZVKProfileSettingsViewModel() = default;

// The success callback captures this and is therefore bound to the model's lifetime; the error
// callback captures nothing and needs no such binding. On an error only a log line is written, so
// the switch keeps its old value.
void ZVKProfileSettingsViewModel::UpdateEnabledPushNotifications() {
    // The request carries no value: the server flips its setting, and the switch shows what it answers.
    m_playerManager->UpdatePlayerPushNotificationsEnabled(
        engine::BindToLifetime(GetLifetime(), [this](bool a_enabled) { OnPushNotificationsUpdated(a_enabled); }),
        [](const std::string& a_error) { LogError("the push setting was not changed", a_error); });
}

// The session is updated before the switch, so whoever reads the session after seeing the switch
// change finds both in agreement. With nobody logged in the session step is skipped, but the
// switch and the analytics event still follow the answer.
void ZVKProfileSettingsViewModel::OnPushNotificationsUpdated(bool a_enabled) {
    engine::Log::Message("Print1_" + OnOff(a_enabled));
    // The session stores the updated copy as the logged player.
    if (const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager.WhoIsLogged())
        m_authenticationManager.UpdateAuthenticatedPlayer(player->SetPushNotificationsEnabled(a_enabled));
    m_notificationsEnabled.SetValue(a_enabled);
    engine::Log::Message("Print2_" + OnOff(m_notificationsEnabled.Value()));
    // The event is picked by the server's answer and not by the press: an answer of true sends
    // EnabledFromApp even if the switch already showed true.
    frame::MyAnalytics::Notifications()[a_enabled ? frame::NotificationsAction::EnabledFromApp
                                                  : frame::NotificationsAction::DisabledFromApp]
        .Send();
    engine::Log::Message("Print3_" + OnOff(a_enabled));
}

void ZVKProfileSettingsViewModel::UpdateEnabledVibration() {
    // The manager reads the state as a bool but takes it as text, so the opposite is spelled out:
    // a stored true sends "false".
    m_vibrationManager->SetVibrationState(m_vibrationManager->GetVibrationState() ? "false" : "true");
    // The switch shows what was stored.
    m_vibrationState.SetValue(m_vibrationManager->GetVibrationState());
}

void ZVKProfileSettingsViewModel::BackToHome() {
    Navigator().Home(frame::NavigateFrom::Undefined);
}

void ZVKProfileSettingsViewModel::GoToOnBoarding() {
    Navigator().OnBoarding();
}

void ZVKProfileSettingsViewModel::GoToPrivacyPolicy() {
    frame::MyAnalytics::Settings()[frame::SettingsAction::PoliticTerms].Send();
    // This screen has no registration under way, so the page gets a default-constructed data
    // train, as the terms page does below.
    Navigator().PrivacyPolicy(frame::ZVKPrivacyPolicyAndTermsComingFrom::Profile, account::ZVKRegisterDataTrain());
}

void ZVKProfileSettingsViewModel::GoToTermsOfUse() {
    frame::MyAnalytics::Settings()[frame::SettingsAction::TermsConditions].Send();
    Navigator().TermsOfService(frame::ZVKPrivacyPolicyAndTermsComingFrom::Profile, account::ZVKRegisterDataTrain());
}

void ZVKProfileSettingsViewModel::GoToGameRules() {
    frame::MyAnalytics::Settings()[frame::SettingsAction::TapReglasDeJuego].Send();
    Navigator().GameRules();
}

void ZVKProfileSettingsViewModel::GoToAboutPimbo() {
    Navigator().AboutPimbo();
}

void ZVKProfileSettingsViewModel::RateApp() {
    frame::MyAnalytics::Settings()[frame::SettingsAction::RateUs].Send();
    // The prefix is turned into a std::string so that + joins it with the application identifier
    // into one address.
    engine::Device::OpenURL(std::string(RateAppViewPartModel::STORE_PAGE_PREFIX) +
                            engine::Device::ApplicationIdentifier());
}

void ZVKProfileSettingsViewModel::Contact() {
    frame::MyAnalytics::Settings()[frame::SettingsAction::Contact].Send();
    engine::Log::Message("You are in EDITOR");
}

void ZVKProfileSettingsViewModel::Logout() {
    LogOutToWelcome(m_authenticationManager, Navigator(), "ZVKProfileSettingsViewModel");
}

void ZVKProfileSettingsViewModel::RemoveAccount() {
    // The helper borrows the player manager by reference; this model still owns it, and the
    // pointer must not be null here.
    RemoveAccountAndLogOut(*m_playerManager, m_authenticationManager, Navigator(), "ZVKProfileSettingsViewModel");
}

} // namespace home
