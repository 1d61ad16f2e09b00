/*
 * Writes the header in one of three forms: a prize being given now, a future prize that may be
 * unannounced, and a welcome. Each of the three public writers sets the sub-header's key, chooses
 * through ChangeFields which of the two labels shows, and marks the header as written, which turns
 * a later InitialValues into a no-op. References that resolve to nothing are skipped one by one,
 * so the remaining labels are still written.
 */
#include "home/gamestate/ZVKGameStateHeader.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/ReferenceRecordKind.h"

namespace home {
namespace {

void ShowWhen(const engine::Ref<engine::ui::Label>& a_label, bool a_shown) {
    engine::ui::Label* label = a_label.Get();
    // Activity is switched only on a real difference, so rewriting the same form does not activate
    // an active label again.
    if (label != nullptr && label->Object().ActiveSelf() != a_shown) label->Object().SetActive(a_shown);
}

void SetSubHeader(const engine::Ref<Localize>& a_subHeader, std::string_view a_key) {
    if (Localize* subHeader = a_subHeader.Get()) subHeader->SetTerm(a_key);
}

} // namespace

void ZVKGameStateHeader::InitialValues() {
    // A view change may come before the panel's first run; its text must survive.
    if (m_headerSet) return;
    if (engine::ui::Label* money = m_headerMoney.Get()) money->SetText({});
}

void ZVKGameStateHeader::ChangeFields(bool a_noGameRightNow) {
    ShowWhen(m_headerMoney, !a_noGameRightNow);
    ShowWhen(m_headerNext, a_noGameRightNow);
}

void ZVKGameStateHeader::WriteCurrentlyGiving(int a_prize) {
    SetSubHeader(m_subHeader, "Home_Header_TextNow");
    ChangeFields(false);
    WriteMoney(a_prize);
    m_headerSet = true;
}

void ZVKGameStateHeader::WriteGivingFuture(int a_prize) {
    SetSubHeader(m_subHeader, "Home_Header_TextFuture");
    // NO_PRIZE (-1) leaves the old money text in place but hidden behind the next marker; 0 still
    // counts as a prize and shows as "0€".
    if (a_prize == NO_PRIZE) {
        ChangeFields(true);
    } else {
        ChangeFields(false);
        WriteMoney(a_prize);
    }
    m_headerSet = true;
}

void ZVKGameStateHeader::WriteWelcome() {
    SetSubHeader(m_subHeader, "Home_Header_TextWelcome");
    ChangeFields(false);
    if (engine::ui::Label* money = m_headerMoney.Get())
        money->SetText(frame::ZVKLocalizationService::GetTextByKey("Home_Header_Money"));
    m_headerSet = true;
    // Has to follow ChangeFields(false), which has just shown the money; the welcome form ends
    // with both labels hidden.
    ShowWhen(m_headerMoney, false);
}

void ZVKGameStateHeader::WriteMoney(int a_prize) {
    if (engine::ui::Label* money = m_headerMoney.Get()) money->SetText(std::to_string(a_prize) + std::string(CURRENCY));
}

} // namespace home

void engine::FieldKind<home::ZVKGameStateHeader>::Read(const Json& a_json, home::ZVKGameStateHeader& a_value,
                                                       const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a game-state header",
                               frame::ReferenceMember<home::Localize>{"m_subHeader", a_value.m_subHeader},
                               frame::ReferenceMember<ui::Label>{"m_headerMoney", a_value.m_headerMoney},
                               frame::ReferenceMember<ui::Label>{"m_headerNext", a_value.m_headerNext});
}

void engine::FieldKind<home::ZVKGameStateHeader>::Remap(home::ZVKGameStateHeader& a_value,
                                                        const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.m_subHeader, a_value.m_headerMoney, a_value.m_headerNext);
}
