/*
 * Handles the start and end of the step panels' lives: text panels switch off their fields when
 * destroyed, and the closing panel fills in its localized thanks on its first run.
 */
#include "store/fiscaldata/FiscalDataContents.h"

#include <string>

#include "frame/localization/ZVKLocalizationService.h"

namespace store {
namespace {

// A field that the template left out reads as null and is skipped, so panels can pass each
// reference unchecked.
void Deactivate(const engine::Ref<SimpleTextField>& a_field) {
    if (SimpleTextField* field = a_field.Get()) field->IsActive(false);
}

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

} // namespace

void FiscalDataContentNameUIComponent::OnDestroy() {
    Deactivate(m_nameTextField);
    Deactivate(m_surnameTextField);
}

void FiscalDataContentPaypalUIComponent::OnDestroy() {
    Deactivate(m_fiscalAdressTextField);
    Deactivate(m_accountPaypalTextField);
}

void FiscalDataContentEndUIComponent::OnFirstRun() {
    // Title and description are tested separately, so a template with just one of them still gets
    // its text.
    if (engine::ui::Label* title = m_title.Get()) title->SetText(Text("FiscalDataVerify_ThanksTitle"));
    // Three texts joined by blank lines: "A", "B" and "C" become "A\n\nB\n\nC" in a single label.
    if (engine::ui::Label* description = m_description.Get())
        description->SetText(Text("FiscalDataVerify_ThanksText_01") + "\n\n" + Text("FiscalDataVerify_ThanksText_02") +
                             "\n\n" + Text("FiscalDataVerify_ThanksText_03"));
}

} // namespace store
