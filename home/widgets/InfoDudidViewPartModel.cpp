/*
 * Holds the Dudid count for the panel and turns its requests into navigation, analytics and
 * sharing. Updates flow out through an event that carries no value, so listeners read Dudid()
 * back.
 */
#include "home/widgets/InfoDudidViewPartModel.h"

#include <optional>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/device/MobileUtilities.h"
#include "frame/navigation/INavigator.h"
#include "services/session/IAuthenticationManager.h"

namespace home {

void InfoDudidViewPartModel::UpdateInfo(int a_luxes) {
    // Stored before the event is raised, because listeners read the new number from the model
    // during the call. An equal value raises the event too.
    m_dudid = a_luxes;
    m_onUpdateInfo.Raise();
}

void InfoDudidViewPartModel::Arcade() {
    m_navigator.ArcadeMap();
    frame::MyAnalytics::Home()[frame::HomeAction::BotonArcadeQuieresMasDudid].Send();
}

void InfoDudidViewPartModel::Shop() {
    m_navigator.Store(frame::NavigateFrom::Undefined, nullptr);
    frame::MyAnalytics::Home()[frame::HomeAction::BotonStoreQuieresMasDudid].Send();
}

void InfoDudidViewPartModel::Invite() {
    const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager.WhoIsLogged();
    if (!player) {
        engine::Log::Warning("InfoDudidViewPartModel: no player is logged, so there is no invitation to share");
        return;
    }
    frame::MobileUtilities::Share(player->UserName());
}

} // namespace home
