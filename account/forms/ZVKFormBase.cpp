/*
 * Runs the shared life of a form, from wiring its fields to reporting a failure. Field events
 * either refresh the button and styles or move the focus on, and Return in the last field leads to
 * Submit. Submit checks locally first and only then starts the waiting label and the concrete
 * form's backend step. Local and backend failures both end in Fail, which hands one text to the
 * screen.
 */
#include "account/forms/ZVKFormBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/forms/ZVKIFormButtonUI.h"
#include "backend/errors/ZVKException.h"
#include "backend/errors/ZVKFormRegex.h"
#include "engine/tween/TweenEngine.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace account {

ZVKFormBase::ZVKFormBase(ZVKIFormButtonUI& a_button, FailureCallback a_onFailure)
    : m_formButton(a_button), m_onFailure(std::move(a_onFailure)) {}

ZVKFormBase::~ZVKFormBase() {
    // The waiting animation loops without end and its callbacks use this form, so it is stopped
    // before the members go.
    m_sequence.Kill();
}

// Calls a virtual that is pure in this class, so it must run from the concrete form's constructor,
// after its fields are made. A second call would add every listener twice.
void ZVKFormBase::AddFields() {
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        // The fields belong to the form, so their listeners never outlive it.
        m_fields[index]->AddListenerOnModify([this] {
            UpdateButtonIfConditionsMet();
            RemoveErrorStyle();
        });
        m_fields[index]->AddListenerOnGoForward([this, index] { GoForwardFrom(index); });
    }
    if (SelectFirstFieldOnInit() && !m_fields.empty()) m_fields.front()->SelectUponStart(true);
}

// Replaces the label unconditionally, and reads the concrete form's condition, so the fields it
// looks at must exist by now.
void ZVKFormBase::FinishConstruction(std::string_view a_buttonKey) {
    m_formButton.SetText(frame::ZVKLocalizationService::GetTextByKey(a_buttonKey));
    UpdateButtonIfConditionsMet();
}

bool ZVKFormBase::HasCode(const backend::ZVKException& a_error, std::initializer_list<backend::ZVKError> a_codes) {
    return std::find(a_codes.begin(), a_codes.end(), a_error.EnumError()) != a_codes.end();
}

void ZVKFormBase::GoForwardFrom(std::size_t a_index) {
    // With three fields, indices 0 and 1 pass the focus on and index 2 submits. Adding to the
    // index rather than subtracting from the size avoids unsigned wrap-around.
    if (a_index + 1 < m_fields.size()) {
        m_fields[a_index]->Unselect();
        m_fields[a_index + 1]->Select();
        return;
    }
    if (ConditionsToEnableButton()) Submit();
}

void ZVKFormBase::RemoveErrorStyle() {
    // Every field is reset, not just the edited one, because an error may have marked several.
    for (const std::unique_ptr<ZVKIFormField>& field : m_fields)
        field->SetStyle(field->IsSelected() && !field->IsEmpty() ? ZVKFormStateStyle::Selected
                                                                 : ZVKFormStateStyle::Idle);
    m_onRemoveErrorStyle.Raise();
}

void ZVKFormBase::SetEveryoneToIdle() {
    for (const std::unique_ptr<ZVKIFormField>& field : m_fields)
        field->SetStyle(ZVKFormStateStyle::Idle);
}

void ZVKFormBase::UpdateButton(bool a_interactable) {
    m_formButton.SetInteractuable(a_interactable);
}

void ZVKFormBase::UpdateButtonIfConditionsMet() {
    UpdateButton(ConditionsToEnableButton());
}

void ZVKFormBase::Submit() {
    // No failure path turns the button back on; that happens when a field is modified and the
    // condition holds again.
    UpdateButton(false);
    for (const std::unique_ptr<ZVKIFormField>& field : m_fields) {
        const ZVKLocalRegistryValidation result = field->Validate();
        if (result == ZVKLocalRegistryValidation::Valid) continue;
        // Checking stops at the first invalid field, so one error is shown at a time.
        field->SetStyle(ZVKFormStateStyle::Error);
        Fail(ZVKFormRegex::WriteRegexText(result));
        return;
    }
    if (PasswordCoincidence()) {
        // Marks indices 1 and 2, the password entries after a leading field; the minimum keeps a
        // shorter form within its list.
        for (std::size_t index = 1; index < std::min<std::size_t>(3, m_fields.size()); ++index)
            m_fields[index]->SetStyle(ZVKFormStateStyle::Error);
        Fail(ZVKFormRegex::WriteRegexText(ZVKLocalRegistryValidation::PasswordIncorrectCoincidence));
        return;
    }
    // Must precede Validation: if the backend answered at once, the handler's stop would come
    // first and the animation would then start with nothing to end it.
    ShowWaitingForBackend(true);
    Validation();
}

void ZVKFormBase::ProcessError(const backend::ZVKException& a_error) {
    ShowWaitingForBackend(false);
    for (ZVKIFormField* field : GetAffectedFields(a_error))
        field->SetStyle(ZVKFormStateStyle::Error);
    std::string text = GetFormSpecificError(a_error);
    // The form's own wording wins; the exception's text is used only when the form returns none.
    if (text.empty()) text = a_error.Print();
    Fail(text);
}

std::string ZVKFormBase::GetFormSpecificError(const backend::ZVKException& /*a_error*/) const {
    return {};
}

void ZVKFormBase::Fail(const std::string& a_text) {
    UnselectFirstSelected();
    if (m_onFailure) m_onFailure(a_text);
}

void ZVKFormBase::UnselectFirstSelected() {
    const auto selected =
        std::find_if(m_fields.begin(), m_fields.end(),
                     [](const std::unique_ptr<ZVKIFormField>& a_field) { return a_field->IsSelected(); });
    if (selected != m_fields.end()) (*selected)->Unselect();
}

void ZVKFormBase::ShowWaitingForBackend(bool a_waiting) {
    // A repeated start would otherwise save the dots as the original label, and a repeated stop
    // would write the label again for nothing.
    if (a_waiting == m_waitingForBackend) return;
    m_waitingForBackend = a_waiting;
    if (!a_waiting) {
        // Stopped before the label is restored, so that a later tick can't overwrite it with dots.
        m_sequence.Kill();
        m_formButton.SetText(m_originalButtonText);
        return;
    }
    m_originalButtonText = m_formButton.Text();
    m_formButton.SetText("");
    // Matches the label just emptied, so the first write comes with the first dot.
    m_shownDots = 0;
    m_waitingProgress = 0.0f;
    m_sequence = engine::tween::TweenEngine::Shared()
                     .To([this] { return m_waitingProgress; },
                         [this](float a_value) {
                             m_waitingProgress = a_value;
                             ShowDots(a_value);
                         },
                         1.0f, WAITING_SECONDS)
                     .SetEase(engine::tween::Ease::Linear)
                     .SetLoops(-1, engine::tween::LoopType::Restart)
                     .SetLiveness(m_lifetime.Token());
}

// The label is written only when the number of dots changes.
void ZVKFormBase::ShowDots(float a_progress) {
    const auto length = static_cast<int>(WAITING_TEXT.size());
    // With three dots, progress 0.5 gives 1.5 and shows one dot, 0.7 gives 2.1 and shows two, and
    // 1.0 shows all three. The clamp keeps the substring length within the text.
    const int dots = std::clamp(static_cast<int>(std::floor(a_progress * static_cast<float>(length))), 0, length);
    if (dots == m_shownDots) return;
    m_shownDots = dots;
    m_formButton.SetText(WAITING_TEXT.substr(0, static_cast<std::size_t>(dots)));
}

} // namespace account
