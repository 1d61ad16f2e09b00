#pragma once

#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/ui/ZVKNoCameraPermisionModel.h"

namespace frame {

// The panel a screen shows, as its own child, when the camera permission is missing: its one button
// quits the app, and it has no other way out.
//
//   auto& panel = *engine::Instantiate(*noPermissionTemplate, &Object()).GetComponent<ZVKNoCameraPermision>();
//   panel.Construct(std::make_shared<ZVKNoCameraPermisionModel>());
//
// The button is wired when the panel first runs, so it must be constructed in the frame it is made.
// Main thread only.
class ZVKNoCameraPermision final
    : public engine::CopyableComponent<ZVKNoCameraPermision, ZVKViewPart<ZVKNoCameraPermisionModel>> {
public:
    ZVKNoCameraPermision() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("BtnSettings", &ZVKNoCameraPermision::BtnSettings));
    }

protected:
    void OnFirstRun() override;

private:
    engine::Ref<engine::ui::Button> BtnSettings;
};

} // namespace frame
