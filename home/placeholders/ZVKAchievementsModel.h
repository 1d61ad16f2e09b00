#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"

namespace home {

class ZVKAchievementsModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

} // namespace home
