/*
 * Answers whether the device has a gyroscope and, when it has none, builds a notification panel
 * whose button leads on to the caller's callback. The canvas and the template are both checked
 * before anything is instantiated, so a failure there leaves no half-built panel behind. The gate
 * does not wait for the button: the caller gets false while the panel is still up and carries on
 * from the callback.
 */
#include "frame/device/CustomInput.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/NotificationPanelUIComponent.h"

namespace frame {
namespace {

std::string Text(std::string_view a_key) {
    return ZVKLocalizationService::GetTextByKey(a_key);
}

} // namespace

bool CustomInput::HasGyro() {
    return engine::Input::Gyro().IsPresent();
}

bool CustomInput::HasGyro_IfNotBlockAccess(std::function<void()> a_onAccept) {
    // With a gyroscope present a_onAccept is dropped without being run; the caller continues on
    // the true answer.
    if (HasGyro()) return true;

    engine::SceneObject* canvas = engine::FindObject(POP_UP_CANVAS);
    if (canvas == nullptr)
        throw engine::MissingReferenceError("CustomInput: the gyroscope panel needs the scene object \"PopUpCanvas\"");
    const std::shared_ptr<const engine::Template> panelTemplate = NotificationPanelUIComponent::LoadTemplate();
    if (!panelTemplate)
        throw engine::MissingReferenceError("CustomInput: no notification panel template at " +
                                            std::string(NotificationPanelUIComponent::TEMPLATE_PATH));

    engine::SceneObject& object = engine::Instantiate(*panelTemplate, canvas);
    auto* panel = object.GetComponent<NotificationPanelUIComponent>();
    if (panel == nullptr) {
        // The object has already been instantiated under the canvas here, so it is destroyed
        // before the throw.
        engine::Destroy(object);
        throw engine::MissingReferenceError(
            "CustomInput: the notification panel template carries no NotificationPanelUIComponent");
    }
    panel->InitNotification(
        Text("Permissions_Gyroscope_Title"), Text("Permissions_Gyroscope_Subtitle1"),
        Text("Permissions_Gyroscope_Subtitle2"), Text("Permissions_Gyroscope_Accept"),
        [shown = engine::Ref<engine::SceneObject>(object), onAccept = std::move(a_onAccept)] {
            // The panel goes first, so onAccept runs after its removal has been requested.
            engine::Destroy(shown);
            if (onAccept) onAccept();
        },
        NotificationStyle(TitleColors::Green, ButtonColors::White), nullptr, SoundType::Default);
    return false;
}

} // namespace frame
