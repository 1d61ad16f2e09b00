#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "account/forms/ZVKIForm.h"
#include "account/forms/ZVKIFormField.h"
#include "engine/core/Lifetime.h"
#include "engine/tween/Tween.h"

namespace backend {
class ZVKException;
enum class ZVKError : std::int32_t;
} // namespace backend

namespace account {

class ZVKIFormButtonUI;

// The base of every account form: an ordered list of fields and one submit button. The form chains the
// fields on Return, keeps the button enabled only while its own condition holds, checks every field
// before anything is sent, shows "..." on the button while the backend works, and maps a backend
// failure onto the offending fields and a text.
//
//   class ZVKLoginForm final : public ZVKForm<> { … };                    // the concrete forms
//   ZVKLoginForm form(button, nameWidget, passwordWidget, session, onLogged, [&](const std::string& a_text) {
//       view.SetError(a_text);
//   });
//   form.Submit();                                                       // the button's click does it
//
// Submit: the button is disabled; the first field whose check fails is styled Error and its text goes
// to the failure callback; two password entries that differ mark the second and third field; otherwise
// the backend step runs while the button waits. Any change of a field clears the error styles and
// re-evaluates the button. Answers that arrive after the form is gone are dropped. Main thread only.
class ZVKFormBase : public ZVKIForm {
public:
    using FailureCallback = std::function<void(const std::string&)>;
    // The text that replaces the button's label while the backend works.
    static constexpr std::string_view WAITING_TEXT{"..."};
    static constexpr float WAITING_SECONDS{1.0f};

    ~ZVKFormBase() override;

    // ZVKIForm
    [[nodiscard]] engine::EventSink<> OnRemoveErrorStyle() override { return m_onRemoveErrorStyle.Sink(); }
    void Submit() override;
    void SetEveryoneToIdle() override;

    // The button
    void UpdateButton(bool a_interactable);
    void UpdateButtonIfConditionsMet();
    [[nodiscard]] bool IsWaitingForBackend() const noexcept { return m_waitingForBackend; }

    // The failure path of every backend step.
    void ProcessError(const backend::ZVKException& a_error);

    [[nodiscard]] std::size_t FieldCount() const noexcept { return m_fields.size(); }
    [[nodiscard]] ZVKIFormField& FieldAt(std::size_t a_index) const { return *m_fields.at(a_index); }

protected:
    ZVKFormBase(ZVKIFormButtonUI& a_button, FailureCallback a_onFailure);

    // Chains the fields made so far in the order they were made; each concrete form calls it once from
    // its constructor, then sets its texts and the button's state.
    void AddFields();
    // Makes the form's next field, of type F on its widget.
    template <typename F, typename Widget> F& MakeField(Widget& a_widget) {
        auto field = std::make_unique<F>(a_widget);
        F& made = *field;
        m_fields.push_back(std::move(field));
        return made;
    }
    // The localised label of the button, then the button's state; the last step of a form's construction.
    void FinishConstruction(std::string_view a_buttonKey);
    [[nodiscard]] static bool HasCode(const backend::ZVKException& a_error,
                                      std::initializer_list<backend::ZVKError> a_codes);
    [[nodiscard]] ZVKIFormButtonUI& FormButton() const noexcept { return m_formButton; }
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }
    void ShowWaitingForBackend(bool a_waiting);

    // What each form decides
    // The backend step; it reports through the success path of ZVKForm or through ProcessError.
    virtual void Validation() = 0;
    [[nodiscard]] virtual bool SelectFirstFieldOnInit() const = 0;
    [[nodiscard]] virtual std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const = 0;
    // The form's own text for an error; empty for the error's own text.
    [[nodiscard]] virtual std::string GetFormSpecificError(const backend::ZVKException& a_error) const;
    [[nodiscard]] virtual bool ConditionsToEnableButton() const = 0;
    // True when two password entries do not match.
    [[nodiscard]] virtual bool PasswordCoincidence() const { return false; }

private:
    void RemoveErrorStyle();
    void UnselectFirstSelected();
    void GoForwardFrom(std::size_t a_index);
    void Fail(const std::string& a_text);
    void ShowDots(float a_progress);

    engine::Event<> m_onRemoveErrorStyle{};
    ZVKIFormButtonUI& m_formButton;
    std::vector<std::unique_ptr<ZVKIFormField>> m_fields{};
    std::string m_originalButtonText{};
    bool m_waitingForBackend{};
    engine::tween::Tween m_sequence{};
    float m_waitingProgress{};
    int m_shownDots{-1};
    FailureCallback m_onFailure;
    engine::Lifetime m_lifetime{};
};

} // namespace account
