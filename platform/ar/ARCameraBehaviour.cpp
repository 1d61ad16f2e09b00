/*
 * Forwards the component's enabling and disabling to the installed SDK, checking first because
 * Current throws without one.
 */
#include "platform/ar/ARCameraBehaviour.h"

#include "platform/ar/ARCameraSdk.h"

namespace platform {

void ARCameraBehaviour::OnEnable() {
    if (ARCameraSdk::IsInstalled()) ARCameraSdk::Current().StartCamera();
}

void ARCameraBehaviour::OnDisable() {
    if (ARCameraSdk::IsInstalled()) ARCameraSdk::Current().StopCamera();
}

} // namespace platform
