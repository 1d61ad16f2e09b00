/*
 * Holds the owned power-ups and builds the two counters, each reporting its presses to a handler
 * here that trims the other one. The handlers look the other counter up at each press, so the two
 * can be built in either order.
 */
#include "tapgame/powerups/ZVKSelectPowerUpsViewpartModel.h"

#include "engine/core/Lifetime.h"

namespace tapgame {

std::optional<backend::TournamentPowerUp> ZVKSelectPowerUpsViewpartModel::FrostyItem() const {
    return ItemOf(FROSTY_SUBCATEGORY);
}

std::optional<backend::TournamentPowerUp> ZVKSelectPowerUpsViewpartModel::SilverItem() const {
    return ItemOf(SILVER_SUBCATEGORY);
}

// Returns a copy of the first match; later entries of the same sub-category are ignored.
std::optional<backend::TournamentPowerUp> ZVKSelectPowerUpsViewpartModel::ItemOf(int a_subcategory) const {
    if (!m_powerUps.Value()) return std::nullopt;
    for (const backend::TournamentPowerUp& powerUp : *m_powerUps.Value())
        if (powerUp.SubcategoryId() == a_subcategory) return powerUp;
    return std::nullopt;
}

// Each call replaces the stored counter with one that starts at 0, and shares its ownership with
// the caller.
ZVKSelectPowerUpsViewpartModel::Counter ZVKSelectPowerUpsViewpartModel::FrostyLogic() {
    m_frostyModel = NewCounter(FROSTY_SUBCATEGORY, &ZVKSelectPowerUpsViewpartModel::OnValueFrostChange);
    return m_frostyModel;
}

ZVKSelectPowerUpsViewpartModel::Counter ZVKSelectPowerUpsViewpartModel::SilverLogic() {
    m_silverModel = NewCounter(SILVER_SUBCATEGORY, &ZVKSelectPowerUpsViewpartModel::OnValueSilverChange);
    return m_silverModel;
}

ZVKSelectPowerUpsViewpartModel::Counter
ZVKSelectPowerUpsViewpartModel::NewCounter(int a_subcategory, void (ZVKSelectPowerUpsViewpartModel::*a_onChange)(int)) {
    auto counter = std::make_shared<ZVKItemSelectPowerUpViewModel>(ItemOf(a_subcategory));
    // A counter shown after its panel's model went keeps counting on its own.
    const auto onChange =
        engine::BindToLifetime(GetLifetime(), [this, a_onChange](int a_number) { (this->*a_onChange)(a_number); });
    counter->SetOnMore(onChange);
    counter->SetOnLess(onChange);
    return counter;
}

void ZVKSelectPowerUpsViewpartModel::OnValueFrostChange(int a_number) {
    // With Silver at 2, raising Frosty to 1 gives 3, so Silver steps down to 1. That press reports
    // back to OnValueSilverChange, which finds 1 + 1 = 2 and stops.
    if (m_silverModel && a_number + m_silverModel->Quantity() > MAX_TOGETHER) m_silverModel->LessClick();
}

void ZVKSelectPowerUpsViewpartModel::OnValueSilverChange(int a_number) {
    if (m_frostyModel && a_number + m_frostyModel->Quantity() > MAX_TOGETHER) m_frostyModel->LessClick();
}

} // namespace tapgame
