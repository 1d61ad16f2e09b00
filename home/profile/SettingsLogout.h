#pragma once

#include <string_view>

namespace frame {
class INavigator;
}

namespace services {
class IAuthenticationManager;
class IPlayerManager;
} // namespace services

namespace home {

// The log-out the profile screens offer: the session ends, the settings' analytics event goes out and the
// welcome screen opens; a failure is written to the error log under the asking screen's name.
//
//   LogOutToWelcome(m_authenticationManager, Navigator(), "ZVKProfileEditViewModel");
//
// The navigator outlives every screen, so an answer that comes after the screen went still leads to
// Welcome. Main thread only.
void LogOutToWelcome(services::IAuthenticationManager& a_session, frame::INavigator& a_navigator,
                     std::string_view a_owner);

// The account removal the profile screens offer: once the server removed the account, the settings'
// analytics event goes out and the session ends as LogOutToWelcome does; a failure is only logged.
void RemoveAccountAndLogOut(services::IPlayerManager& a_playerManager, services::IAuthenticationManager& a_session,
                            frame::INavigator& a_navigator, std::string_view a_owner);

} // namespace home
