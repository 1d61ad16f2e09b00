#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/dto/store/StoreItem.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "frame/itembackground/ItemBackground.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "store/items/viewer/ColorChanger.h"
#include "store/widgets/ButtonPairs.h"

namespace frame {
class IAudioClipBundleLoader;
class StoreViewerBounds;
} // namespace frame

namespace tapgame {
class Pimbo;
class PimboOutfit;
class PowerUpGroup;
} // namespace tapgame

namespace store {

class IStoreItemHandler;
class IStoreScreen;
class StoreViewModel;
namespace Store {
class ItemDetailModel;
}

// The centre of the store screen: the item on show with its backdrop, model or dressed Pimbo, title,
// price, amount, description, try, detail and buy buttons. For each item it builds the item's handler,
// which fills it for the item's kind. Texts and arrows registered for colour changing take the colours
// of the backdrop on show, and their own colours back while there is none.
//
//   viewer.Initialize(screen, model, screenRoot);                // makes the Pimbo
//   packs.OnChangeItemLux().Add(Delegate<…>::Bind<&StoreItemViewer::OnChangeItemLux>(viewer));
//   viewer.ItemPriceText("0");                                   // hides the price row
//
// A plain object of the store screen, whose template sets its references; it holds one handler at a
// time and lives as long as the screen. A copy (the screen's, when its template is instantiated) takes
// the template settings only. Main thread only.
class StoreItemViewer {
public:
    // How long loading may take before the item spinner shows.
    static constexpr float LOADING_SPINNER_DELAY{0.1f};

    StoreItemViewer();
    StoreItemViewer(const StoreItemViewer& a_other);
    ~StoreItemViewer();
    StoreItemViewer& operator=(const StoreItemViewer&) = delete;

    // Set-up: keeps the screen and the model, makes the Pimbo under a_parent, dressed by the model's
    // dressing manager, and registers its own texts and arrows for colour changing.
    void Initialize(IStoreScreen& a_view, StoreViewModel& a_model, engine::SceneObject& a_parent);

    // Items: each disposes the handler on show, then builds the item's.
    void OnChangeItemLux(const std::shared_ptr<backend::StoreItemLux>& a_item);
    void OnChangeItemPowerUp(const std::shared_ptr<backend::StoreItemPowerUp>& a_item);
    void OnChangeItemAccesory(const std::shared_ptr<backend::StoreItemAccessory>& a_item);
    void OnCurrentItemChanged(const std::shared_ptr<backend::StoreItem>& a_item);
    // One item hides the step arrows.
    void OnCurrentSubcategoryItemCountChanged(const int& a_count);

    // What the handlers fill
    // Yes shows the item spinner after LOADING_SPINNER_DELAY; no hides it at once.
    void LoadingItemImage(bool a_loading);
    // "0" hides the price row.
    void ItemPriceText(const std::string& a_text);
    // The amount owned; -1 hides it.
    void QuantityText(int a_amount);
    // Empty hides the description.
    void DescriptionText(const std::string& a_text);
    // An empty text or no action hides the try button.
    void SetTryAction(const std::string& a_text, std::function<void()> a_action);
    // Places the object in front of the capture camera, scaled so that its bounds fit the view at half the
    // far plane. An object without bounds, or with a flat one, keeps its scale and is only placed.
    void FrameItem(engine::SceneObject& a_object, const std::vector<frame::StoreViewerBounds*>& a_bounds);
    void OnTryItem(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps);

    // Colour changing
    // Registers each graphic with the colour it has now, recolours them all once and answers the
    // changers, which the caller disposes to unregister.
    [[nodiscard]] std::vector<std::shared_ptr<ColorChanger>>
    SubscribeToColorChanging(const std::vector<ColorChangerEntry>& a_entries);
    // Without a backdrop every graphic gets its own colour back; with one, Main graphics take its text
    // colour and Arrow graphics its arrow colour. A Price changer throws std::out_of_range.
    void ChangeColor();

    // The open accessory detail panel follows the accessory on show; null while none is open.
    Store::ItemDetailModel* ItemDetailModel{};

    [[nodiscard]] IStoreScreen& View() const;
    [[nodiscard]] StoreViewModel& Model() const;
    [[nodiscard]] tapgame::Pimbo* Pimbo() const { return m_pimbo.Get(); }
    [[nodiscard]] frame::ZVKReactiveProperty<engine::Ref<frame::ItemBackground>>& BackgroundProperty() noexcept {
        return m_background;
    }
    [[nodiscard]] const std::shared_ptr<frame::IAudioClipBundleLoader>& AudioLoader() const noexcept {
        return m_audioLoader;
    }
    [[nodiscard]] const IStoreItemHandler* Handler() const noexcept { return m_handler.get(); }
    // Expires when the viewer goes, for parts that may outlive it while the screen is torn down.
    [[nodiscard]] std::weak_ptr<const void> LifetimeToken() const { return m_lifetime.Token(); }

    // References set in the template
    engine::TemplateRef m_itemDetailTemplate{};
    engine::TemplateRef m_pimboTemplate{};
    engine::Ref<engine::Camera> m_capturingCamera{};
    engine::Ref<engine::ui::RawImage> m_itemImage{};
    engine::Ref<engine::SceneObject> m_itemViewerContent{};
    engine::Ref<engine::SceneObject> m_containerLoadingImage{};
    engine::Ref<engine::ui::Label> m_title{};
    engine::Ref<engine::ui::Label> m_quantityText{};
    engine::Ref<engine::SceneObject> m_descriptionGroup{};
    engine::Ref<engine::ui::Label> m_descriptionText{};
    ButtonPairText m_detailButton{};
    engine::Ref<engine::ui::Image> m_detailButtonBar{};
    engine::Ref<engine::SceneObject> m_loadingItemImage{};
    ButtonPairImage m_btnPrevItem{};
    ButtonPairImage m_btnNextItem{};
    engine::Ref<engine::SceneObject> m_testButtonGroup{};
    ButtonPairText m_testButton{};
    engine::Ref<engine::ui::Button> m_viewerButton{};
    engine::Ref<engine::ui::Image> m_buttonBackground{};
    engine::Ref<engine::ui::Label> m_buttonText{};
    engine::Ref<engine::SceneObject> m_viewerButtonLoadingBtn{};
    engine::AssetRef<engine::Sprite> m_buttonSpriteLocked{};
    engine::AssetRef<engine::Sprite> m_buttonSpriteBuy{};
    engine::Ref<engine::SceneObject> m_luxQuantityGroup{};
    engine::Ref<engine::ui::Label> m_itemPrice{};
    engine::AssetRef<engine::Material> m_priceRegularMaterial{};
    engine::AssetRef<engine::Material> m_priceUnbuyableMaterial{};
    engine::Ref<engine::ui::Image> m_currencyImage{};
    engine::AssetRef<engine::Sprite> m_currencySpriteDudid{};

    // The pack or power-up model on show; null for none.
    engine::Ref<engine::SceneObject> ActualItemAsset{};

private:
    template <typename Handler, typename Item, typename... Extra>
    void ChangeHandler(const std::shared_ptr<Item>& a_item, Extra&... a_extra);

    IStoreScreen* m_view{};
    StoreViewModel* m_model{};
    engine::Ref<tapgame::Pimbo> m_pimbo{};
    frame::ZVKReactiveProperty<engine::Ref<frame::ItemBackground>> m_background{};
    std::shared_ptr<frame::IAudioClipBundleLoader> m_audioLoader{};
    std::unique_ptr<IStoreItemHandler> m_handler{};
    engine::tween::Sequence m_loadingItemSequence{};
    std::shared_ptr<ColorChangerList> m_colorChangerList{std::make_shared<ColorChangerList>()};
    // The viewer's own colour changers and its backdrop subscription.
    frame::ZVKCompositeDisposable m_disposables{};
    engine::Lifetime m_lifetime{};
};

} // namespace store

// Templates give the viewer as one record of its references, each member optional:
// {"m_title": "Viewer/Title", "m_btnNextItem": {"m_button": …, "m_image": …}, "m_pimboTemplate": path, …}.
template <> struct engine::FieldKind<store::StoreItemViewer> {
    static void Read(const Json& a_json, store::StoreItemViewer& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::StoreItemViewer& a_value, const CloneContext& a_context);
};
