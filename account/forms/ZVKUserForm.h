#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/forms/ZVKFormButtonUI.h"
#include "account/forms/ZVKIForm.h"
#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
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
// Each time the screen shows, its errors are hidden, every field is Idle and the screen listens to the
// form's clearing of error styles, which hides the error text. Main thread only.
template <typename T> class ZVKUserForm : public frame::ZVKViewBase<T> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_errorLayout", &ZVKUserForm::m_errorLayout),
                                       engine::json::Field("m_errorText", &ZVKUserForm::m_errorText),
                                       engine::json::Field("m_formButton", &ZVKUserForm::m_formButton));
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
          m_formButton(a_other.m_formButton) {}

    void SetForm(std::unique_ptr<ZVKIForm> a_form) { m_form = std::move(a_form); }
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
    std::unique_ptr<ZVKIForm> m_form{};
};

} // namespace account
