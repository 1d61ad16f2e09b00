#pragma once

#include "arcade/map/ZVKInfoMiniGameEndModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace arcade {

class ZVKInfoMiniGameEndView final : public frame::ZVKPlainView<ZVKInfoMiniGameEndView, ZVKInfoMiniGameEndModel> {};

} // namespace arcade
