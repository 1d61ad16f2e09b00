#pragma once

#include <functional>
#include <optional>

#include "backend/dto/tapper/TournamentPowerUp.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace tapgame {

// The counter of one owned power-up in the selection panel: how many of it to take into a game, at most 2
// and at most as many as are owned. Each press reports the number after it, also when nothing changed,
// so that the panel can keep the pair within its limit.
//
//   ZVKItemSelectPowerUpViewModel counter(owned);
//   counter.SetOnMore([](int a_number) { … });
//   counter.MoreClick();   // CurrentNum 1, then OnMore(1)
//
// Without an item, or with none owned, the counter cannot be used and its presses do nothing. Main thread
// only; identity type.
class ZVKItemSelectPowerUpViewModel final : public frame::ZVKViewPartModel {
public:
    using Changed = std::function<void(int)>;

    static constexpr int MAX_SELECTED = 2;

    explicit ZVKItemSelectPowerUpViewModel(std::optional<backend::TournamentPowerUp> a_item);

    void MoreClick();
    void LessClick();

    [[nodiscard]] frame::ZVKReactiveProperty<int>& CurrentNum() noexcept { return m_currentNum; }
    [[nodiscard]] int Quantity() const noexcept { return m_currentNum.Value(); }
    [[nodiscard]] const std::optional<backend::TournamentPowerUp>& ItemDto() const noexcept { return m_item; }
    [[nodiscard]] bool CanUse() const noexcept { return m_canUse; }
    void SetOnMore(Changed a_onMore) { m_onMore = std::move(a_onMore); }
    void SetOnLess(Changed a_onLess) { m_onLess = std::move(a_onLess); }

private:
    frame::ZVKReactiveProperty<int> m_currentNum{0};
    std::optional<backend::TournamentPowerUp> m_item;
    bool m_canUse{};
    Changed m_onMore{};
    Changed m_onLess{};
};

} // namespace tapgame
