#pragma once

#include "account/forms/ZVKFormPasswordFieldUI.h"
#include "account/forms/ZVKRegisterView.h"
#include "account/registration/ZVKRegisterPasswordConfirmViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace account {

// The password step ("RegisterPasswordConfirm"): the password activates the account and the step moves on
// to the e-mail address. Its help button shows and hides a help panel, from which the player can write to
// the game's contact address. Back returns to the name step.
// Main thread only.
class ZVKRegisterPasswordConfirmView final
    : public engine::CopyableComponent<ZVKRegisterPasswordConfirmView,
                                       ZVKRegisterView<ZVKRegisterPasswordConfirmViewModel>> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKRegisterPasswordConfirmView;
        return engine::json::FieldList(
            ZVKUserForm::SerializedFields(), Field("m_passwordField", &Self::m_passwordField),
            Field("m_didntGetScreen", &Self::m_didntGetScreen), Field("m_helpButton", &Self::m_helpButton),
            Field("m_contactButton", &Self::m_contactButton));
    }

    void BackButtonAction() override { Model().GoBack(); }
    [[nodiscard]] bool SkipsIntro() const override {
        return Model().Train().MinizeType() != MinizeAppFlowType::RegistrationNative;
    }
    // The help button's handler: shows the help panel when hidden, hides it when shown.
    void ToggleHelp();
    // The help panel's contact button: a mail to the game's contact address.
    void BtnContact();

protected:
    void OnConstruct() override;
    void AfterAnimation() override { Model().GoToEmail(); }

private:
    void OnPasswordSet();

    engine::Ref<ZVKFormPasswordFieldUI> m_passwordField;
    engine::Ref<engine::SceneObject> m_didntGetScreen;
    engine::Ref<engine::ui::Button> m_helpButton;
    engine::Ref<engine::ui::Button> m_contactButton;
};

} // namespace account
