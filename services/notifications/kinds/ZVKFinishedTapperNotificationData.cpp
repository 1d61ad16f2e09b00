/*
 * Reacts to the end of a tournament by opening its results, refreshing the active screen or
 * opening the ranking, depending on where the notice came from and whether results are pending.
 * The constructor hands both handlers to SetDoByOrigin, and each handler first requires a
 * logged-in player. With pending results from the server the queue stays held until
 * OnChangeViewFromGestor sees the home screen; without them FromEventServer calls Finished()
 * itself.
 */
#include "services/notifications/kinds/ZVKFinishedTapperNotificationData.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "services/notifications/kinds/IFinishedTapperArrivalListener.h"
#include "services/notifications/kinds/NotificationChecks.h"
#include "services/notifications/kinds/TapperResults.h"

namespace services {

namespace {
constexpr const char* LOG_FROM_SERVER = "---------------- ZVKFinishedTapperNotificationData FromEventServer : ";
constexpr const char* LOG_FROM_PUSH = "---------------- ZVKFinishedTapperNotificationData FromPushClicked : ";
} // namespace

ZVKFinishedTapperNotificationData::ZVKFinishedTapperNotificationData(ZVKFinishedTapperEventData a_data,
                                                                     services::NotificationType a_type,
                                                                     IAuthenticationManager* a_authenticationManager,
                                                                     backend::ITapperGateway& a_tapperGateway,
                                                                     frame::INavigator& a_navigator)
    : ZVKNotificationBaseGeneric(std::move(a_data), a_type, a_authenticationManager, a_navigator),
      m_tapperGateway(a_tapperGateway) {
    m_priority = NotificationPriority::High;
    SetDoByOrigin(*this, &ZVKFinishedTapperNotificationData::FromEventServer,
                  &ZVKFinishedTapperNotificationData::FromPushClicked);
}

// This is the release for the paths that open another screen, since they do not call Finished() on
// their own.
void ZVKFinishedTapperNotificationData::OnChangeViewFromGestor(const frame::LoadedScene*,
                                                               const frame::LoadedScene& a_current) {
    if (IsScreen(a_current, frame::routes::HOME)) Finished();
}

// An absent scene name counts as not playing. "Game-" may stand anywhere in the name, so "Game-3"
// matches, while the arcade map must match exactly, clone suffix included.
bool ZVKFinishedTapperNotificationData::IsPlaying() const {
    const std::optional<std::string> name = m_navigator.ActiveSceneName();
    return name.has_value() && (*name == "ArcadeMapUIView(Clone)" || name->find("Game-") != std::string::npos);
}

void ZVKFinishedTapperNotificationData::FromEventServer(const ZVKFinishedTapperEventData& a_data) {
    if (!IsLogged(m_authenticationManager)) {
        // The std::string is needed because two character pointers cannot be added; below,
        // ToString() supplies the string operand.
        engine::Log::Message(std::string(LOG_FROM_SERVER) + "WhoIsLogged() == null");
        return;
    }
    engine::Log::Message(LOG_FROM_SERVER + a_data.ToString());
    // Even when a running game keeps the results from opening, this branch returns without
    // Finished(), so the queue waits for the home screen.
    if (a_data.PendingResults()) {
        if (!ActiveScreenIs(m_navigator, frame::routes::RESULT_GAME) && !IsPlaying())
            OpenResultsWhenWaiting(m_tapperGateway, m_navigator, a_data.PendingTapperId());
        return;
    }
    // The screen refreshes before the queue is released, so a following High notice starts after
    // it. Without a listener only the refresh is skipped.
    if (auto* listener = m_navigator.GetComponentFromActiveScene<IFinishedTapperArrivalListener>())
        listener->ReactToFinishedTapperArrival(a_data.CurrentTapperId());
    Finished();
}

void ZVKFinishedTapperNotificationData::FromPushClicked(const ZVKFinishedTapperEventData& a_data) {
    if (!IsLogged(m_authenticationManager)) {
        engine::Log::Message(std::string(LOG_FROM_PUSH) + "WhoIsLogged() == null");
        return;
    }
    engine::Log::Message(LOG_FROM_PUSH + a_data.ToString());
    frame::MyAnalytics::Notifications()[frame::NotificationsAction::PushClickFromEndGame].Send();
    if (a_data.PendingResults())
        m_navigator.ResultGame(a_data.PendingTapperId());
    else
        m_navigator.Ranking(frame::NavigateFrom::Home);
}

} // namespace services
