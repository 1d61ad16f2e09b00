#pragma once

#include <string_view>

#include "frame/mvvm/ZVKViewModelBase.h"

namespace account {

class ZVKCongratulationsViewModel final : public frame::ZVKViewModelBase {
public:
    static constexpr std::string_view RETRY_POPUP_PATH{"Presentation/Monocomponent/ZVKMonoPopUpRetry"};

    using ZVKViewModelBase::ZVKViewModelBase;
};

} // namespace account
