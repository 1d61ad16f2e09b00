#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/PayMode.h"
#include "backend/dto/store/StoreItem.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace store {

// The Dudid-pack dialog of the store: the pack, the pay mode chosen (none on every opening) and the
// request to buy, which the screen carries out.
//
//   dudid.Initialize(pack, model.ProfileData(), [this](auto& a_pack, PayMode a_mode) { … }, [this] { Close(); });
//   dudid.ChangePayingMode(services::PayMode::Wallet);
//   dudid.Buy();
//
// The profile property is the screen model's, which outlives the dialog. Main thread only.
class BuyDudidViewpartModel final : public frame::ZVKViewPartModel {
public:
    using ProfileProperty = frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>>;
    using RequestBuy = std::function<void(const std::shared_ptr<backend::StoreItemLux>&, services::PayMode)>;
    using Action = std::function<void()>;

    void Initialize(std::shared_ptr<backend::StoreItemLux> a_item, ProfileProperty& a_profileData,
                    RequestBuy a_onRequestBuy, Action a_onBack);

    [[nodiscard]] frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItemLux>>& LuxItem() noexcept {
        return m_luxItem;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<services::PayMode>& PayingMode() noexcept { return m_payingMode; }
    // Null before the first Initialize.
    [[nodiscard]] ProfileProperty* ModelProfileData() const noexcept { return m_modelProfileData; }
    [[nodiscard]] const Action& OnBackBtn() const noexcept { return m_onBackBtn; }

    // Whether the prize wallet holds the pack's price, compared in whole cents; never without a profile.
    [[nodiscard]] bool WalletCanPay() const;

    void ChangePayingMode(services::PayMode a_mode) { m_payingMode.SetValue(a_mode); }
    // Asks for the purchase in the mode chosen; nothing without one.
    void Buy() const;

private:
    frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItemLux>> m_luxItem{};
    frame::ZVKReactiveProperty<services::PayMode> m_payingMode{services::PayMode::None};
    ProfileProperty* m_modelProfileData{};
    RequestBuy m_onRequestBuy{};
    Action m_onBackBtn{};
};

} // namespace store
