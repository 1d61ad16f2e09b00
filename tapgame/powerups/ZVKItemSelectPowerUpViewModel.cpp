/*
 * Moves the selected number one step within its bounds, then reports the resulting number to the
 * callback of that direction.
 */
#include "tapgame/powerups/ZVKItemSelectPowerUpViewModel.h"

#include <utility>

namespace tapgame {

// A true m_canUse implies an item, so MoreClick may dereference it. m_item must stay declared
// before m_canUse, whose initialiser reads it.
ZVKItemSelectPowerUpViewModel::ZVKItemSelectPowerUpViewModel(std::optional<backend::TournamentPowerUp> a_item)
    : m_item(std::move(a_item)), m_canUse(m_item.has_value() && m_item->Amount() > 0) {}

void ZVKItemSelectPowerUpViewModel::MoreClick() {
    if (!m_canUse) return;
    const int current = m_currentNum.Value();
    if (current < MAX_SELECTED && current < m_item->Amount()) m_currentNum.SetValue(current + 1);
    if (m_onMore) m_onMore(m_currentNum.Value());
}

void ZVKItemSelectPowerUpViewModel::LessClick() {
    if (!m_canUse) return;
    if (m_currentNum.Value() > 0) m_currentNum.SetValue(m_currentNum.Value() - 1);
    if (m_onLess) m_onLess(m_currentNum.Value());
}

} // namespace tapgame
