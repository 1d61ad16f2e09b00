/*
 * Opens a result screen only after the backend confirms that results are waiting.
 */
#include "services/notifications/kinds/TapperResults.h"

#include <utility>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ZVKGameState.h"
#include "backend/gateways/ITapperGateway.h"
#include "frame/navigation/INavigator.h"

namespace services {

void OpenResultsWhenWaiting(backend::ITapperGateway& a_tapperGateway, frame::INavigator& a_navigator,
                            std::string a_pendingTapperId) {
    // The callback owns the tournament id, moved into it, and holds the navigator by reference, so
    // it needs nothing from the caller's stack when the answer comes.
    a_tapperGateway.GetCurrentTapperAndNextProgrammed(
        [&a_navigator, tapperId = std::move(a_pendingTapperId)](const backend::HomeViewDTO& a_home) {
            if (a_home.Status() == home::ZVKGameState::WaitingResults) a_navigator.ResultGame(tapperId);
        },
        [](const std::string&) {});
}

} // namespace services
