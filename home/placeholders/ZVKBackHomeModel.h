#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"

namespace home {

// The model of a screen without content: it only leads back to the home.
class ZVKBackHomeModel : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;

    void NavigateBack();
};

} // namespace home
