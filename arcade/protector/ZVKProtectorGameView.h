/*
 * Ties the Protector model to a plain view on the AR camera, adding no members.
 */
#pragma once

#include "arcade/protector/ZVKProtectorGameModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace arcade {

class ZVKProtectorGameView final
    : public frame::ZVKPlainView<ZVKProtectorGameView, ZVKProtectorGameModel, frame::ScreenCamera::AR> {};

} // namespace arcade
