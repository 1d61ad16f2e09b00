#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tapgame/games/BoosterModel.h"

namespace tapgame {

class BoosterView final : public frame::ZVKPlainView<BoosterView, BoosterModel, frame::ScreenCamera::AR> {};

} // namespace tapgame
