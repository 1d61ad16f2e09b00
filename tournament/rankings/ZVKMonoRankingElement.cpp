/*
 * Fills one list row from its model and looks after it while it moves. Fill records the template
 * look, takes the band limits and the starting height, binds the row, writes the texts, and then
 * settles the style, which the won text and the won panel both depend on. CheckHeight is the
 * moving part: it compares the row's height with the last one seen, reapplies the panel when a
 * limit was crossed, and starts a download that has not begun. Static rows skip the band and never
 * show the won panel.
 */
#include "tournament/rankings/ZVKMonoRankingElement.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/DateStringRepresentation.h"
#include "frame/utils/NumberText.h"
#include "frame/utils/StringExtensions.h"
#include "tournament/results/LeagueTables.h"
#include "tournament/results/PrizeText.h"

namespace tournament {
namespace {

void SetText(const engine::Ref<engine::ui::Label>& a_label, const std::string& a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(a_text);
}

void SetColor(const engine::Ref<engine::ui::Label>& a_label, engine::Color a_color) {
    if (engine::ui::Label* label = a_label.Get()) label->SetColor(a_color);
}

// White stands in for a missing label; SetColor skips a missing label too, so the value does no
// more than fill the record.
engine::Color ColorOf(const engine::Ref<engine::ui::Label>& a_label) {
    const engine::ui::Label* label = a_label.Get();
    return label != nullptr ? label->GetColor() : engine::Color::White();
}

// The key of the won text by section.
std::string_view WonTextKey(RankingViewSection a_section) {
    switch (a_section) {
    case RankingViewSection::Now:
        return "Ranking_PrizeBar_Actual";
    case RankingViewSection::LastGame:
        return "Ranking_PrizeBar_End";
    case RankingViewSection::Donations:
        return "Ranking_PrizeBar_Alltime";
    case RankingViewSection::None:
        break;
    }
    // None and values outside the enum end here. ShowWonText returns before asking for a key when
    // a section other than Now has no prize, so None with a prize of 0 does not throw.
    throw std::out_of_range("ZVKMonoRankingElement: no won text for the section " +
                            std::to_string(static_cast<int>(a_section)));
}

} // namespace

void ZVKMonoRankingElement::InitView(engine::Transform* a_top, engine::Transform* a_bottom,
                                     engine::SceneObject* a_publicProfileRoot) {
    ZVKMonoRankingCellBase::InitView(a_top, a_bottom, a_publicProfileRoot);
    // Only the transforms are kept. Their heights are read at each fill, so a band that has moved
    // since is picked up.
    m_top = a_top;
    m_bottom = a_bottom;
}

void ZVKMonoRankingElement::Fill() {
    RememberDefaults();
    m_staticElement = Model().IsStaticRow();
    if (!m_staticElement) {
        if (const engine::Transform* top = m_top.Get()) m_topLimit = top->Position().y;
        if (const engine::Transform* bottom = m_bottom.Get()) m_bottomLimit = bottom->Position().y;
        // Starts the comparison at the row's present place, so that the first CheckHeight does not
        // take the distance from an earlier position for a crossing.
        m_lastY = CurrentHeight();
    }
    BindRow();

    const RankingEntry& row = Model().Participation();
    SetText(m_name, row.UserName());
    const std::int64_t extra = Model().TapTimeDelta();
    // The empty text clears the extra time that an earlier row may have left in this cell.
    SetText(m_plusTime, extra != 0 ? "+ " + frame::DateStringRepresentation::ToMins(extra) : std::string());
    SetText(m_taps, frame::NumberText::Invariant(row.m_rightData));
    SetText(m_position, std::to_string(row.m_position));
    ShowSection();
    ApplyRowStyle();
    // This step and the next read the actual style, so they must follow ApplyRowStyle.
    ShowWonText();
    ApplyWonPanel();
    RequestDownload();
}

void ZVKMonoRankingElement::RememberDefaults() {
    // Taken once, before the first fill applies a style. A later fill may find the own-row colours
    // on the labels and would record them as the defaults.
    if (m_defaults) return;
    DefaultLook look;
    if (const engine::ui::Image* background = m_background.Get()) look.m_background = background->GetMaterial();
    look.m_name = ColorOf(m_name);
    look.m_tapTime = ColorOf(m_tapTime);
    look.m_taps = ColorOf(m_taps);
    look.m_plusTime = ColorOf(m_plusTime);
    m_defaults = look;
}

void ZVKMonoRankingElement::ShowSection() {
    const RankingEntry& row = Model().Participation();
    engine::ui::Image* tap = m_tap.Get();
    if (Model().ActualViewSection() == RankingViewSection::Donations) {
        SetText(m_infoGames, frame::ZVKLocalizationService::GetTextByKey(std::string_view{"Ranking_Active_Donated"}));
        if (tap != nullptr) tap->SetSprite(m_moneySpr);
        SetText(m_taps, frame::NumberText::Invariant(row.m_rightData) + "€");
        return;
    }
    // Outside donations m_rightData is the league number, which picks both the ticket sprite and
    // the ticket count.
    const int league = static_cast<int>(row.m_rightData);
    SetText(m_infoGames, frame::ZVKLocalizationService::GetTextByKey(std::string_view{"PopUp_Tickets_TitleTop"}));
    if (tap != nullptr) tap->SetSprite(LeagueTables::Entry(m_tapSpr, league));
    SetText(m_taps, std::to_string(LeagueTables::Tickets(row.m_tickets, league)));
}

void ZVKMonoRankingElement::ShowWonText() {
    const float prize = Model().Participation().m_prize;
    const RankingViewSection section = Model().ActualViewSection();
    // With a prize of 0, Now still writes its text while the other sections return here and leave
    // the label's earlier text. DoShowPanel is false for a row out of ranking or without a prize,
    // so the panel is hidden in these cases.
    if (ActualStyle() == RankingEntryStyle::OutOfRanking || (prize <= 0.0f && section != RankingViewSection::Now))
        return;
    SetText(m_wonText,
            frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey(WonTextKey(section)), "[n]",
                                             PrizeText::Amount(prize)));
}

bool ZVKMonoRankingElement::DoShowPanel() const {
    return !m_staticElement && Model().Participation().m_prize > 0.0f &&
           ActualStyle() != RankingEntryStyle::OutOfRanking;
}

void ZVKMonoRankingElement::ApplyWonPanel() {
    const bool show = DoShowPanel();
    // The minimum height changes together with the panel, so the row makes room when it shows and
    // gives the room back when it hides.
    if (engine::ui::LayoutElement* layout = m_mainLayoutElement.Get())
        layout->SetMinHeight(show ? WON_HEIGHT : PLAIN_HEIGHT);
    if (engine::SceneObject* panel = m_wonPanel.Get(); panel != nullptr && panel->ActiveSelf() != show)
        panel->SetActive(show);
}

float ZVKMonoRankingElement::CurrentHeight() const {
    return GetTransform().Position().y;
}

void ZVKMonoRankingElement::CheckHeight(engine::Vector2) {
    if (m_staticElement || !HasModel()) return;
    const float height = CurrentHeight();
    // A limit is crossed when the last and the present height lie on different sides of it, and a
    // height equal to the limit counts as above. With a limit of 100, going from 90 to 110 crosses
    // it, and so does 90 to 100, but 110 to 130 does not.
    const auto crossed = [this, height](float a_limit) { return (m_lastY < a_limit) != (height < a_limit); };
    if (crossed(m_topLimit) || crossed(m_bottomLimit)) ApplyWonPanel();
    // Stored after both tests, which need the height of the previous call.
    m_lastY = height;
    const engine::SceneObject* content = m_content.Get();
    // Fill already leaves Idle, so this serves a cell that has a model but was not filled yet.
    // RequestDownload changes the state, so further scrolling does not ask again.
    if (content != nullptr && content->ActiveInHierarchy() && GetState() == State::Idle) RequestDownload();
}

void ZVKMonoRankingElement::ChangeStyle(RankingEntryStyle a_style) {
    if (!SetActualStyle(a_style)) return;
    switch (a_style) {
    case RankingEntryStyle::None:
        return;
    case RankingEntryStyle::Own:
        if (engine::ui::Image* background = m_background.Get()) background->SetMaterial(m_itsMeMaterial);
        for (const engine::Ref<engine::ui::Label>* label : {&m_name, &m_tapTime, &m_taps, &m_infoGames})
            SetColor(*label, m_itsMeFontColor);
        SetColor(m_plusTime, engine::Color::White());
        return;
    case RankingEntryStyle::OutOfRanking:
        // Hides the place number, then goes on to take the same look as Other.
        if (engine::SceneObject* place = m_positionContainer.Get()) place->SetActive(false);
        [[fallthrough]];
    case RankingEntryStyle::Other:
        // Before the first Fill no template look is recorded, so there is nothing to go back to.
        if (!m_defaults) return;
        if (engine::ui::Image* background = m_background.Get()) background->SetMaterial(m_defaults->m_background);
        SetColor(m_name, m_defaults->m_name);
        SetColor(m_tapTime, m_defaults->m_tapTime);
        SetColor(m_taps, m_defaults->m_taps);
        SetColor(m_plusTime, m_defaults->m_plusTime);
        return;
    }
    // Every named style has returned above, so only a value outside the enum gets here.
    throw std::out_of_range("ZVKMonoRankingElement: unknown style " + std::to_string(static_cast<int>(a_style)));
}

} // namespace tournament
