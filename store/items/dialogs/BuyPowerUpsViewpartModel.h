#pragma once

#include <functional>
#include <memory>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace store {

// The power-up dialog of the store: how many of the power-up to buy (one on every opening) against the
// balance the dialog opened with.
//
//   powerUps.Initialize(powerUp, profile, [this](auto& a_powerUp, int a_amount) { … }, [this] { Close(); });
//   powerUps.Increase();
//   powerUps.Continue();     // buys when the balance covers price × amount
//
// Main thread only.
class BuyPowerUpsViewpartModel final : public frame::ZVKViewPartModel {
public:
    using BuyPowerUps = std::function<void(const std::shared_ptr<backend::StoreItemPowerUp>&, int)>;
    using Action = std::function<void()>;

    void Initialize(std::shared_ptr<backend::StoreItemPowerUp> a_item, const backend::MyProfileDTO& a_profile,
                    BuyPowerUps a_onBuy, Action a_onExit);

    [[nodiscard]] frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItemPowerUp>>& PowerUp() noexcept {
        return m_powerUp;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<int>& AmountToBuy() noexcept { return m_amountToBuy; }
    [[nodiscard]] const backend::MyProfileDTO& ModelProfileData() const noexcept { return m_modelProfileData; }
    [[nodiscard]] const Action& OnExit() const noexcept { return m_onExit; }

    // One more, without a bound; one fewer only while above one.
    void Increase();
    void Decrease();
    // The price of the amount chosen.
    [[nodiscard]] float AmountToExpend() const;
    // Whether the balance covers that price.
    [[nodiscard]] bool CanAfford() const;
    // Buys when the balance covers the price; otherwise nothing.
    void Continue() const;

private:
    frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItemPowerUp>> m_powerUp{};
    frame::ZVKReactiveProperty<int> m_amountToBuy{0};
    backend::MyProfileDTO m_modelProfileData{};
    BuyPowerUps m_onBuyPowerUps{};
    Action m_onExit{};
};

} // namespace store
