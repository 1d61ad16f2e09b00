#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "backend/dto/store/PayMode.h"
#include "services/managers/StoreCategory.h"
#include "store/items/StoreViewModel.h"
#include "store/items/dialogs/BuyAccesoriesViewpart.h"
#include "store/items/dialogs/BuyDudidViewpart.h"
#include "store/items/dialogs/BuyPowerUpsViewpart.h"
#include "store/items/dialogs/ItemBoughtViewpart.h"
#include "store/items/subcategories/StoreSubCategoryBar.h"
#include "store/items/viewer/IStoreScreen.h"
#include "store/items/viewer/StoreItemViewer.h"
#include "store/widgets/StoreCategoryButton.h"
#include "tapgame/games/SluiceManager.h"

namespace store {

class BuyAccesoriesViewpartModel;
class BuyDudidViewpartModel;
class BuyPowerUpsViewpartModel;
class ItemBoughtViewpartModel;

// The store screen ("Store"): the category buttons, the sub-category bar, the item viewer with its item
// handlers, the player's Dudid and pending money, the buy dialogs and the purchase confirmation, an
// information panel on the first visit, the scroll tutorial of the first Power-ups taps, and the try-on
// game behind two sliding doors.
//
//   StoreView& store = *screen.GetComponent<StoreView>();
//   store.Construct(std::move(model));  store.Show();      // the navigator's road; the first run starts it
//
// A purchase blocks the screen with its loading screen until it succeeds, fails (a notice, the dialog
// kept) or is cancelled in the app store. A view added without a model does nothing. Main thread only.
class StoreView final : public engine::CopyableComponent<StoreView, frame::ZVKViewBase<StoreViewModel>>,
                        public IStoreScreen {
public:
    // Preference counter of the scroll tutorial: it runs while it is at most TUTORIAL_RUNS - 1.
    static constexpr const char* SCROLL_TUTORIAL_KEY{"InitScrollBarTutorial"};
    static constexpr int TUTORIAL_RUNS{3};
    static constexpr float DOORS_OPEN_DELAY{1.0f};
    static constexpr float WAITING_DOTS_SECONDS{1.0f};
    static constexpr float FAILURE_NOTICE_SECONDS{4.0f};
    static constexpr const char* FAILURE_TITLE{"Error"};
    static constexpr const char* FAILURE_KEY{"Shop_ButonMarket_Error"};
    // The waiting dots' light colour.
    static constexpr engine::Color LIGHT_DOT_COLOR{105.0f / 255.0f, 113.0f / 255.0f, 121.0f / 255.0f, 1.0f};

    StoreView() = default;
    StoreView(const StoreView& a_other);

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = StoreView;
        return engine::json::FieldList(
            Field("m_subCategoryBar", &Self::m_subCategoryBar), Field("m_scrollTutorial", &Self::m_scrollTutorial),
            Field("m_itemViewer", &Self::m_itemViewer), Field("m_canvasScaler", &Self::m_canvasScaler),
            Field("m_background", &Self::m_background), Field("m_viewTitle", &Self::m_viewTitle),
            Field("m_notificationTemplate", &Self::m_notificationTemplate), Field("m_btnBack", &Self::m_btnBack),
            Field("m_btnInfo", &Self::m_btnInfo), Field("m_regularFont", &Self::m_regularFont),
            Field("m_highlightFont", &Self::m_highlightFont),
            Field("m_dudidCategoryButton", &Self::m_dudidCategoryButton),
            Field("m_powerUpsCategoryButton", &Self::m_powerUpsCategoryButton),
            Field("m_accessoriesCategoryButton", &Self::m_accessoriesCategoryButton),
            Field("m_viewInfo", &Self::m_viewInfo), Field("m_moneyText", &Self::m_moneyText),
            Field("m_dudidText", &Self::m_dudidText), Field("m_loadingScreen", &Self::m_loadingScreen),
            Field("m_buyDudidViewpart", &Self::m_buyDudidViewpart),
            Field("m_buyPowerUpsViewpart", &Self::m_buyPowerUpsViewpart),
            Field("m_buyAccessoriesViewpart", &Self::m_buyAccessoriesViewpart),
            Field("m_itemBoughtViewpart", &Self::m_itemBoughtViewpart),
            Field("m_sluiceTemplate", &Self::m_sluiceTemplate),
            Field("m_audioSourcesTemplate", &Self::m_audioSourcesTemplate), Field("m_mainClip", &Self::m_mainClip),
            Field("m_itemBoughtClip", &Self::m_itemBoughtClip));
    }

    // The AR camera sleeps while the store is open.
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override;

    // The store screen as its viewer, handlers and detail panel see it
    engine::SceneObject& Background() override;
    engine::SceneObject& CanvasScaler() override;
    engine::SceneObject& Root() override { return Object(); }
    [[nodiscard]] const frame::NotificationPanelUIComponent* NoticeTemplate() const override {
        return m_notificationTemplate.Get();
    }
    // Nothing before the first profile has arrived.
    void OpenBuyDudidWindow(const std::shared_ptr<backend::StoreItemLux>& a_item) override;
    void OpenBuyPowerUpWindow(const std::shared_ptr<backend::StoreItemPowerUp>& a_item) override;
    void OpenBuyAccessoriesWindow(const std::shared_ptr<backend::StoreItemAccessory>& a_item) override;
    void OpenAccessoryDetail(const std::shared_ptr<backend::StoreItemAccessory>& a_item) override;
    // Closes the doors and opens the try game, which reopens the store on the item on show.
    void OnTryItem(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps) override;

    // The dialogs' confirm actions
    void OnBuyDudid(const std::shared_ptr<backend::StoreItemLux>& a_item, services::PayMode a_payMode);
    void OnBuyPowerUps(const std::shared_ptr<backend::StoreItemPowerUp>& a_item, int a_amount);
    void OnBuyAccesories(const std::shared_ptr<backend::StoreItemAccessory>& a_item);

    // The scroll tutorial: a hand that sweeps the row one way and back while the row scrolls along.
    void InitScrollBarTutorial(engine::ui::Image& a_image, const engine::Transform& a_initPoint,
                               const engine::Transform& a_endPoint);
    // Stops it and puts the hand back, hidden, at the row's start.
    void TryKillScrollBarTutorial();

    // Parts
    [[nodiscard]] StoreItemViewer& ItemViewer() noexcept { return m_itemViewer; }
    [[nodiscard]] StoreSubCategoryBar& SubCategoryBar() noexcept { return m_subCategoryBar; }
    [[nodiscard]] tapgame::SluiceManager* Sluice() const { return m_sluice.Get(); }
    [[nodiscard]] frame::GenericAudioSources* AudioSources() const { return m_audioSources.Get(); }

protected:
    void OnFirstRun() override;
    void ExtendedOnFrame() override;
    void ExtendedDispose() override;

private:
    // Start-up
    void WireCategoryButtons();
    void WireDialogs();
    void MakeDoors();

    // Model listeners
    void OnProfileDataChanged(const std::optional<backend::MyProfileDTO>& a_profile);
    void OnCategoryChanged(const StoreCategory& a_newState);
    void StartWaitingDots();
    void ShowWaitingDots(int a_darkDot);

    // Buying
    [[nodiscard]] bool CanOpenDialog();
    void ShowBackground(bool a_shown);
    void ShowLoading(bool a_shown);
    void OnPurchaseFailed();
    void PlayItemBought();
    void ShowItemBought(std::shared_ptr<backend::StoreItem> a_item, std::optional<ItemBoughQuantityPair> a_amount,
                        std::function<void()> a_onOk);

    // Serialised
    StoreSubCategoryBar m_subCategoryBar;
    engine::Ref<engine::ui::Image> m_scrollTutorial;
    StoreItemViewer m_itemViewer;
    engine::Ref<engine::SceneObject> m_canvasScaler;
    engine::Ref<engine::SceneObject> m_background;
    engine::Ref<engine::ui::Label> m_viewTitle;
    engine::Ref<frame::NotificationPanelUIComponent> m_notificationTemplate;
    engine::Ref<engine::ui::Button> m_btnBack;
    engine::Ref<engine::ui::Button> m_btnInfo;
    std::shared_ptr<engine::ui::Font> m_regularFont{};
    std::shared_ptr<engine::ui::Font> m_highlightFont{};
    StoreCategoryButton m_dudidCategoryButton;
    StoreCategoryButton m_powerUpsCategoryButton;
    StoreCategoryButton m_accessoriesCategoryButton;
    engine::Ref<frame::InfoGenericViewPanelUIComponent> m_viewInfo;
    engine::Ref<engine::ui::Label> m_moneyText;
    engine::Ref<engine::ui::Label> m_dudidText;
    engine::Ref<engine::SceneObject> m_loadingScreen;
    engine::Ref<BuyDudidViewpart> m_buyDudidViewpart;
    engine::Ref<BuyPowerUpsViewpart> m_buyPowerUpsViewpart;
    engine::Ref<BuyAccesoriesViewpart> m_buyAccessoriesViewpart;
    engine::Ref<ItemBoughtViewpart> m_itemBoughtViewpart;
    engine::TemplateRef m_sluiceTemplate;
    engine::TemplateRef m_audioSourcesTemplate;
    engine::AssetRef<engine::AudioClip> m_mainClip;
    engine::AssetRef<engine::AudioClip> m_itemBoughtClip;

    // Built
    engine::tween::Sequence m_scrollTutorialSequence{};
    engine::Ref<frame::GenericAudioSources> m_audioSources{};
    std::shared_ptr<BuyDudidViewpartModel> m_dudidViewpartModel{};
    std::shared_ptr<BuyPowerUpsViewpartModel> m_powerUpsViewpartModel{};
    std::shared_ptr<BuyAccesoriesViewpartModel> m_buyAccessoriesViewpartModel{};
    std::shared_ptr<ItemBoughtViewpartModel> m_itemBoughtViewpartModel{};
    engine::tween::Tween m_walletDataAnim{};
    // The dark dot the waiting animation shows, so that the texts change only when it moves.
    int m_darkDot{-1};
    engine::Ref<tapgame::SluiceManager> m_sluice{};
    bool m_eventsAdded{};
};

} // namespace store
