#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"

namespace store {

class HostedShopManager;

// Keeps the application's shop client, which outlives the screen.
class ZVKMerchandisingViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKMerchandisingViewModel(frame::INavigator& a_navigator, std::shared_ptr<HostedShopManager> a_shop)
        : ZVKViewModelBase(a_navigator), m_shop(std::move(a_shop)) {}

private:
    std::shared_ptr<HostedShopManager> m_shop;
};

} // namespace store
