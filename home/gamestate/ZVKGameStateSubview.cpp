/*
 * Fills the exchangeable subviews and the shared header from one home state. Show activates the
 * parent, lets the concrete subview write its texts and start its countdown, and then has it write
 * the header. From then on the frame step of a timed subview hands its label to CountDown, which
 * calls OnTimeOut when the countdown reports its end.
 */
#include "home/gamestate/ZVKGameStateSubview.h"

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"
#include "home/gamestate/ZVKGameStateHeader.h"

namespace home {
namespace {

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

void Write(const engine::Ref<engine::ui::Label>& a_label, const std::string& a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(a_text);
}

} // namespace

// Calling it again on a visible subview skips the activation but rewrites everything, and restarts
// the countdown of a timed one from the new state.
void ZVKGameStateSubview::Show(const backend::HomeViewDTO& a_dto, ZVKGameStateHeader& a_header) {
    if (engine::SceneObject* parent = m_parent.Get(); parent != nullptr && !parent->ActiveSelf())
        parent->SetActive(true);
    SubviewSpecificShow(a_dto);
    SubviewSpecificHeader(a_header, a_dto);
}

void ZVKGameStateSubview::Hide() {
    if (engine::SceneObject* parent = m_parent.Get(); parent != nullptr && parent->ActiveSelf())
        parent->SetActive(false);
}

// ---- Timed subviews

void ZVKGameStateTimedSubview::StartCountdown(std::int64_t a_milliseconds, std::string a_big, std::string a_small) {
    // The start is stamped with the same unscaled clock that CountDown reads, so the two times are
    // comparable and a changed time scale does not stretch the wait.
    m_countdown.Start(a_milliseconds, std::move(a_big), std::move(a_small), engine::Time::UnscaledTime());
}

void ZVKGameStateTimedSubview::StartCountdown(std::int64_t a_milliseconds) {
    StartCountdown(a_milliseconds, Text("Home_Subview_BigTime"), Text("Home_Subview_SmallTime"));
}

void ZVKGameStateTimedSubview::CountDown(engine::ui::Label* a_field, std::optional<std::string_view> a_prefix) {
    // The countdown is stepped first, so the label is updated whether or not a handler is set;
    // calling an empty std::function would throw.
    if (m_countdown.CountDown(a_field, a_prefix, engine::Time::UnscaledTime()) && OnTimeOut) OnTimeOut();
}

// ---- The subviews

void ZVKWelcomeSubview::SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO&) {
    a_header.WriteWelcome();
}

void ZVKHomeReadyToPlaySubView::SubviewSpecificShow(const backend::HomeViewDTO& a_dto) {
    StartCountdown(a_dto.CurrentTapper().CountdownToFinish());
}

void ZVKHomeReadyToPlaySubView::SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO& a_dto) {
    a_header.WriteCurrentlyGiving(a_dto.CurrentTapper().Prize());
}

void ZVKHomePlayedSubview::SubviewSpecificShow(const backend::HomeViewDTO& a_dto) {
    StartCountdown(a_dto.CurrentTapper().CountdownToFinish());
}

void ZVKHomePlayedSubview::SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO& a_dto) {
    a_header.WriteCurrentlyGiving(a_dto.CurrentTapper().Prize());
}

// Show does not call this, since the place is not taken from the home state here; the owner has to
// pass it in separately.
void ZVKHomePlayedSubview::SetText(int a_position) {
    Write(m_infoTx, Text("Home_Played_BottomTime"));
    if (a_position == 1)
        Write(m_positionTx, Text("Home_Played_BottomPositionFirst"));
    else if (a_position == 2)
        Write(m_positionTx, Text("Home_Played_BottomPositionSecond"));
    else
        Write(m_positionTx, frame::StringExtensions::Replace(Text("Home_Played_BottomPositionInRanking"), "*",
                                                             std::to_string(a_position)));
}

// Counts down to the release of the next tournament, not to the finish of the current one as the
// two active subviews do. A next prize of 500 goes into the localised sentence as "500€", built
// the same way as the header's money text.
void ZVKHomeInactivePreparedSubview::SubviewSpecificShow(const backend::HomeViewDTO& a_dto) {
    const backend::NextProgrammedTapperDTO& next = a_dto.NextProgrammedTapper();
    StartCountdown(next.CountdownToRelease());
    Write(m_nextGameText,
          frame::StringExtensions::Replace(Text("Home_Inactive_PreparedText"), TournamentCountdown::FIRST_PLACEHOLDER,
                                           std::to_string(next.Prize()) + std::string(ZVKGameStateHeader::CURRENCY)));
}

void ZVKHomeInactivePreparedSubview::SubviewSpecificHeader(ZVKGameStateHeader& a_header,
                                                           const backend::HomeViewDTO& a_dto) {
    // A prize equal to NO_PRIZE makes the header show its next marker instead of an amount.
    a_header.WriteGivingFuture(a_dto.NextProgrammedTapper().Prize());
}

void ZVKHomeInactiveUnpreparedSubview::SubviewSpecificHeader(ZVKGameStateHeader& a_header,
                                                             const backend::HomeViewDTO&) {
    // Without an announced tournament the state is not consulted at all; the constant alone
    // selects the next marker.
    a_header.WriteGivingFuture(ZVKGameStateHeader::NO_PRIZE);
}

} // namespace home
