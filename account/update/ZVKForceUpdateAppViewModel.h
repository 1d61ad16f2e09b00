#pragma once

#include <string>

#include "frame/mvvm/ZVKViewModelBase.h"

namespace account {

// The forced update's model: the app's page in the platform's app store.
class ZVKForceUpdateAppViewModel final : public frame::ZVKViewModelBase {
public:
    static constexpr std::string_view STORE_PAGE_PREFIX{"market://details?id="};

    using ZVKViewModelBase::ZVKViewModelBase;

    // The page of this app, by its application identifier.
    [[nodiscard]] static std::string StorePage();
    void GoToStore();
};

} // namespace account
