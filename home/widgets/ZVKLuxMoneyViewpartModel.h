#pragma once

#include "engine/core/Event.h"
#include "frame/mvvm/ZVKViewPartModel.h"

namespace home {

// The player's Dudid and prize money for the counters part; its owner writes them, the part shows them.
//
//   auto counters = std::make_shared<ZVKLuxMoneyViewpartModel>();
//   countersPart.Construct(counters);
//   counters->UpdateInfo(profile.Dudid(), profile.MoneyWon());   // the part rewrites both texts
//
// Main thread only; shared by its owner and the part.
class ZVKLuxMoneyViewpartModel final : public frame::ZVKViewPartModel {
public:
    ZVKLuxMoneyViewpartModel() = default;

    // Stores both values, then raises OnUpdateInfo.
    void UpdateInfo(int a_luxes, float a_money);

    [[nodiscard]] engine::EventSink<> OnUpdateInfo() { return m_onUpdateInfo.Sink(); }
    [[nodiscard]] int Dudid() const noexcept { return m_dudid; }
    // Euros.
    [[nodiscard]] float Money() const noexcept { return m_money; }

private:
    engine::Event<> m_onUpdateInfo;
    int m_dudid{};
    float m_money{};
};

} // namespace home
