#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewPartModel.h"
#include "store/merchandise/HostedShopManager.h"

namespace store {

// The cart part's model: the app's shop client, whose cart the part shows and changes.
class CartDetailController final : public frame::ZVKViewPartModel {
public:
    explicit CartDetailController(std::shared_ptr<store::HostedShopManager> a_hostedShopManager)
        : m_hostedShopManager(std::move(a_hostedShopManager)) {}

    // Null for a screen opened without a shop client.
    [[nodiscard]] store::HostedShopManager* HostedShopManager() const noexcept { return m_hostedShopManager.get(); }

private:
    std::shared_ptr<store::HostedShopManager> m_hostedShopManager;
};

} // namespace store
