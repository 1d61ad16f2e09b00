/*
 * Ends the app by passing CloseApp on to the device.
 */
#include "frame/ui/ZVKNoCameraPermisionModel.h"

#include "engine/device/Device.h"

namespace frame {

void ZVKNoCameraPermisionModel::CloseApp() {
    engine::Device::Quit();
}

} // namespace frame
