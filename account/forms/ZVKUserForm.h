#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "account/forms/ZVKFormButtonUI.h"
#include "account/forms/ZVKIForm.h"
#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "frame/utils/NullReferenceError.h"

namespace account {

// The base of every screen that shows an account form: the error text with its layout, the submit
// button, and the form the concrete screen builds when it is constructed. Form screens show no AR.
//
//   class ZVKLoginView final : public engine::CopyableComponent<ZVKLoginView, ZVKUserForm<ZVKLoginViewModel>> {
//       void OnConstruct() override {
//           SetForm(std::make_unique<ZVKLoginForm>(FormButton(), …, Legated(&ZVKLoginView::OnLogged), ErrorHandler()));
//       }
//   };
//
// The submit button submits the form and the optional back button runs the screen's back action.
// Each time the screen shows, its errors are hidden, every field is Idle and the screen listens to the
// form's clearing of error styles, which hides the error text. Main thread only.
template <typename T> class ZVKUserForm : public frame::ZVKViewBase<T> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_errorLayout", &ZVKUserForm::m_errorLayout),
                                       engine::json::Field("m_errorText", &ZVKUserForm::m_errorText),
                                       engine::json::Field("m_formButton", &ZVKUserForm::m_formButton),
                                       engine::json::Field("m_backButton", &ZVKUserForm::m_backButton));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }

    // Errors
    virtual void SetError(const std::string& a_text) {
        if (m_errorText) m_errorText->SetText(a_text);
        SetErrorShown(true);
    }
    virtual void RemoveViewErrors() { SetErrorShown(false); }
    virtual void RemoveViewErrorsAndSetFormToIdle() {
        RemoveViewErrors();
        if (m_form) m_form->SetEveryoneToIdle();
    }

    // The buttons
    void BtnBackOnClick() { this->BackButtonAction(); }
    void BtnRegisterOnClick() {
        if (m_form) m_form->Submit();
    }

    [[nodiscard]] ZVKIForm* Form() const noexcept { return m_form.get(); }
    // The references a template sets, for screens built in code.
    void SetFormParts(engine::SceneObject* a_errorLayout, engine::ui::TextGraphic* a_errorText,
                      ZVKFormButtonUI* a_formButton) {
        m_errorLayout = a_errorLayout;
        m_errorText = a_errorText;
        m_formButton = a_formButton;
    }

protected:
    ZVKUserForm() = default;
    // A copy is a new screen with the same references and no form.
    ZVKUserForm(const ZVKUserForm& a_other)
        : frame::ZVKViewBase<T>(a_other), m_errorLayout(a_other.m_errorLayout), m_errorText(a_other.m_errorText),
          m_formButton(a_other.m_formButton), m_backButton(a_other.m_backButton) {}

    // Keeps the screen's form and wires the submit button and the back button (when the template sets
    // one) to it, as the editor did.
    void SetForm(std::unique_ptr<ZVKIForm> a_form) {
        m_form = std::move(a_form);
        if (engine::ui::Button* submit = m_formButton ? m_formButton->Button() : nullptr)
            submit->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKUserForm::BtnRegisterOnClick>(*this));
        if (engine::ui::Button* back = m_backButton.Get())
            back->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKUserForm::BtnBackOnClick>(*this));
    }
    // A widget the screen cannot work without; throws frame::NullReferenceError naming the field when the
    // template leaves it out.
    template <typename W> [[nodiscard]] W& Required(const engine::Ref<W>& a_widget, std::string_view a_field) const {
        if (W* widget = a_widget.Get()) return *widget;
        throw frame::NullReferenceError(engine::TypeName(typeid(*this)) + ": " + std::string(a_field) +
                                        " is not set; set it in the template");
    }
    // A handler of a backend answer, skipped once the screen is gone.
    template <typename Fn> [[nodiscard]] auto Legated(Fn a_handler) const {
        return engine::BindToLifetime(this->GetLifetime(), std::move(a_handler));
    }
    // The submit button; throws frame::NullReferenceError when the template sets none.
    [[nodiscard]] ZVKFormButtonUI& FormButton() const {
        if (!m_formButton)
            throw frame::NullReferenceError("ZVKUserForm: m_formButton is not set; set it in the template");
        return *m_formButton;
    }
    // The failure handler every form of the screen gets: SetError, skipped once the screen is gone.
    [[nodiscard]] std::function<void(const std::string&)> ErrorHandler() {
        return engine::BindToLifetime(this->GetLifetime(), [this](const std::string& a_text) { SetError(a_text); });
    }

    void ExtendedOnEnable() override {
        if (!this->IsConstructed()) return;
        RemoveViewErrorsAndSetFormToIdle();
        if (m_form) m_form->OnRemoveErrorStyle().Add(engine::Delegate<>::Bind<&ZVKUserForm::RemoveViewErrors>(*this));
    }

private:
    void SetErrorShown(bool a_shown) {
        if (m_errorLayout) m_errorLayout->SetActive(a_shown);
        if (m_errorText) m_errorText->Object().SetActive(a_shown);
    }

    engine::Ref<engine::SceneObject> m_errorLayout{};
    engine::Ref<engine::ui::TextGraphic> m_errorText{};
    engine::Ref<ZVKFormButtonUI> m_formButton{};
    engine::Ref<engine::ui::Button> m_backButton{};
    std::unique_ptr<ZVKIForm> m_form{};
};

} // namespace account
