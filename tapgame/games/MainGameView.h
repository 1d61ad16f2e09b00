#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {

class MainGameView final : public frame::ZVKPlainView<MainGameView, MainGameModel, frame::ScreenCamera::AR> {};

} // namespace tapgame
