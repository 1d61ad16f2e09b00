/*
 * Ties the view to its model through ZVKPlainView and adds no members of its own.
 */
#pragma once

#include "account/welcome/ZVKOnBoardingViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKOnBoardingView final : public frame::ZVKPlainView<ZVKOnBoardingView, ZVKOnBoardingViewModel> {};

} // namespace account
