#pragma once

#include <string_view>

#include "frame/navigation/INavigator.h"
#include "frame/navigation/LoadedScene.h"
#include "frame/navigation/ScreenRoutes.h"

namespace services {

class IAuthenticationManager;

// What the notification kinds ask before acting: whether a player is logged in, and whether the active
// screen, or the one a screen change opened, is the screen of a route (frame/navigation/ScreenRoutes.h).
// Asking by route keeps the kinds free of the features' view headers.
//
//   if (!IsLogged(m_authenticationManager)) return;
//   if (IsScreen(a_current, frame::routes::HOME)) Finished();
//   if (ActiveScreenIs(m_navigator, frame::routes::RESULT_GAME)) return;

// False without a session.
[[nodiscard]] bool IsLogged(const IAuthenticationManager* a_authenticationManager);

// A screen whose object was destroyed is no screen.
[[nodiscard]] inline bool IsScreen(const frame::LoadedScene& a_scene, std::string_view a_route) {
    return a_scene.View() != nullptr && a_scene.Route() == a_route;
}

[[nodiscard]] inline bool ActiveScreenIs(const frame::INavigator& a_navigator, std::string_view a_route) {
    return a_navigator.ActiveRoute() == a_route;
}

} // namespace services
