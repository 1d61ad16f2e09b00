#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"

namespace home {

// The about screen's model: it only leads back to the settings.
class ZVKAboutPimboViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;

    void GoBack();
};

} // namespace home
