#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/ui/ZVKNoCameraPermisionModel.h"

namespace frame {

// The panel a screen shows, as its own child, when the camera permission is missing: its one button
// quits the app, and it has no other way out.
//
//   ZVKNoCameraPermision::ShowIfPermissionMissing(m_cameraPermissionTemplate, Object());   // a screen's first run
//
// The button is wired when the panel first runs, so it must be constructed in the frame it is made.
// Main thread only.
class ZVKNoCameraPermision final
    : public engine::CopyableComponent<ZVKNoCameraPermision, ZVKViewPart<ZVKNoCameraPermisionModel>> {
public:
    ZVKNoCameraPermision() = default;

    // Puts the panel, constructed, under a_screen when the camera permission is missing and the template is set.
    static void ShowIfPermissionMissing(const engine::TemplateRef& a_template, engine::SceneObject& a_screen);

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("BtnSettings", &ZVKNoCameraPermision::BtnSettings));
    }

protected:
    void OnFirstRun() override;

private:
    engine::Ref<engine::ui::Button> BtnSettings;
};

} // namespace frame
