/*
 * Switches one loading object on or off and remembers the choice in a flag. LostConnection and
 * Reconnecting both go through Show, while OnCreate calls Hide, so a new overlay starts hidden.
 */
#include "frame/ui/WaitingForConnectionUIComponent.h"

#include "frame/analytics/MyAnalytics.h"

namespace frame {

void WaitingForConnectionUIComponent::Hide() {
    // The flag changes even when no loading object is set, so Active still tells the last request.
    m_active = false;
    if (engine::SceneObject* loading = m_loadingGO.Get()) loading->SetActive(false);
}

void WaitingForConnectionUIComponent::LostConnection() {
    Show();
}

void WaitingForConnectionUIComponent::Reconnecting() {
    Show();
    MyAnalytics::Reconnecting()[ReconnectingAction::ScreenReconnecting].Send();
}

void WaitingForConnectionUIComponent::Show() {
    m_active = true;
    if (engine::SceneObject* loading = m_loadingGO.Get()) loading->SetActive(true);
}

} // namespace frame
