/*
 * An empty view model that only inherits its base class's constructors.
 */
#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"

namespace store {

class PowerUpViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

} // namespace store
