/*
 * Shows one claim confirmation and turns its two buttons into either a dismissal or a confirmed
 * claim. The first run wires the buttons and copies the model's values into the labels. The two
 * functions at the end load the label and button references from a template and carry them over to
 * a clone.
 */
#include "store/wallet/ClaimMoneyViewpart.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "store/money/MoneyCents.h"
#include "store/wallet/ClaimSplit.h"

namespace store {

// The model has to be given through Construct before this runs, because LoadInfo reads it. Buttons
// missing from the template are skipped, and the listeners end with the part's lifetime.
void ClaimMoneyViewpart::OnFirstRun() {
    if (engine::ui::Button* back = m_settings.BackBtn.Get())
        back->OnClick().AddListener(GetLifetime(), [this] { engine::Destroy(Object()); });
    if (engine::ui::Button* great = m_settings.GreatBtn.Get())
        great->OnClick().AddListener(GetLifetime(), [this] { OnGreat(); });
    LoadInfo();
}

void ClaimMoneyViewpart::LoadInfo() {
    ClaimMoneyModel& model = Model();
    // The float goes through whole cents before it is written, so 2.5 becomes 250 and then "2.5€",
    // the same text the claim panel shows.
    if (engine::ui::Label* money = m_settings.Money.Get())
        money->SetText(ClaimSplit::EurosText(MoneyCents::Of(model.Money().Value())));
    if (engine::ui::Label* donated = m_settings.MoneyToDonate.Get())
        donated->SetText(ClaimSplit::EurosText(MoneyCents::Of(model.Donated().Value())));
    if (engine::ui::Label* mail = m_settings.Mail.Get()) mail->SetText(model.Mail().Value());
}

void ClaimMoneyViewpart::OnGreat() {
    // The destroy is deferred to the end of the frame, so the model still answers.
    engine::Destroy(Object());
    Model().OnClickGreat();
}

} // namespace store

void engine::FieldKind<store::ClaimMoneyViewpart::Settings>::Read(const Json& a_json,
                                                                  store::ClaimMoneyViewpart::Settings& a_value,
                                                                  const JsonPath& a_path, FieldReadContext& a_context) {
    using frame::ReferenceMember;
    // These strings are the template's keys. A reference added to Settings needs an entry here and
    // another in Remap.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "the claim confirmation's settings",
                               ReferenceMember<ui::Label>{"Money", a_value.Money},
                               ReferenceMember<ui::Label>{"MoneyToDonate", a_value.MoneyToDonate},
                               ReferenceMember<ui::Label>{"Mail", a_value.Mail},
                               ReferenceMember<ui::Button>{"BackBtn", a_value.BackBtn},
                               ReferenceMember<ui::Button>{"GreatBtn", a_value.GreatBtn});
}

void engine::FieldKind<store::ClaimMoneyViewpart::Settings>::Remap(store::ClaimMoneyViewpart::Settings& a_value,
                                                                   const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.Money, a_value.MoneyToDonate, a_value.Mail, a_value.BackBtn,
                                a_value.GreatBtn);
}
