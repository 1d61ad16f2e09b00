#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"

namespace home {

class ZVKFriendsViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

} // namespace home
