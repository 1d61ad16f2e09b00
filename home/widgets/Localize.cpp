/*
 * Looks up the key's text and writes it to the label beside it.
 */
#include "home/widgets/Localize.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace home {

void Localize::OnCreate() {
    // With no key, the label keeps its template text.
    if (!m_term.empty()) Write();
}

void Localize::SetTerm(std::string_view a_term) {
    m_term = a_term;
    Write();
}

void Localize::Write() {
    if (auto* label = Object().GetComponent<engine::ui::Label>())
        label->SetText(frame::ZVKLocalizationService::GetTextByKey(m_term));
}

} // namespace home
