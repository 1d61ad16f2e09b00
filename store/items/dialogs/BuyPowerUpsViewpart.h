#pragma once

#include <memory>

#include "backend/dto/store/StoreItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/items/dialogs/BuyPowerUpsViewpartModel.h"

namespace store {

// The power-up dialog of the store: the power-up with the amount owned and its unit price, the amount to
// buy with add and remove, and the total on the continue button, in the warning colour while the balance
// does not cover it.
//
//   dialog.Construct(powerUpsModel);
//
// It wires itself when it first runs. Main thread only.
class BuyPowerUpsViewpart final
    : public engine::CopyableComponent<BuyPowerUpsViewpart, frame::ZVKViewPart<BuyPowerUpsViewpartModel>> {
public:
    static constexpr engine::Color AFFORDABLE_TOTAL_COLOR{105.0f / 255.0f, 113.0f / 255.0f, 121.0f / 255.0f, 1.0f};
    static constexpr engine::Color UNAFFORDABLE_TOTAL_COLOR{1.0f, 52.0f / 255.0f, 85.0f / 255.0f, 1.0f};

    BuyPowerUpsViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = BuyPowerUpsViewpart;
        return engine::json::FieldList(
            Field("m_nameText", &Self::m_nameText), Field("m_amountNowText", &Self::m_amountNowText),
            Field("m_amountToBuyText", &Self::m_amountToBuyText), Field("m_priceText", &Self::m_priceText),
            Field("m_buttonText", &Self::m_buttonText), Field("m_buttonAddAmount", &Self::m_buttonAddAmount),
            Field("m_buttonRemoveAmount", &Self::m_buttonRemoveAmount),
            Field("m_buttonContinue", &Self::m_buttonContinue), Field("m_buttonExit", &Self::m_buttonExit));
    }

protected:
    void OnFirstRun() override;

private:
    void OnPowerUp(const std::shared_ptr<backend::StoreItemPowerUp>& a_powerUp);
    void OnAmount(const int& a_amount);
    void Exit();
    void Continue();
    void Increase();
    void Decrease();

    engine::Ref<engine::ui::Label> m_nameText;
    engine::Ref<engine::ui::Label> m_amountNowText;
    engine::Ref<engine::ui::Label> m_amountToBuyText;
    engine::Ref<engine::ui::Label> m_priceText;
    engine::Ref<engine::ui::Label> m_buttonText;
    engine::Ref<engine::ui::Button> m_buttonAddAmount;
    engine::Ref<engine::ui::Button> m_buttonRemoveAmount;
    engine::Ref<engine::ui::Button> m_buttonContinue;
    engine::Ref<engine::ui::Button> m_buttonExit;
};

} // namespace store
