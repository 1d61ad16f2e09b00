#pragma once

#include "engine/core/Lifetime.h"

namespace frame {

class INavigator;
class ISessionLogout;

// What the gyroscope panel's button does after a silent login on a device without a gyroscope: log the
// player out and open the welcome screen; a failed logout is only written to the log.
//
//   LogoutToWelcome m_logoutToWelcome{*m_authenticationManager, Navigator()};        // a long-lived owner
//   CustomInput::HasGyro_IfNotBlockAccess([this] { m_logoutToWelcome.Run(); });
//
// The answer may come after this object is gone; it is then dropped. Main thread only; identity type.
class LogoutToWelcome {
public:
    LogoutToWelcome(ISessionLogout& a_session, INavigator& a_navigator)
        : m_session(a_session), m_navigator(a_navigator) {}
    LogoutToWelcome(const LogoutToWelcome&) = delete;
    LogoutToWelcome& operator=(const LogoutToWelcome&) = delete;

    void Run();

private:
    ISessionLogout& m_session;
    INavigator& m_navigator;
    engine::Lifetime m_lifetime;
};

} // namespace frame
