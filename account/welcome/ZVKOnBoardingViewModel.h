/*
 * Takes over the base view model's constructors and adds nothing to them.
 */
#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"

namespace account {

class ZVKOnBoardingViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

} // namespace account
