#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "backend/dto/tapper/ConscienceRankingDTO.h"
#include "backend/dto/tapper/RankingDTO.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tournament/rankings/RankingViewSection.h"
#include "tournament/rankings/ZVKRankingCellModel.h"

namespace backend {
class ITapperGateway;
class ZVKException;
} // namespace backend

namespace services {
class IAuthenticationManager;
class IMediaManager;
} // namespace services

namespace tournament {

// The rankings ("Ranking"): the running tournament (Now), the last finished one (LastGame) and the
// all-time donations (Donations), one at a time. Each section's answer stays in its cache, so that going
// back to it shows it again without a request; a refresh marks Now and LastGame stale.
//
//   auto model = std::make_unique<ZVKRankingViewModel>(NavigateFrom::Home, navigator, gateway, media,
//                                                      session, RankingViewSection::Now);
//   model->SetOnRankingObtained([&](const auto& a_rows, int a_header) { Show(a_rows, a_header); });
//   model->ChangeView(RankingViewSection::Now);
//
// One section change runs at a time; a change asked for meanwhile is dropped. Every failure ends the
// change and empties the list, except that Now without a running tournament moves on to LastGame.
// Answers that arrive after the model is gone are dropped. Main thread only; owned by its view.
class ZVKRankingViewModel final : public frame::ZVKViewModelBase {
public:
    // The cache of one section's last answer.
    template <typename T> struct StoredDTO {
        T m_dto{};
        bool m_mustUpdate{true};
    };

    using Rows = std::vector<std::shared_ptr<ZVKRankingCellModel>>;
    using RankingObtained = std::function<void(const Rows&, int)>;
    using NotInMainRanking = std::function<void(const std::shared_ptr<ZVKRankingCellModel>&)>;
    using Notice = std::function<void()>;

    ZVKRankingViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                        std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                        std::unique_ptr<services::IMediaManager> a_mediaManager,
                        services::IAuthenticationManager& a_authentication, RankingViewSection a_initialSection);
    ~ZVKRankingViewModel() override;

    // What the view follows
    [[nodiscard]] frame::ZVKReactiveProperty<RankingViewSection>& ActualView() noexcept { return m_actualView; }
    [[nodiscard]] bool ChangingActualRanking() const noexcept { return m_changingActualRanking; }
    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_navigateFrom; }
    [[nodiscard]] RankingViewSection InitialSection() const noexcept { return m_initialViewSection; }
    void SetOnRankingObtained(RankingObtained a_handler) { m_onRankingObtained = std::move(a_handler); }
    void SetOnNotInMainRanking(NotInMainRanking a_handler) { m_onNotInMainRanking = std::move(a_handler); }
    void SetCleanBottom(Notice a_handler) { m_cleanBottom = std::move(a_handler); }
    void SetOnNoActiveTapper(Notice a_handler) { m_onNoActiveTapper = std::move(a_handler); }

    // Sections
    void ChangeView(RankingViewSection a_section);
    // Marks Now and LastGame stale and shows the current section again.
    void RefreshViews();
    void ReactToActivatedTapperArrival() { RefreshViews(); }
    void ReactToFinishedTapperArrival() { RefreshViews(); }

    // Undefined stays; any other origin leads home.
    void Back();

private:
    template <typename T, typename Fetch, typename Show>
    void GetAndShowDTO(Fetch a_fetch, StoredDTO<T>& a_cache, Show a_show);
    void OnRankingReceived(const backend::RankingDTO& a_ranking);
    void OnConscienceRankingReceived(const backend::ConscienceRankingDTO& a_ranking);
    void GetActiveRankingError(const backend::ZVKException& a_error);
    void OnErrorRanking(const std::string& a_error);
    void EmptyTheList();
    void CreateNotClasifiedModel(const backend::RankingDTO& a_ranking);
    [[nodiscard]] std::shared_ptr<ZVKRankingCellModel>
    CellModel(RankingEntry a_entry, ZVKRankingCellModel::IsStatic a_isStatic, RankingEntryStyle a_style) const;
    [[nodiscard]] std::string LoggedPlayerId() const;

    frame::NavigateFrom m_navigateFrom;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    services::IAuthenticationManager& m_authenticationManager;
    RankingViewSection m_initialViewSection;
    frame::ZVKReactiveProperty<RankingViewSection> m_actualView{RankingViewSection::None};
    bool m_changingActualRanking{};
    StoredDTO<backend::RankingDTO> m_actualGameStoredDTO{};
    StoredDTO<backend::RankingDTO> m_lastGameStoredDTO{};
    StoredDTO<backend::ConscienceRankingDTO> m_conscienceRankingStoredDTO{};
    RankingObtained m_onRankingObtained{};
    NotInMainRanking m_onNotInMainRanking{};
    Notice m_cleanBottom{};
    Notice m_onNoActiveTapper{};
};

} // namespace tournament
