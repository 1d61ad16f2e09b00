#pragma once

#include <optional>

#include "account/welcome/PreRegisterAgeValidationViewpart.h"
#include "account/welcome/ZVKWelcomeViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewBase.h"

namespace account {

// The welcome screen ("Welcome"), where a visitor without a stored player lands: log in, or register
// after the age question. The AR camera runs behind it; the back key does nothing.
//
// The game-state panel with its welcome subview and mini character is the home's; until it stands, the
// template holds the panel's canvas (m_gameStatePanelCanvas, where the age question goes) and the welcome
// subview's two buttons itself. Main thread only.
class ZVKWelcomeView final : public engine::CopyableComponent<ZVKWelcomeView, frame::ZVKViewBase<ZVKWelcomeViewModel>> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKWelcomeView;
        return engine::json::FieldList(
            Field("m_preRegisterAgeValidationViewpart", &Self::m_preRegisterAgeValidationViewpart),
            Field("cameraPermissionTemplate", &Self::m_cameraPermissionTemplate),
            Field("m_gameStatePanelCanvas", &Self::m_gameStatePanelCanvas),
            Field("m_buttonLogin", &Self::m_buttonLogin), Field("m_buttonRegister", &Self::m_buttonRegister));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return frame::ARViewConfig{}; }
    void BackButtonAction() override {}

    // The age question shown last; null before the first press of register or once it was closed.
    [[nodiscard]] PreRegisterAgeValidationViewpart* AgeValidationViewpart() const {
        return m_ageValidationViewpart.Get();
    }

    // The subview's buttons
    void BtnLogin() { Model().GoToLogin(); }
    // Asks the age first, with a fresh question at every press.
    void BtnRegister();

protected:
    void OnFirstRun() override;

private:
    void OnOldEnough() { Model().GoToRegister(); }

    engine::TemplateRef m_preRegisterAgeValidationViewpart;
    engine::TemplateRef m_cameraPermissionTemplate;
    engine::Ref<engine::SceneObject> m_gameStatePanelCanvas;
    engine::Ref<engine::ui::Button> m_buttonLogin;
    engine::Ref<engine::ui::Button> m_buttonRegister;
    engine::Ref<PreRegisterAgeValidationViewpart> m_ageValidationViewpart;
};

} // namespace account
