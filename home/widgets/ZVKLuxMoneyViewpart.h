#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "home/widgets/ZVKLuxMoneyViewpartModel.h"

namespace home {

// The currency counters: the Dudid and the prize money, each with its button, icon and loading icon.
//
//   countersPart.Construct(counters);          // counters: a shared ZVKLuxMoneyViewpartModel
//   countersPart.MoneyBtn()->OnClick().AddListener(…);                 // the owner binds both buttons
//   counters->UpdateInfo(120, 2.675f);          // "120" and "2.67€" (in en-US), loading icons hidden
//
// From its first frame on it rewrites both texts at every update of its model; the money button becomes
// interactable 2 seconds (scaled) after that first frame, and is expected to start non-interactable.
// Main thread only.
class ZVKLuxMoneyViewpart final
    : public engine::CopyableComponent<ZVKLuxMoneyViewpart, frame::ZVKViewPart<ZVKLuxMoneyViewpartModel>> {
public:
    // The delay before the money button works, in scaled seconds.
    static constexpr float WALLET_BUTTON_DELAY{2.0f};

    ZVKLuxMoneyViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKLuxMoneyViewpart;
        return engine::json::FieldList(Field("Dudid", &Self::m_dudid), Field("Money", &Self::m_money),
                                       Field("LuxBtn", &Self::m_luxBtn), Field("MoneyBtn", &Self::m_moneyBtn),
                                       Field("DudidIcon", &Self::m_dudidIcon), Field("MoneyIcon", &Self::m_moneyIcon),
                                       Field("DudidLoadingIcon", &Self::m_dudidLoadingIcon),
                                       Field("MoneyLoadingIcon", &Self::m_moneyLoadingIcon));
    }

    // The money amount as the counter writes it: rounded to cents, a midpoint to even, in the device's
    // culture, followed by "€".
    [[nodiscard]] static std::string MoneyText(float a_money);

    // What the owner binds.
    [[nodiscard]] engine::ui::Button* LuxBtn() const { return m_luxBtn.Get(); }
    [[nodiscard]] engine::ui::Button* MoneyBtn() const { return m_moneyBtn.Get(); }
    [[nodiscard]] engine::ui::Image* DudidIcon() const { return m_dudidIcon.Get(); }
    [[nodiscard]] engine::ui::Image* MoneyIcon() const { return m_moneyIcon.Get(); }
    [[nodiscard]] engine::ui::Label* GetDudidText() const { return m_dudid.Get(); }

protected:
    void OnFirstRun() override;
    void UniqueDisposing() override;

private:
    void SetLuxMoneyData();
    void EnableWalletButton();

    engine::Ref<engine::ui::Label> m_dudid;
    engine::Ref<engine::ui::Label> m_money;
    engine::Ref<engine::ui::Button> m_luxBtn;
    engine::Ref<engine::ui::Button> m_moneyBtn;
    engine::Ref<engine::ui::Image> m_dudidIcon;
    engine::Ref<engine::ui::Image> m_moneyIcon;
    engine::Ref<engine::ui::Image> m_dudidLoadingIcon;
    engine::Ref<engine::ui::Image> m_moneyLoadingIcon;
    engine::tween::Sequence m_walletTimer{};
};

} // namespace home
