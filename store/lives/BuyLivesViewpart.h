#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "backend/dto/store/PayMode.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/lives/BuyLivesViewpartModel.h"
#include "store/widgets/ButtonPairs.h"
#include "store/widgets/ItemBoughtUIComponent.h"
#include "store/widgets/PayingModeBtn.h"

namespace store {

// The purchase dialog of one lives pack: the pack with its price, the balance and lives at opening, a choice
// between the prize wallet (only when it holds the price) and the app store, and continue, which buys.
//
//   auto& dialog = *engine::Instantiate(buyTemplate, parent).GetComponent<BuyLivesViewpart>();
//   dialog.Construct(lives.BuyLivesModel());
//
// It fills itself when it first runs. A bought pack shows the item-bought panel, whose OK sends the pack's
// and the pay mode's analytics and runs the model's confirmation; a failure shows an "Error" notice for 4 s
// and keeps the mode chosen; a cancel only hides the loading screen. Exit runs the model's back action.
// Main thread only.
class BuyLivesViewpart final
    : public engine::CopyableComponent<BuyLivesViewpart, frame::ZVKViewPart<BuyLivesViewpartModel>> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/BuyLivesViewpart"};
    static constexpr std::array<std::string_view, 3> LIVE_PRODUCT_KEYS{
        "Tournament_BuyLifes_Title_Pack1", "Tournament_BuyLifes_Title_Pack2", "Tournament_BuyLifes_Title_Pack3"};
    static constexpr std::string_view ERROR_KEY{"Shop_ButonMarket_Error"};
    static constexpr float ERROR_SECONDS{4.0f};

    // The pay-mode buttons are the store dialogs' (the name stays for the lives dialog's readers).
    using PayingModeBtn = store::PayingModeBtn;
    // How the wallet button looks when the wallet cannot pay.
    static constexpr float UNAFFORDABLE_ALPHA{PayingModeBtn::UNAFFORDABLE_ALPHA};

    BuyLivesViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = BuyLivesViewpart;
        return engine::json::FieldList(
            Field("m_exitButton", &Self::m_exitButton), Field("m_continueButton", &Self::m_continueButton),
            Field("m_btnWallet", &Self::m_btnWallet), Field("m_btnMarket", &Self::m_btnMarket),
            Field("m_name", &Self::m_name), Field("m_price", &Self::m_price),
            Field("m_moneyCount", &Self::m_moneyCount), Field("m_livesCount", &Self::m_livesCount),
            Field("m_buttonSelectedColor", &Self::m_buttonSelectedColor),
            Field("m_buttonUnselectedColor", &Self::m_buttonUnselectedColor),
            Field("m_buttonSelectedSprite", &Self::m_buttonSelectedSprite),
            Field("m_buttonUnselectedSprite", &Self::m_buttonUnselectedSprite),
            Field("m_buttonCanContinueSprite", &Self::m_buttonCanContinueSprite),
            Field("m_buttonCanNotContinueSprite", &Self::m_buttonCanNotContinueSprite),
            Field("m_productImage", &Self::m_productImage), Field("m_productSprite", &Self::m_productSprite),
            Field("m_loadingScreen", &Self::m_loadingScreen),
            Field("m_itemBoughtUIComponent", &Self::m_itemBoughtUIComponent));
    }

protected:
    void OnFirstRun() override;

private:
    void ShowPack();
    void OnPayingMode(const services::PayMode& a_mode);
    [[nodiscard]] PayModeLooks Looks() const;
    void Back();
    void ChooseWallet();
    void ChooseMarket();
    void Purchase();
    void OnBought(std::int32_t a_extraLives);
    void OnFailed();
    void ShowLoading(bool a_shown) const;
    void AfterPurchase();

    engine::Ref<engine::ui::Button> m_exitButton;
    ButtonPairImage m_continueButton;
    PayingModeBtn m_btnWallet;
    PayingModeBtn m_btnMarket;
    engine::Ref<engine::ui::Label> m_name;
    engine::Ref<engine::ui::Label> m_price;
    engine::Ref<engine::ui::Label> m_moneyCount;
    engine::Ref<engine::ui::Label> m_livesCount;
    engine::Color m_buttonSelectedColor{engine::Color::White()};
    engine::Color m_buttonUnselectedColor{engine::Color::Black()};
    engine::AssetRef<engine::Sprite> m_buttonSelectedSprite;
    engine::AssetRef<engine::Sprite> m_buttonUnselectedSprite;
    engine::AssetRef<engine::Sprite> m_buttonCanContinueSprite;
    engine::AssetRef<engine::Sprite> m_buttonCanNotContinueSprite;
    engine::Ref<engine::ui::RawImage> m_productImage;
    std::vector<engine::AssetRef<engine::Sprite>> m_productSprite;
    engine::Ref<engine::SceneObject> m_loadingScreen;
    engine::Ref<ItemBoughtUIComponent> m_itemBoughtUIComponent;
};

} // namespace store
