/*
 * Fills the rankings footer once, when it first runs. The row's section and prize pick the text
 * keys, the labels take their texts from them, and the same row model then goes into a cell made
 * from the template. A label or template that is not set is skipped, and the rest still shows.
 */
#include "tournament/rankings/ZVKUserNotClassified.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"
#include "tournament/rankings/ZVKMonoRankingElement.h"
#include "tournament/results/PrizeText.h"

namespace tournament {
namespace {

// The views point at string literals, which live as long as the program, so copies of this struct
// stay valid.
struct FooterKeys {
    std::string_view m_prize;
    std::string_view m_comment;
};

FooterKeys KeysOf(RankingViewSection a_section, bool a_winning) {
    switch (a_section) {
    case RankingViewSection::LastGame:
        return a_winning ? FooterKeys{"Ranking_Footer_End_Winning_Prize", "Ranking_Footer_End_Winning_Comments"}
                         : FooterKeys{"", "Ranking_Footer_End_Losing_Comments"};
    case RankingViewSection::Now:
        return a_winning ? FooterKeys{"Ranking_Footer_Active_Winning_Prize", "Ranking_Footer_Active_Winning_Comments"}
                         : FooterKeys{"", "Ranking_Footer_Active_Losing_Comments"};
    case RankingViewSection::None:
    case RankingViewSection::Donations:
        break;
    }
    // OnFirstRun picks the keys before it touches a label, so this failure leaves the footer
    // unchanged.
    throw std::out_of_range("ZVKUserNotClassified: no footer for the section " +
                            std::to_string(static_cast<int>(a_section)));
}

} // namespace

void ZVKUserNotClassified::OnFirstRun() {
    const std::shared_ptr<ZVKRankingCellModel>& row = Model().RankingCellModel();
    const float prize = row->Participation().m_prize;
    // A prize of exactly 0 counts as losing: the prize label is hidden and its key is never looked
    // up.
    const bool winning = prize > 0.0f;
    const FooterKeys keys = KeysOf(row->ActualViewSection(), winning);
    using frame::ZVKLocalizationService;
    // The answer names no place for a player outside the list: the line would only read -1.
    if (engine::ui::Label* position = m_txtFooterPosition.Get()) position->Object().SetActive(false);
    if (engine::ui::Label* comment = m_txtFooterCommentary.Get())
        comment->SetText(ZVKLocalizationService::GetTextByKey(keys.m_comment));
    if (engine::ui::Label* prizeText = m_txtFooterPrize.Get()) {
        prizeText->Object().SetActive(winning);
        if (winning)
            prizeText->SetText(frame::StringExtensions::Replace(ZVKLocalizationService::GetTextByKey(keys.m_prize),
                                                                "[n]", PrizeText::Amount(prize)));
    }
    if (!m_elementRewardedTemplate) return;
    auto* cell = engine::Instantiate(m_elementRewardedTemplate, m_root.Get()).GetComponent<ZVKMonoRankingElement>();
    if (cell == nullptr) return;
    // Kept so that Row() can hand out the cell; it stays empty when the template is not set or
    // carries no ranking element.
    m_row = *cell;
    cell->InitView(nullptr, nullptr, Model().PopupPanel());
    cell->Construct(row);
    cell->Show();
    cell->Fill();
}

} // namespace tournament
