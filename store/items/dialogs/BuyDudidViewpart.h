#pragma once

#include <memory>

#include "backend/dto/store/PayMode.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/items/dialogs/BuyDudidViewpartModel.h"
#include "store/widgets/ButtonPairs.h"
#include "store/widgets/PayingModeBtn.h"

namespace store {

// The Dudid-pack dialog of the store: the pack's name and price, the prize wallet (only when it holds the
// price) or the app store, and continue, which asks the screen to buy in the mode chosen.
//
//   dialog.Construct(dudidModel);
//   dudidModel->Initialize(pack, model.ProfileData(), onBuy, onBack);   // before or after the first show
//
// It wires itself when it first runs and redraws on every new pack and pay mode. Main thread only.
class BuyDudidViewpart final
    : public engine::CopyableComponent<BuyDudidViewpart, frame::ZVKViewPart<BuyDudidViewpartModel>> {
public:
    BuyDudidViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = BuyDudidViewpart;
        return engine::json::FieldList(
            Field("m_exitButton", &Self::m_exitButton), Field("m_btnWallet", &Self::m_btnWallet),
            Field("m_btnMarket", &Self::m_btnMarket), Field("m_name", &Self::m_name), Field("m_price", &Self::m_price),
            Field("m_buttonUnselectedSprite", &Self::m_buttonUnselectedSprite),
            Field("m_buttonSelectedSprite", &Self::m_buttonSelectedSprite),
            Field("m_buttonCanContinueSprite", &Self::m_buttonCanContinueSprite),
            Field("m_buttonCanNotContinueSprite", &Self::m_buttonCanNotContinueSprite),
            Field("m_buttonUnselectedColor", &Self::m_buttonUnselectedColor),
            Field("m_buttonSelectedColor", &Self::m_buttonSelectedColor),
            Field("m_continueButton", &Self::m_continueButton));
    }

protected:
    void OnFirstRun() override;

private:
    void OnItem(const std::shared_ptr<backend::StoreItemLux>& a_item);
    void OnPayingMode(const services::PayMode& a_mode);
    void ChooseWallet();
    void ChooseMarket();
    void Continue();
    void Back();
    [[nodiscard]] PayModeLooks Looks() const;

    engine::Ref<engine::ui::Button> m_exitButton;
    PayingModeBtn m_btnWallet;
    PayingModeBtn m_btnMarket;
    engine::Ref<engine::ui::Label> m_name;
    engine::Ref<engine::ui::Label> m_price;
    engine::AssetRef<engine::Sprite> m_buttonUnselectedSprite;
    engine::AssetRef<engine::Sprite> m_buttonSelectedSprite;
    engine::AssetRef<engine::Sprite> m_buttonCanContinueSprite;
    engine::AssetRef<engine::Sprite> m_buttonCanNotContinueSprite;
    engine::Color m_buttonUnselectedColor{engine::Color::Black()};
    engine::Color m_buttonSelectedColor{engine::Color::White()};
    ButtonPairImage m_continueButton;
};

} // namespace store
