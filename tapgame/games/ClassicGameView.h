/*
 * Pairs the classic game's model with a plain view on the AR camera.
 */
#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tapgame/games/ClassicGameModel.h"

namespace tapgame {

class ClassicGameView final : public frame::ZVKPlainView<ClassicGameView, ClassicGameModel, frame::ScreenCamera::AR> {};

} // namespace tapgame
