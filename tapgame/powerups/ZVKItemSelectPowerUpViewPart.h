#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tapgame/powerups/ZVKItemSelectPowerUpViewModel.h"

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

namespace tapgame {

// One counter of the selection panel: the chosen number, plus and minus, and how many are owned
// ("Shop_PowerUp_Have" with the amount). A counter that cannot be used is greyed in the inactive colour
// and its buttons do not take clicks.
//
//   counter.Construct(panelModel.FrostyLogic());   // before its object is shown
//
// Disposing it disposes its own subscriptions only: the model belongs to the panel's model. Main thread
// only.
class ZVKItemSelectPowerUpViewPart final
    : public engine::CopyableComponent<ZVKItemSelectPowerUpViewPart,
                                       frame::ZVKViewPart<ZVKItemSelectPowerUpViewModel>> {
public:
    static constexpr std::string_view AMOUNT_KEY{"Shop_PowerUp_Have"};

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKItemSelectPowerUpViewPart;
        return engine::json::FieldList(
            Field("NumText", &Self::m_numText), Field("More", &Self::m_more), Field("Less", &Self::m_less),
            Field("MoreTx", &Self::m_moreTx), Field("LessTx", &Self::m_lessTx),
            Field("CurrentAmountTx", &Self::m_currentAmountTx), Field("InActive", &Self::m_inActive));
    }

    void UpdateUi(int a_number);

protected:
    void OnConstruct() override;
    void OnEnable() override;

private:
    void Bind();
    void More();
    void Less();
    void Grey(engine::ui::Button* a_button) const;

    engine::Ref<engine::ui::Label> m_numText{};
    engine::Ref<engine::ui::Button> m_more{};
    engine::Ref<engine::ui::Button> m_less{};
    engine::Ref<engine::ui::Label> m_moreTx{};
    engine::Ref<engine::ui::Label> m_lessTx{};
    engine::Ref<engine::ui::Label> m_currentAmountTx{};
    engine::Color m_inActive{0.5f, 0.5f, 0.5f, 1.0f};
};

} // namespace tapgame
