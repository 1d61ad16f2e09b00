/*
 * Puts a panel under a screen when the camera permission is missing, gives it a fresh model, and
 * on first run wires its button to that model's CloseApp.
 */
#include "frame/ui/ZVKNoCameraPermision.h"

#include <memory>

#include "engine/core/Objects.h"
#include "frame/device/MobileUtilities.h"

namespace frame {

void ZVKNoCameraPermision::ShowIfPermissionMissing(const engine::TemplateRef& a_template,
                                                   engine::SceneObject& a_screen) {
    if (MobileUtilities::HasNativeCameraPermission() || !a_template) return;
    engine::SceneObject& panel = engine::Instantiate(*a_template, &a_screen);
    // The model is handed over right after the panel is made, because OnFirstRun calls Model() and
    // needs it there.
    if (auto* noCamera = panel.GetComponent<ZVKNoCameraPermision>())
        noCamera->Construct(std::make_shared<ZVKNoCameraPermisionModel>());
}

void ZVKNoCameraPermision::OnFirstRun() {
    ZVKNoCameraPermisionModel& model = Model();
    // The listener is tied to the model's lifetime because the lambda holds only a reference to
    // the model.
    if (BtnSettings) BtnSettings->OnClick().AddListener(model.GetLifetime(), [&model] { model.CloseApp(); });
}

} // namespace frame
