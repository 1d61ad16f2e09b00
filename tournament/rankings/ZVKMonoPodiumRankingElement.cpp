/*
 * Fills one podium place from its row model and paints it in the row's style. Fill needs a
 * constructed model: it binds the row through the base class, writes the texts that the sections
 * share, lets the current section replace those that differ, then applies the style and asks for
 * the avatar. The style step comes back from the base class into ChangeStyle, which repaints only
 * when the style is a new one. Labels, images and parents are looked up at each use, and a missing
 * one is skipped.
 */
#include "tournament/rankings/ZVKMonoPodiumRankingElement.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/NumberText.h"
#include "home/widgets/AvatarUIComponent.h"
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

std::string Localized(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

} // namespace

// Blanks these five labels until the first Fill writes them; the captions m_infoGames and
// m_infoPrice keep their template text until then.
void ZVKMonoPodiumRankingElement::OnCreate() {
    for (const engine::Ref<engine::ui::Label>* label : {&m_position, &m_price, &m_name, &m_time, &m_info})
        SetText(*label, "");
}

void ZVKMonoPodiumRankingElement::Fill() {
    // The base class uses neither transform. Setting the anchor on each fill replaces a root that
    // the screen may have passed to InitView.
    InitView(nullptr, nullptr, m_publicProfileAnchorSetting.Get());
    BindRow();
    const RankingEntry& row = Model().Participation();
    SetText(m_name, row.UserName());
    SetText(m_info, frame::NumberText::Invariant(row.m_rightData));
    SetText(m_position, std::to_string(row.m_position));
    SetText(m_price, PrizeText::WithSymbol(row.m_prize));
    const RankingViewSection section = Model().ActualViewSection();
    if (section == RankingViewSection::Donations) {
        const std::string symbol = Localized("Prize_Symbol2");
        SetText(m_price, PrizeText::Amount(row.m_prize) + " " + symbol);
        ShowTap(m_moneySpr, m_parentTapSprDown);
        SetText(m_info, frame::NumberText::Invariant(row.m_rightData) + symbol);
        SetText(m_time, "");
        SetText(m_infoGames, Localized("Ranking_Active_Donated"));
        SetText(m_infoPrice, Localized("Ranking_Cell_InfoWinned"));
    } else {
        // m_rightData is read as the league number here, while in donations it is the money given,
        // so the section has to be known before the value means anything.
        const int league = static_cast<int>(row.m_rightData);
        ShowTap(LeagueTables::Entry(m_tapSpr, league), m_parentTapSprLeft);
        SetText(m_info, std::to_string(LeagueTables::Tickets(row.m_tickets, league)));
        SetText(m_infoGames, Localized("PopUp_Tickets_TitleTop"));
        SetText(m_infoPrice, Localized(section == RankingViewSection::Now ? "Ranking_Cell_InfoCanWinned"
                                                                          : "Ranking_Cell_InfoHaveWinned"));
    }
    // Follows BindRow, because ChangeStyle also colours the avatar's border and a style already
    // recorded is not painted again.
    ApplyRowStyle();
    RequestDownload();
}

void ZVKMonoPodiumRankingElement::ShowTap(const std::shared_ptr<engine::Sprite>& a_sprite,
                                          const engine::Ref<engine::SceneObject>& a_parent) {
    engine::ui::Image* tap = m_tap.Get();
    if (tap == nullptr) return;
    tap->SetSprite(a_sprite);
    if (engine::SceneObject* parent = a_parent.Get()) tap->Object().SetParent(parent, engine::WorldPositionStays::No);
    // Without a sprite there is no native size to take.
    if (a_sprite) tap->SetNativeSize();
}

void ZVKMonoPodiumRankingElement::ChangeStyle(RankingEntryStyle a_style) {
    // Checked before SetActualStyle, so a value past the enum's end throws without being recorded
    // as the current style.
    if (static_cast<int>(a_style) > static_cast<int>(RankingEntryStyle::OutOfRanking))
        throw std::out_of_range("ZVKMonoPodiumRankingElement: unknown style " +
                                std::to_string(static_cast<int>(a_style)));
    if (!SetActualStyle(a_style)) return;
    home::AvatarUIComponent* avatar = Avatar();
    switch (a_style) {
    case RankingEntryStyle::Other:
        if (engine::ui::Image* bg = m_bg.Get()) bg->SetMaterial(m_otherMat);
        if (avatar != nullptr) avatar->SetBorderColor(engine::Color::White());
        for (const engine::Ref<engine::ui::Label>* label : {&m_name, &m_info, &m_infoGames})
            SetColor(*label, m_otherColor);
        SetColor(m_time, m_otherColorWithOpacity);
        return;
    case RankingEntryStyle::Own:
        if (engine::ui::Image* bg = m_bg.Get()) bg->SetMaterial(m_ownMat);
        if (avatar != nullptr) avatar->SetBorderColor(m_owColor);
        for (const engine::Ref<engine::ui::Label>* label : {&m_name, &m_info, &m_infoGames, &m_time})
            SetColor(*label, m_owColor);
        return;
    // These two touch only the avatar's border; the material and label colours stay as they were.
    case RankingEntryStyle::None:
    case RankingEntryStyle::OutOfRanking:
        if (avatar != nullptr) avatar->SetBorderColor(engine::Color::White());
        return;
    }
}

} // namespace tournament
