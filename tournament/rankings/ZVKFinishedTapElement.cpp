/*
 * Shows one tournament of the player's history: finish time, number of players, prize and a
 * coloured status. SetBindings reads all of it from the model, leaves the status to ShowStatus and
 * then binds the click. Label texts are set once per call and don't follow later changes of the
 * model.
 */
#include "tournament/rankings/ZVKFinishedTapElement.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Delegate.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/navigation/INavigator.h"
#include "frame/utils/DateStringRepresentation.h"
#include "frame/utils/StringExtensions.h"

namespace tournament {

void ZVKFinishedTapElementModel::GoToRanking() const {
    m_navigator.Ranking(frame::NavigateFrom::Home);
}

void ZVKFinishedTapElement::SetBindings() {
    const ZVKFinishedTapModel& tournament = Model().Tournament();
    if (engine::ui::Label* time = m_timeTx.Get())
        time->SetText(frame::DateStringRepresentation::DateNormalToString(tournament.m_finishedAt));
    if (engine::ui::Label* players = m_playersNumberTx.Get())
        players->SetText(std::to_string(tournament.m_playersNumber));
    // The localised text carries a "*" where the amount goes, and the euro sign is added after the
    // whole text: "Prize *" with 50 would give "Prize 50€".
    if (engine::ui::Label* price = m_priceNameTx.Get())
        price->SetText(frame::StringExtensions::Replace(
                           frame::ZVKLocalizationService::GetTextByKey(std::string_view{"HistoricGame_Price"}), "*",
                           std::to_string(tournament.m_prize)) +
                       "€");
    ShowStatus(tournament);
    if (engine::ui::Button* click = m_clickButton.Get())
        click->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKFinishedTapElement::OnClick>(*this));
}

void ZVKFinishedTapElement::ShowStatus(const ZVKFinishedTapModel& a_tournament) {
    std::string_view key;
    engine::Color color;
    // A running tournament takes precedence: its player status is not looked at, so even an
    // unknown one does not throw here.
    if (a_tournament.m_isActive) {
        key = "HistoricGame_StatusInCurse";
        color = m_inCurseColor;
    } else {
        switch (a_tournament.m_playerStatus) {
        case TapperPlayerStatus::NotPlayed:
            key = "HistoricGame_StatusNotPlayed";
            color = m_notPlayedColor;
            break;
        case TapperPlayerStatus::Played:
            key = "HistoricGame_StatusPlayed";
            color = m_playedColor;
            break;
        case TapperPlayerStatus::Won:
            key = "HistoricGame_StatusWinned";
            color = m_wonColor;
            break;
        default:
            // Thrown before the label is looked up, so an unknown status fails even in a template
            // without that label. SetBindings has not bound the click by then.
            throw std::out_of_range("ZVKFinishedTapElement: unknown player status " +
                                    std::to_string(static_cast<int>(a_tournament.m_playerStatus)));
        }
    }
    // Text and colour were chosen as a pair above and are applied together.
    if (engine::ui::Label* status = m_positionInRankingTx.Get()) {
        status->SetText(frame::ZVKLocalizationService::GetTextByKey(key));
        status->SetColor(color);
    }
}

} // namespace tournament
