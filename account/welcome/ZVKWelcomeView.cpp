#include "account/welcome/ZVKWelcomeView.h"

#include <memory>

#include "account/common/ScreenButtons.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "frame/device/MobileUtilities.h"
#include "frame/ui/ZVKNoCameraPermision.h"
#include "frame/ui/ZVKNoCameraPermisionModel.h"

namespace account {

void ZVKWelcomeView::OnFirstRun() {
    if (!frame::MobileUtilities::HasNativeCameraPermission() && m_cameraPermissionTemplate) {
        engine::SceneObject& panel = engine::Instantiate(*m_cameraPermissionTemplate, &Object());
        if (auto* noCamera = panel.GetComponent<frame::ZVKNoCameraPermision>())
            noCamera->Construct(std::make_shared<frame::ZVKNoCameraPermisionModel>());
    }
    WireClick<&ZVKWelcomeView::BtnLogin>(m_buttonLogin, *this);
    WireClick<&ZVKWelcomeView::BtnRegister>(m_buttonRegister, *this);
}

void ZVKWelcomeView::BtnRegister() {
    if (!m_preRegisterAgeValidationViewpart) {
        engine::Log::Error("ZVKWelcomeView: m_preRegisterAgeValidationViewpart is not set; set it in the template");
        return;
    }
    engine::SceneObject* parent = m_gameStatePanelCanvas.Get();
    engine::SceneObject& question =
        engine::Instantiate(*m_preRegisterAgeValidationViewpart, parent ? parent : &Object());
    auto* part = question.GetComponent<PreRegisterAgeValidationViewpart>();
    if (part == nullptr) {
        engine::Log::Error("ZVKWelcomeView: the age question's template has no PreRegisterAgeValidationViewpart");
        engine::Destroy(question);
        return;
    }
    m_ageValidationViewpart = *part;
    part->Construct(std::make_shared<PreRegisterAgeValidationViewpartModel>());
    WireClick<&ZVKWelcomeView::OnOldEnough>(engine::Ref<engine::ui::Button>(part->YesBtn()), *this);
}

} // namespace account
