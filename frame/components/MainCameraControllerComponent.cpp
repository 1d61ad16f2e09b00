/*
 * Enables the object's camera first, then destroys a lone child; with no child or several, nothing
 * is removed.
 */
#include "frame/components/MainCameraControllerComponent.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace frame {

void MainCameraControllerComponent::OnFirstRun() {
    if (auto* camera = Object().GetComponent<engine::Camera>()) camera->SetEnabled(true);
    if (Object().ChildCount() == 1) engine::Destroy(Object().GetChild(0));
}

} // namespace frame
