#pragma once

#include "frame/navigation/INavigator.h"
#include "frame/navigation/LoadedScene.h"

namespace services {

class IAuthenticationManager;

// What the notification kinds ask before acting: whether a player is logged in, and whether the active
// screen, or the one a screen change opened, carries a component of type T.
//
//   if (!IsLogged(m_authenticationManager)) return;
//   if (IsScreen<home::ZVKHomeView>(a_current)) Finished();
//   if (ActiveScreenIs<tournament::ZVKResultGameView>(m_navigator)) return;

// False without a session.
[[nodiscard]] bool IsLogged(const IAuthenticationManager* a_authenticationManager);

template <typename T> [[nodiscard]] bool IsScreen(const frame::LoadedScene& a_scene) {
    const frame::ZVKViewBase<>* view = a_scene.View();
    return view != nullptr && view->Object().GetComponent<T>() != nullptr;
}

template <typename T> [[nodiscard]] bool ActiveScreenIs(const frame::INavigator& a_navigator) {
    return a_navigator.ActiveSceneIsListenerOf<T>();
}

} // namespace services
