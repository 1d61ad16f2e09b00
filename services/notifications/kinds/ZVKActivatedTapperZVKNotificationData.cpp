/*
 * Reacts to a tournament's activation, with one flow for an event sent by the server and another
 * for a push the player clicked. Both need a logged player and split on whether results are
 * pending. The server flow is careful about moving a player who did not ask for it, while the push
 * flow navigates at once.
 */
#include "services/notifications/kinds/ZVKActivatedTapperZVKNotificationData.h"

#include <utility>

#include "frame/analytics/MyAnalytics.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/navigation/INavigator.h"
#include "services/notifications/kinds/IActivatedTapperArrivalListener.h"
#include "services/notifications/kinds/NotificationChecks.h"
#include "services/notifications/kinds/TapperResults.h"

namespace services {

ZVKActivatedTapperZVKNotificationData::ZVKActivatedTapperZVKNotificationData(
    ZVKActivatedTapperEventData a_data, services::NotificationType a_type,
    IAuthenticationManager* a_authenticationManager, backend::ITapperGateway& a_tapperGateway,
    frame::INavigator& a_navigator, frame::GameStateListener& a_gameStateListener)
    : ZVKNotificationBaseGeneric(std::move(a_data), a_type, a_authenticationManager, a_navigator),
      m_tapperGateway(a_tapperGateway), m_gameStateListener(a_gameStateListener) {
    m_priority = NotificationPriority::Background;
    SetDoByOrigin(*this, &ZVKActivatedTapperZVKNotificationData::FromEventServer,
                  &ZVKActivatedTapperZVKNotificationData::FromPushClicked);
}

// With results pending, the result screen opens only if it is not already active and the backend
// still reports waiting results. Otherwise the active screen's listener, if it has one, gets the
// current tournament's id, and then a game state update is forced either way.
void ZVKActivatedTapperZVKNotificationData::FromEventServer(const ZVKActivatedTapperEventData& a_data) {
    if (!IsLogged(m_authenticationManager)) return;
    if (a_data.PendingResults()) {
        if (!ActiveScreenIs(m_navigator, frame::routes::RESULT_GAME))
            OpenResultsWhenWaiting(m_tapperGateway, m_navigator, a_data.PendingTapperId());
        return;
    }
    if (auto* listener = m_navigator.GetComponentFromActiveScene<IActivatedTapperArrivalListener>())
        listener->ReactToActivatedTapperArrival(a_data.CurrentTapperId());
    m_gameStateListener.ForceRequestUpdate();
}

void ZVKActivatedTapperZVKNotificationData::FromPushClicked(const ZVKActivatedTapperEventData& a_data) {
    // Sent before the login test, so a click counts even when nobody is logged in.
    frame::MyAnalytics::Notifications()[frame::NotificationsAction::PushClickFromInitGame].Send();
    if (!IsLogged(m_authenticationManager)) return;
    if (a_data.PendingResults())
        m_navigator.ResultGame(a_data.PendingTapperId());
    else
        m_navigator.Home(frame::NavigateFrom::Undefined);
}

} // namespace services
