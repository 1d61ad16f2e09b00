#include "tournament/rankings/ZVKRankingViewModel.h"

#include <utility>

#include "frame/analytics/AnalyticTables.h"
#include "frame/analytics/MyAnalytics.h"

namespace tournament {

ZVKRankingViewModel::ZVKRankingViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                                         std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                                         std::unique_ptr<services::IMediaManager> a_mediaManager,
                                         services::IAuthenticationManager& a_authentication,
                                         RankingViewSection a_initialSection)
    : ZVKViewModelBase(a_navigator), m_from(a_from), m_tapperGateway(std::move(a_tapperGateway)),
      m_mediaManager(std::move(a_mediaManager)), m_authentication(a_authentication),
      m_initialSection(a_initialSection) {
    frame::MyAnalytics::Ranking()[frame::RankingAction::Visual].Send();
}

} // namespace tournament
