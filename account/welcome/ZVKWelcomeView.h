#pragma once

#include <optional>

#include "account/welcome/PreRegisterAgeValidationViewpart.h"
#include "account/welcome/ZVKWelcomeViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "home/gamestate/ZVKGameStateSubview.h"
#include "home/gamestate/ZVKGameStateUIComponent.h"

namespace account {

// The welcome screen ("Welcome"), where a visitor without a stored player lands: log in, or register
// after the age question. The AR camera runs behind it; the back key does nothing.
//
// The game-state panel ("GameStatePanel") shows the welcome header, the mini character and the welcome
// subview ("Subview") with its two buttons; the age question goes on the panel's canvas. Main thread only.
class ZVKWelcomeView final : public engine::CopyableComponent<ZVKWelcomeView, frame::ZVKViewBase<ZVKWelcomeViewModel>> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKWelcomeView;
        return engine::json::FieldList(
            Field("m_preRegisterAgeValidationViewpart", &Self::m_preRegisterAgeValidationViewpart),
            Field("cameraPermissionTemplate", &Self::m_cameraPermissionTemplate),
            Field("m_gameStatePanelTemplate", &Self::m_gameStatePanelTemplate),
            Field("m_welcomeSubviewTemplate", &Self::m_welcomeSubviewTemplate));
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

    // The panel and its welcome subview, null before the view is constructed.
    [[nodiscard]] home::ZVKGameStateUIComponent* GameStatePanel() const { return m_gameStatePanel.Get(); }

protected:
    void OnConstruct() override;
    void OnFirstRun() override;

private:
    void OnOldEnough() { Model().GoToRegister(); }

    engine::TemplateRef m_preRegisterAgeValidationViewpart;
    engine::TemplateRef m_cameraPermissionTemplate;
    engine::TemplateRef m_gameStatePanelTemplate;
    engine::TemplateRef m_welcomeSubviewTemplate;
    engine::Ref<home::ZVKGameStateUIComponent> m_gameStatePanel;
    engine::Ref<home::ZVKWelcomeSubview> m_welcomeSubview;
    engine::Ref<PreRegisterAgeValidationViewpart> m_ageValidationViewpart;
};

} // namespace account
