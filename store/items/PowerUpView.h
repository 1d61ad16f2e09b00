/*
 * Binds a plain view to PowerUpViewModel through its base class, adding no members.
 */
#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "store/items/PowerUpViewModel.h"

namespace store {

class PowerUpView final : public frame::ZVKPlainView<PowerUpView, PowerUpViewModel> {};

} // namespace store
