/*
 * Ends the session, or removes the account and then ends the session, as a chain of callbacks.
 * Each step starts from the success answer of the one before, and a failure stops the chain with
 * an error log line.
 */
#include "home/profile/SettingsLogout.h"

#include <string>

#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"

namespace home {

void LogOutToWelcome(services::IAuthenticationManager& a_session, frame::INavigator& a_navigator,
                     std::string_view a_owner) {
    // The error callback keeps its own std::string, since the characters behind a_owner may be
    // gone when the answer comes. The navigator is held by reference and has to outlive the
    // request.
    a_session.Logout(
        [&a_navigator] {
            frame::MyAnalytics::Settings()[frame::SettingsAction::CloseSesion].Send();
            a_navigator.Welcome();
        },
        [owner = std::string(a_owner)](const std::string& a_error) {
            engine::Log::Error(owner + ": the log-out failed: " + a_error);
        });
}

void RemoveAccountAndLogOut(services::IPlayerManager& a_playerManager, services::IAuthenticationManager& a_session,
                            frame::INavigator& a_navigator, std::string_view a_owner) {
    // The session and the navigator outlive every screen; the answer comes through the screen's own
    // player manager, which goes with the screen.
    a_playerManager.RemoveAccount(
        [&a_session, &a_navigator, owner = std::string(a_owner)] {
            frame::MyAnalytics::Settings()[frame::SettingsAction::DeleAccount].Send();
            // The account is already removed here, so a log-out that fails now leaves the player
            // on the current screen with just a log line.
            LogOutToWelcome(a_session, a_navigator, owner);
        },
        [owner = std::string(a_owner)](const std::string& a_error) {
            engine::Log::Error(owner + ": the account was not removed: " + a_error);
        });
}

} // namespace home
