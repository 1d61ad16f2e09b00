#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"

namespace account {

class ZVKGameRulesViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

} // namespace account
