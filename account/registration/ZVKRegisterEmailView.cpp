/*
 * Takes the e-mail address through two stages: the form sends it to the backend, then a panel asks
 * the player to confirm it. The panel's text serves as a template in which "*" stands for the
 * address. AfterAnimation fills it in and BtnEdit puts the "*" back, so the two must stay in step
 * for a second address to appear. The functions at the end read the panel's references from JSON
 * and remap them for a copy.
 */
#include "account/registration/ZVKRegisterEmailView.h"

#include <memory>

#include "account/common/ScreenButtons.h"
#include "account/forms/ZVKSetEmailForm.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "frame/utils/StringExtensions.h"

namespace account {

using frame::MyAnalytics;
using frame::RegistrationAction;

std::string ZVKRegisterEmailView::InfoReadyForNextAddress(std::string_view a_info) {
    const std::size_t open = a_info.find('(');
    const std::size_t close = a_info.rfind(')');
    // The missing brackets are tested first, as npos + 1 would wrap to 0. The last test covers
    // "()" and a ")" before the "(", where there is nothing to replace and the length below would
    // be zero or wrap around.
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1)
        return std::string(a_info);
    const std::string shown(a_info.substr(open + 1, close - open - 1));
    return frame::StringExtensions::Replace(a_info, shown, " * ");
}

void ZVKRegisterEmailView::OnConstruct() {
    ZVKFormFieldUI& email = Required(m_emailField, "m_emailField");
    // Shows the address kept in the train, for a player who comes back to this step.
    email.SetText(Model().Train().Mail());
    // Hidden until AfterAnimation, since there is no accepted address to confirm yet.
    if (engine::SceneObject* panel = m_emailPanel.Parent.Get()) panel->SetActive(false);
    WireClick<&ZVKRegisterEmailView::BtnSure>(m_emailPanel.Sure, *this);
    WireClick<&ZVKRegisterEmailView::BtnEdit>(m_emailPanel.Edit, *this);
    SetForm(std::make_unique<ZVKSetEmailForm>(FormButton(), email, Model().Manager(),
                                              ZVKSetEmailForm::EmailUse::Registration,
                                              Legated([this] { OnEmailSet(); }), ErrorHandler()));
}

void ZVKRegisterEmailView::OnEmailSet() {
    m_emailField->DeselectAndHideKeyboard();
    MyAnalytics::Registration()[RegistrationAction::EnterMail].Send();
    // The stored player is updated as soon as the backend has the address, without waiting for the
    // player's answer on the panel. If the address is edited, the next success overwrites it.
    Model().KeepEmailOfLoggedPlayer(m_emailField->GetText());
    ContinueSucess();
}

void ZVKRegisterEmailView::AfterAnimation() {
    if (engine::SceneObject* panel = m_emailPanel.Parent.Get()) panel->SetActive(true);
    // Works only while the text still holds a "*"; after the replacement it is gone until BtnEdit
    // restores it.
    if (const engine::ui::TextGraphic* info = m_emailPanel.Info.Get())
        SetInfo(frame::StringExtensions::Replace(info->Text(), "*", m_emailField->GetText()));
}

void ZVKRegisterEmailView::BtnSure() {
    Model().GoToTerms(m_emailField->GetText());
    MyAnalytics::Registration()[RegistrationAction::ReviewEmailSure].Send();
}

void ZVKRegisterEmailView::BtnEdit() {
    if (engine::SceneObject* panel = m_emailPanel.Parent.Get()) panel->SetActive(false);
    MyAnalytics::Registration()[RegistrationAction::ReviewEmailEdit].Send();
    // Without this the panel would keep showing the first address after a second one was accepted.
    if (const engine::ui::TextGraphic* info = m_emailPanel.Info.Get()) SetInfo(InfoReadyForNextAddress(info->Text()));
}

void ZVKRegisterEmailView::SetInfo(const std::string& a_text) {
    if (engine::ui::TextGraphic* info = m_emailPanel.Info.Get()) info->SetText(a_text);
}

} // namespace account

void engine::FieldKind<account::ZVKRegisterEmailView::PanelEmail>::Read(
    const Json& a_json, account::ZVKRegisterEmailView::PanelEmail& a_value, const JsonPath& a_path,
    FieldReadContext& a_context) {
    using frame::ReferenceMember;
    // The names are the JSON keys of the panel. A reference added to PanelEmail has to be listed
    // here and in Remap.
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "an e-mail confirmation panel",
        ReferenceMember<SceneObject>{"Parent", a_value.Parent}, ReferenceMember<ui::TextGraphic>{"Info", a_value.Info},
        ReferenceMember<ui::Button>{"Edit", a_value.Edit}, ReferenceMember<ui::Button>{"Sure", a_value.Sure});
}

void engine::FieldKind<account::ZVKRegisterEmailView::PanelEmail>::Remap(
    account::ZVKRegisterEmailView::PanelEmail& a_value, const CloneContext& a_context) {
    // The references sit inside a nested struct, so each one is passed on by hand.
    frame::RemapReferenceRecord(a_context, a_value.Parent, a_value.Info, a_value.Edit, a_value.Sure);
}
