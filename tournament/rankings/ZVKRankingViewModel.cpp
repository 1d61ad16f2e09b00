/*
 * Chooses which ranking is shown, fetches or reuses its data and turns it into row models for the
 * view. ChangeView is the entry: it takes the m_changingActualRanking flag, publishes the section
 * and goes through GetAndShowDTO, which shows the cached answer or asks the gateway. The receiving
 * and error handlers release the flag, so one change runs at a time. Results leave through the
 * callbacks the view has set, in a fixed order: footer removed, new footer if due, then the rows.
 */
#include "tournament/rankings/ZVKRankingViewModel.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/errors/ZVKError.h"
#include "backend/errors/ZVKException.h"
#include "backend/gateways/ITapperGateway.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/analytics/AnalyticTables.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"

namespace tournament {
namespace {

// Notices are optional: one that was not set is skipped.
void Raise(const std::function<void()>& a_notice) {
    if (a_notice) a_notice();
}

} // namespace

ZVKRankingViewModel::ZVKRankingViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                                         std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                                         std::unique_ptr<services::IMediaManager> a_mediaManager,
                                         services::IAuthenticationManager& a_authentication,
                                         RankingViewSection a_initialSection)
    : ZVKViewModelBase(a_navigator), m_navigateFrom(a_from), m_tapperGateway(std::move(a_tapperGateway)),
      m_mediaManager(std::move(a_mediaManager)), m_authenticationManager(a_authentication),
      m_initialViewSection(a_initialSection) {
    // Sent on construction, so one event goes out for each model built, not for each section
    // viewed.
    frame::MyAnalytics::Ranking()[frame::RankingAction::Visual].Send();
}

ZVKRankingViewModel::~ZVKRankingViewModel() = default;

// Requests made while another change is running are dropped, not queued. Choosing the current
// section again does nothing unless it is Now or LastGame and its cache is marked stale, which is
// how RefreshViews reloads the shown ranking.
void ZVKRankingViewModel::ChangeView(RankingViewSection a_section) {
    if (m_changingActualRanking) return;
    if (a_section == m_actualView.Value()) {
        const bool staleNow = a_section == RankingViewSection::Now && m_actualGameStoredDTO.m_mustUpdate;
        const bool staleLast = a_section == RankingViewSection::LastGame && m_lastGameStoredDTO.m_mustUpdate;
        if (!staleNow && !staleLast) return;
    }
    // Set before the section is published, so a listener that calls ChangeView in response is
    // turned away.
    m_changingActualRanking = true;
    // Has to precede the fetch: CellModel stamps the rows with this value, and a cached answer
    // builds its rows immediately.
    m_actualView.SetValue(a_section);
    using Self = ZVKRankingViewModel;
    switch (a_section) {
    case RankingViewSection::None:
        return;
    case RankingViewSection::Now:
        GetAndShowDTO<backend::RankingDTO>(
            [this](auto a_success) {
                m_tapperGateway->GetActiveTapperRanking(
                    std::move(a_success),
                    engine::BindToLifetime(GetLifetime(), [this](const backend::ZVKException& a_error) {
                        GetActiveRankingError(a_error);
                    }));
            },
            m_actualGameStoredDTO, &Self::OnRankingReceived);
        return;
    case RankingViewSection::LastGame:
        GetAndShowDTO<backend::RankingDTO>(
            [this](auto a_success) {
                m_tapperGateway->GetLastTapperRanking(
                    std::move(a_success), engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
                        OnErrorRanking(a_error);
                    }));
            },
            m_lastGameStoredDTO, &Self::OnRankingReceived);
        return;
    case RankingViewSection::Donations:
        GetAndShowDTO<backend::ConscienceRankingDTO>(
            [this](auto a_success) {
                m_tapperGateway->GetConscienceRanking(
                    std::move(a_success), engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
                        OnErrorRanking(a_error);
                    }));
            },
            m_conscienceRankingStoredDTO, &Self::OnConscienceRankingReceived);
        return;
    }
    throw std::out_of_range("ZVKRankingViewModel::ChangeView: unknown section " +
                            std::to_string(static_cast<int>(a_section)));
}

// Shows a cached answer synchronously, or fetches one, stores it and shows it. A failed fetch
// never reaches the success callback, so the cache stays stale and a later change to that section
// asks again.
template <typename T, typename Fetch, typename Show>
void ZVKRankingViewModel::GetAndShowDTO(Fetch a_fetch, StoredDTO<T>& a_cache, Show a_show) {
    if (!a_cache.m_mustUpdate) {
        (this->*a_show)(a_cache.m_dto);
        return;
    }
    // The cache is captured by reference; it is a member of this model, and the lifetime binding
    // keeps a late answer from writing to it after the model is gone.
    a_fetch(engine::BindToLifetime(GetLifetime(), [this, &a_cache, a_show](const T& a_answer) {
        a_cache.m_dto = a_answer;
        a_cache.m_mustUpdate = false;
        (this->*a_show)(a_cache.m_dto);
    }));
}

// Marks both tournament rankings stale but reloads only the one on screen; the other is fetched
// when it is next chosen. The donations cache is left as it is, so with Donations showing, the
// call to ChangeView returns early.
void ZVKRankingViewModel::RefreshViews() {
    m_actualGameStoredDTO.m_mustUpdate = true;
    m_lastGameStoredDTO.m_mustUpdate = true;
    ChangeView(m_actualView.Value());
}

// With an Undefined origin this does nothing and the screen stays.
void ZVKRankingViewModel::Back() {
    // Every screen that opens the rankings comes back home from them.
    if (m_navigateFrom == frame::NavigateFrom::Undefined) return;
    Navigator().Home(frame::NavigateFrom::Ranking);
}

std::string ZVKRankingViewModel::LoggedPlayerId() const {
    const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager.WhoIsLogged();
    return player ? player->PlayerId() : std::string();
}

// The row keeps references to the services. The media manager is owned by this model, so a row
// must not start downloads after the model is gone.
std::shared_ptr<ZVKRankingCellModel> ZVKRankingViewModel::CellModel(RankingEntry a_entry,
                                                                    ZVKRankingCellModel::IsStatic a_isStatic,
                                                                    RankingEntryStyle a_style) const {
    return std::make_shared<ZVKRankingCellModel>(std::move(a_entry), Navigator(), *m_mediaManager,
                                                 m_authenticationManager, a_isStatic, a_style, m_actualView.Value());
}

// Handles both Now and LastGame, whether cached or freshly fetched. The flag is released first, so
// a handler called from here may already change the section.
void ZVKRankingViewModel::OnRankingReceived(const backend::RankingDTO& a_ranking) {
    m_changingActualRanking = false;
    Raise(m_cleanBottom);
    const std::string me = LoggedPlayerId();
    Rows rows;
    rows.reserve(a_ranking.Participations().size());
    bool listed = false;
    for (const backend::ParticipationDTO& row : a_ranking.Participations()) {
        const backend::Tapper_playerDTO& player = row.Player();
        RankingEntry entry(player.UserName(), player.IsUpToDateTermsOfService(), player.PlayerId() == me,
                           player.UploadIdThumb(), player.UploadIdMain());
        entry.m_rightData = static_cast<float>(row.League());
        // Places follow the order of the answer: the entry is not in rows yet, so the first gets 0
        // + 1 = 1.
        entry.m_position = static_cast<int>(rows.size()) + 1;
        entry.m_tickets = row.TicketsNumber();
        entry.m_playerId = player.PlayerId();
        entry.m_prize = row.Prize();
        // Whether the player is listed comes from the answer's own mark, while the own look of a
        // row comes from comparing player ids.
        listed = listed || row.ItsMe();
        rows.push_back(CellModel(std::move(entry), ZVKRankingCellModel::IsStatic::No, RankingEntryStyle::None));
    }
    // The footer needs both conditions: the player is not among the rows and has a prize. An
    // unlisted player without a prize gets none.
    if (!listed && a_ranking.PlayerParticipation().Prize() != 0.0f) CreateNotClasifiedModel(a_ranking);
    // The league of the first row serves as header for the whole list. If it converts to 2, the
    // view looks up the key ending in Ligue03. An empty list gives -1, which also keeps front()
    // from being called on it.
    const int header = rows.empty() ? -1 : static_cast<int>(a_ranking.Participations().front().League());
    if (m_onRankingObtained) m_onRankingObtained(rows, header);
}

// Here m_rightData carries the money donated, where the tournament rankings put the league, so
// readers must check the row's section first. This ranking has no footer and no league header, but
// the footer of the previous section is still removed.
void ZVKRankingViewModel::OnConscienceRankingReceived(const backend::ConscienceRankingDTO& a_ranking) {
    m_changingActualRanking = false;
    Raise(m_cleanBottom);
    const std::string me = LoggedPlayerId();
    Rows rows;
    rows.reserve(a_ranking.Players().size());
    for (const backend::ConscienceRankingItemDTO& player : a_ranking.Players()) {
        RankingEntry entry(player.UserName(), player.IsUpToDateTermsOfService(), player.PlayerId() == me,
                           player.UploadIdThumb(), player.UploadIdMain());
        entry.m_position = static_cast<int>(rows.size()) + 1;
        entry.m_playerId = player.PlayerId();
        entry.m_prize = player.MoneyWon();
        entry.m_rightData = player.MoneyDonated();
        rows.push_back(CellModel(std::move(entry), ZVKRankingCellModel::IsStatic::No, RankingEntryStyle::None));
    }
    if (m_onRankingObtained) m_onRankingObtained(rows, -1);
}

// The own participation is known to be the logged player's, so the own mark is set without
// comparing ids. No place is assigned, since the player is not in the list.
void ZVKRankingViewModel::CreateNotClasifiedModel(const backend::RankingDTO& a_ranking) {
    if (!m_onNotInMainRanking) return;
    const backend::ParticipationDTO& own = a_ranking.PlayerParticipation();
    const backend::Tapper_playerDTO& player = own.Player();
    RankingEntry entry(player.UserName(), true, true, player.UploadIdThumb(), player.UploadIdMain());
    entry.m_playerId = player.PlayerId();
    entry.m_prize = own.Prize();
    entry.m_rightData = static_cast<float>(own.League());
    entry.m_tickets = own.TicketsNumber();
    m_onNotInMainRanking(
        CellModel(std::move(entry), ZVKRankingCellModel::IsStatic::Yes, RankingEntryStyle::OutOfRanking));
}

// Without a running tournament the screen falls back to the last one; other errors are logged and
// leave an empty list.
void ZVKRankingViewModel::GetActiveRankingError(const backend::ZVKException& a_error) {
    m_changingActualRanking = false;
    EmptyTheList();
    if (a_error.EnumError() == backend::ZVKError::NoActiveTapper) {
        // Works only because the flag was released above, otherwise ChangeView would return at
        // once. Emptying the list beforehand matters too: done afterwards, it would wipe a cached
        // last ranking just shown.
        ChangeView(RankingViewSection::LastGame);
        return;
    }
    engine::Log::Error("ZVKRankingViewModel: the running tournament's ranking failed: " + a_error.Code());
}

// Shared by LastGame and Donations, with no fallback section: the flag is released and the list
// emptied.
void ZVKRankingViewModel::OnErrorRanking(const std::string& a_error) {
    engine::Log::Message(a_error);
    m_changingActualRanking = false;
    EmptyTheList();
}

void ZVKRankingViewModel::EmptyTheList() {
    Raise(m_onNoActiveTapper);
}

} // namespace tournament
