/*
 * Ties the shooter game model to the plain-view base on the AR camera, adding no members.
 */
#pragma once

#include "arcade/shooter/ZVKShooterGameModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace arcade {

class ZVKShooterGameView final
    : public frame::ZVKPlainView<ZVKShooterGameView, ZVKShooterGameModel, frame::ScreenCamera::AR> {};

} // namespace arcade
