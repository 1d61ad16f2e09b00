#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/dto/tapper/TournamentPowerUp.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/powerups/ZVKItemSelectPowerUpViewModel.h"

namespace tapgame {

// The selection panel's model: of the owned power-ups, how many of sub-category 1 (Frosty) and of
// sub-category 2 (Silver) to take into a game, at most 2 of each and at most 2 together. Raising one
// counter past the pair's limit takes one from the other.
//
//   panelModel->ChangePowerUps(owned);        // the panel shows its counters
//   const int frosty = panelModel->FrostyModel()->Quantity();
//
// Main thread only; identity type.
class ZVKSelectPowerUpsViewpartModel final : public frame::ZVKViewPartModel {
public:
    using PowerUpList = std::optional<std::vector<backend::TournamentPowerUp>>;
    using Counter = std::shared_ptr<ZVKItemSelectPowerUpViewModel>;

    static constexpr int FROSTY_SUBCATEGORY = 1;
    static constexpr int SILVER_SUBCATEGORY = 2;
    static constexpr int MAX_TOGETHER = 2;

    void ChangePowerUps(PowerUpList a_powerUps) { m_powerUps.SetValue(std::move(a_powerUps)); }
    // The first owned power-up of the sub-category; none without a list.
    [[nodiscard]] std::optional<backend::TournamentPowerUp> FrostyItem() const;
    [[nodiscard]] std::optional<backend::TournamentPowerUp> SilverItem() const;
    // A new counter on the item, kept as the model's, its presses held to the pair's limit.
    Counter FrostyLogic();
    Counter SilverLogic();

    [[nodiscard]] frame::ZVKReactiveProperty<PowerUpList>& PowerUps() noexcept { return m_powerUps; }
    // Null until the panel built them.
    [[nodiscard]] const Counter& FrostyModel() const noexcept { return m_frostyModel; }
    [[nodiscard]] const Counter& SilverModel() const noexcept { return m_silverModel; }

private:
    [[nodiscard]] std::optional<backend::TournamentPowerUp> ItemOf(int a_subcategory) const;
    Counter NewCounter(int a_subcategory, void (ZVKSelectPowerUpsViewpartModel::*a_onChange)(int));
    void OnValueFrostChange(int a_number);
    void OnValueSilverChange(int a_number);

    frame::ZVKReactiveProperty<PowerUpList> m_powerUps{};
    Counter m_frostyModel{};
    Counter m_silverModel{};
};

} // namespace tapgame
