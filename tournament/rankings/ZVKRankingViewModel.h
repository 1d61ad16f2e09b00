#pragma once

#include <memory>

#include "backend/gateways/ITapperGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tournament/rankings/RankingViewSection.h"

namespace tournament {

// Reports the ranking visit ("Ranking", "VisualiRanking") as it is built.
class ZVKRankingViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKRankingViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                        std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                        std::unique_ptr<services::IMediaManager> a_mediaManager,
                        services::IAuthenticationManager& a_authentication, RankingViewSection a_initialSection);

    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }
    [[nodiscard]] RankingViewSection InitialSection() const noexcept { return m_initialSection; }
    [[nodiscard]] RankingViewSection ShownSection() const noexcept { return m_shownSection; }

private:
    frame::NavigateFrom m_from;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    services::IAuthenticationManager& m_authentication;
    RankingViewSection m_initialSection;
    RankingViewSection m_shownSection{RankingViewSection::None};
};

} // namespace tournament
