/*
 * Signs the player out, then navigates; only the success answer captures this object, so only that
 * one is bound to m_lifetime.
 */
#include "frame/device/LogoutToWelcome.h"

#include <string>

#include "engine/core/Log.h"
#include "frame/device/ISessionLogout.h"
#include "frame/navigation/INavigator.h"

namespace frame {

void LogoutToWelcome::Run() {
    m_session.Logout(engine::BindToLifetime(m_lifetime, [this] { m_navigator.Welcome(); }),
                     [](const std::string& a_error) { engine::Log::Message(a_error); });
}

} // namespace frame
