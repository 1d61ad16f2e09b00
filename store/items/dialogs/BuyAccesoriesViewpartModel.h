#pragma once

#include <functional>
#include <memory>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace store {

// The accessory dialog of the store: confirms the purchase of one accessory. It is only opened for an
// accessory that the balance covers, so it checks nothing itself.
//
//   accessories.Initialize(accessory, profile, [this](auto& a_accessory) { … }, [this] { Close(); });
//
// Main thread only.
class BuyAccesoriesViewpartModel final : public frame::ZVKViewPartModel {
public:
    using BuyAccesory = std::function<void(const std::shared_ptr<backend::StoreItemAccessory>&)>;
    using Action = std::function<void()>;

    void Initialize(std::shared_ptr<backend::StoreItemAccessory> a_accessory, const backend::MyProfileDTO& a_profile,
                    BuyAccesory a_onBuy, Action a_onExit);

    [[nodiscard]] frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItemAccessory>>& Accessory() noexcept {
        return m_accessory;
    }
    [[nodiscard]] const backend::MyProfileDTO& ProfileDTO() const noexcept { return m_profileDTO; }

    void Continue() const;
    void Exit() const;

private:
    frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItemAccessory>> m_accessory{};
    backend::MyProfileDTO m_profileDTO{};
    Action m_exitAction{};
    BuyAccesory m_onBuyAccesory{};
};

} // namespace store
