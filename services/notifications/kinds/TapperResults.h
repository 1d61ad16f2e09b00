#pragma once

#include <string>

namespace backend {
class ITapperGateway;
}

namespace frame {
class INavigator;
}

namespace services {

// Asks the backend for the home state and opens the tournament's result screen when its results are
// waiting; a failed query is ignored. The answer only reaches the navigator, which lives as long as the
// app, so the notification that asked may be gone by then.
//
//   OpenResultsWhenWaiting(*m_tapperGateway, m_navigator, data.PendingTapperId());
void OpenResultsWhenWaiting(backend::ITapperGateway& a_tapperGateway, frame::INavigator& a_navigator,
                            std::string a_pendingTapperId);

} // namespace services
