#pragma once

#include "arcade/map/ZVKArcadeMapModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace arcade {

class ZVKArcadeMapView final : public frame::ZVKPlainView<ZVKArcadeMapView, ZVKArcadeMapModel> {};

} // namespace arcade
