#pragma once

#include "frame/mvvm/ZVKViewPartModel.h"

namespace frame {

// The model of the no-camera-permission panel: its only way out quits the app.
class ZVKNoCameraPermisionModel final : public ZVKViewPartModel {
public:
    ZVKNoCameraPermisionModel() = default;

    void CloseApp();
};

} // namespace frame
