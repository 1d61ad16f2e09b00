/*
 * Joins the Recycle model to a plain view shown through the AR camera, adding no behaviour.
 */
#pragma once

#include "arcade/recycle/ZVKRecycleGameModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace arcade {

class ZVKRecycleGameView final
    : public frame::ZVKPlainView<ZVKRecycleGameView, ZVKRecycleGameModel, frame::ScreenCamera::AR> {};

} // namespace arcade
