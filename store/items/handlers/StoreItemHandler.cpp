/*
 * Fills the store viewer for one item and keeps its price and buy button in step with the player's
 * profile. Start writes the texts and pictures, draws a neutral button and starts one query for
 * the backdrop and the kind's own assets. When the backdrop arrives, OnBackground installs it and
 * subscribes to the profile; from then on OnChangeProfileData colours the price and calls the
 * kind's DrawButton, which picks one of the button looks. The widgets belong to the viewer and not
 * to the handler, so listeners left on the buy and detail buttons are cleared before new ones go
 * in.
 */
#include "store/items/handlers/StoreItemHandler.h"

#include <string_view>
#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/core/Log.h"
#include "frame/components/StoreViewerBounds.h"
#include "frame/itembackground/ItemBackground.h"
#include "frame/itembackground/ItemBackgroundModel.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/ui/NotificationStyle.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "store/items/StoreViewModel.h"
#include "store/items/viewer/IStoreScreen.h"
#include "store/items/viewer/StoreItemViewer.h"
#include "frame/ui/OptionalControls.h"
#include "tapgame/pimbo/Pimbo.h"

namespace store {
namespace {

using services::ItemNomenclature;

constexpr std::string_view BUY_KEY{"Shop_BuyBtn"};
constexpr std::string_view LOCKED_KEY{"Shop_BtnState_Locked"};
constexpr std::string_view IN_POSSESSION_KEY{"Shop_StateInfo_InPossession"};
constexpr std::string_view LOCK_TITLE_KEY{"Shop_PopupLockAccessories_Title"};
// The order matters: ShowLockNotice joins these texts in this order as paragraphs.
constexpr std::string_view LOCK_TEXT_KEYS[]{"Shop_PopupLockAccessories_Text_1", "Shop_PopupLockAccessories_Text_2",
                                            "Shop_PopupLockAccessories_Text_3"};
constexpr std::string_view OK_KEY{"Common_Ok"};

std::string Localised(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

} // namespace

// Start is not called here: during base construction the kind's overrides are not yet reachable,
// and Price or CustomQueries would be pure virtual calls. Make calls it once the whole handler
// exists.
StoreItemHandlerBase::StoreItemHandlerBase(StoreItemViewer& a_viewer, std::shared_ptr<backend::StoreItem> a_item,
                                           StoreViewModel& a_model)
    : m_viewer(a_viewer), m_model(a_model), m_item(std::move(a_item)) {}

void StoreItemHandlerBase::Start() {
    const backend::StoreItemIdentifier identifier(*m_item);
    // The item's name serves twice: here as the key of its localised title, and in AddItemModel as
    // the asset name within the bundle.
    const std::string name = ItemNomenclature::GetItemName(identifier);
    frame::SetText(m_viewer.m_title, Localised(name));
    m_viewer.LoadingItemImage(true);
    // ButtonLocked tints this image black, so each item starts again from white.
    if (engine::ui::RawImage* image = m_viewer.m_itemImage.Get()) image->SetColor(engine::Color::White());
    m_viewer.ItemPriceText(Price());
    m_viewer.QuantityText(QuantityText());
    m_viewer.DescriptionText(DescriptionText());
    if (engine::ui::Image* currency = m_viewer.m_currencyImage.Get()) currency->SetSprite(CurrencyImage());
    if (tapgame::Pimbo* pimbo = m_viewer.Pimbo()) pimbo->Object().SetActive(PimboActive());
    TryConfiguration test = TestConfiguration();
    m_viewer.SetTryAction(test.m_title, std::move(test.m_action));
    if (engine::ui::Button* detail = m_viewer.m_detailButton.Button()) {
        detail->OnClick().RemoveAllListeners();
        const bool hasDetail = static_cast<bool>(OnClickDetailButton());
        detail->Object().SetActive(hasDetail);
        // The action is asked for again on every tap, so that it follows the item's state.
        if (hasDetail)
            detail->OnClick().AddListener(m_lifetime, [this] {
                if (const std::function<void()> action = OnClickDetailButton()) action();
            });
    }
    // The empty key gives a blank button, and the call drops the previous item's click action, so
    // that a tap while this item loads cannot buy the former one. The loading mark shown next
    // stays until OnChangeProfileData gets a profile.
    DrawBuyButton(m_viewer.m_buttonSpriteBuy.Shared(), engine::Color::White(), {}, engine::Color::White());
    frame::SetShown(m_viewer.m_viewerButtonLoadingBtn, true);

    const std::shared_ptr<services::AssetBundleQuery> query = m_model.AssetBundleManager().LoadCoordinated(nullptr);
    query->AddRequest(services::AssetBundleRequest<engine::Template>(
        ItemNomenclature::GetSubcategoryAssetName(identifier), ItemNomenclature::GetItemBackground(*m_item),
        WhileShown([this](const std::shared_ptr<const engine::Template>& a_template) { OnBackground(a_template); })));
    // The kind adds its requests before the query starts, so that they load together with the
    // backdrop.
    CustomQueries(*query);
    query->Start();
    AfterQueries();
}

void StoreItemHandlerBase::Dispose() {
    // Ends the profile subscription; the handler's button listeners and asset callbacks are tied
    // to m_lifetime instead, which ends when the handler is destroyed.
    m_disposables.Dispose();
}

bool StoreItemHandlerBase::IsShown() const {
    // Compares the pointers, not the item ids: another object for the same item counts as a
    // different item, and callbacks wrapped in WhileShown are then dropped.
    return m_model.CurrentItem().Value() == m_item;
}

void StoreItemHandlerBase::OnBackground(const std::shared_ptr<const engine::Template>& a_template) {
    // Returning here also skips the profile subscription, so without a backdrop the button stays
    // blank and its loading mark stays on.
    if (!a_template) {
        engine::Log::Warning("StoreItemHandler: the backdrop " + ItemNomenclature::GetItemBackground(*m_item) +
                             " is missing from its bundle; the item keeps its spinners");
        return;
    }
    frame::ZVKReactiveProperty<engine::Ref<frame::ItemBackground>>& backgroundProperty = m_viewer.BackgroundProperty();
    if (frame::ItemBackground* old = backgroundProperty.Value().Get()) {
        old->Object().SetActive(false);
        engine::Destroy(old->Object());
    }
    engine::SceneObject& copy = engine::Instantiate(*a_template, &m_viewer.View().Background());
    auto* background = copy.GetComponent<frame::ItemBackground>();
    // A template without an ItemBackground component is still instantiated; the property then
    // holds an empty reference, and OnChangeProfileData falls back to black for an affordable
    // price.
    if (background != nullptr)
        background->Construct(std::make_shared<frame::ItemBackgroundModel>(
            m_viewer.AudioLoader(),
            ItemNomenclature::AudioBundle(m_item->CategoryId(), m_item->SubcategoryId(), m_item->ItemId()), true));
    // Must come before the subscription, which notifies at once with the current profile:
    // OnChangeProfileData reads the price colour from this property.
    backgroundProperty.SetValue(engine::Ref<frame::ItemBackground>(background));
    // The buy button is drawn only once the backdrop is there.
    frame::ZVKReactivePropertyExtensions::AddTo(
        m_model.ProfileData().Subscribe(
            frame::Listener<std::optional<backend::MyProfileDTO>>::Bind<&StoreItemHandlerBase::OnChangeProfileData>(
                *this),
            frame::NotifyOnSubscribe::Yes),
        m_disposables);
}

void StoreItemHandlerBase::AddItemModel(services::AssetBundleQuery& a_query) {
    const backend::StoreItemIdentifier identifier(*m_item);
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        ItemNomenclature::GetSubcategoryAssetName(identifier), ItemNomenclature::GetItemName(identifier),
        WhileShown([this](const std::shared_ptr<const engine::Template>& a_template) { OnItemModel(a_template); })));
}

void StoreItemHandlerBase::OnItemModel(const std::shared_ptr<const engine::Template>& a_template) {
    if (!a_template) {
        engine::Log::Warning("StoreItemHandler: the model " +
                             ItemNomenclature::GetItemName(backend::StoreItemIdentifier(*m_item)) +
                             " is missing from its bundle; the item keeps its spinner");
        return;
    }
    // The previous model is destroyed only now that its successor's template is here; the
    // missing-template path above leaves it alone.
    if (engine::SceneObject* old = m_viewer.ActualItemAsset.Get()) engine::Destroy(*old);
    engine::SceneObject& model = engine::Instantiate(*a_template, &m_viewer.View().Root());
    m_viewer.ActualItemAsset = engine::Ref<engine::SceneObject>(&model);
    m_viewer.FrameItem(model, model.GetComponentsInChildren<frame::StoreViewerBounds>(engine::IncludeInactive::Yes));
}

void StoreItemHandlerBase::OnChangeProfileData(const std::optional<backend::MyProfileDTO>& a_profile) {
    // Without a profile the price, the button and the loading mark stay as they are until a later
    // notification brings one.
    if (!a_profile) return;
    frame::SetShown(m_viewer.m_viewerButtonLoadingBtn, false);
    if (engine::ui::Label* price = m_viewer.m_itemPrice.Get()) {
        // Both branches set material and colour, as the balance may cross the price in either
        // direction while the item is on show: at a price of 100, a change from 80 to 120 takes
        // the label from red to the backdrop's colour.
        if (BuyCondition(*a_profile)) {
            const frame::ItemBackground* background = m_viewer.BackgroundProperty().Value().Get();
            price->SetMaterial(m_viewer.m_priceRegularMaterial.Shared());
            price->SetColor(background != nullptr ? background->PriceColor() : engine::Color::Black());
        } else {
            price->SetMaterial(m_viewer.m_priceUnbuyableMaterial.Shared());
            price->SetColor(engine::Color::Red());
        }
    }
    DrawButton(*a_profile);
}

// Buy button looks --------------------------------------------------------------------------------------------

void StoreItemHandlerBase::DrawBuyButton(const std::shared_ptr<engine::Sprite>& a_sprite, engine::Color a_background,
                                         const std::string& a_textKey, engine::Color a_text) {
    // Clearing first keeps the button to one click action. The looks add theirs after this call;
    // an action added before it would be lost.
    if (engine::ui::Button* button = m_viewer.m_viewerButton.Get()) button->OnClick().RemoveAllListeners();
    if (engine::ui::Image* background = m_viewer.m_buttonBackground.Get()) {
        background->SetSprite(a_sprite);
        background->SetColor(a_background);
    }
    if (engine::ui::Label* text = m_viewer.m_buttonText.Get()) {
        text->SetText(a_textKey.empty() ? std::string() : Localised(a_textKey));
        text->SetColor(a_text);
    }
}

void StoreItemHandlerBase::ButtonBuyActive(std::function<void()> a_action) {
    DrawBuyButton(m_viewer.m_buttonSpriteBuy.Shared(), engine::Color::White(), std::string(BUY_KEY),
                  engine::Color::White());
    // Tied to m_lifetime because the kinds' actions capture the handler, while the button outlives
    // it.
    if (engine::ui::Button* button = m_viewer.m_viewerButton.Get())
        button->OnClick().AddListener(m_lifetime, std::move(a_action));
}

void StoreItemHandlerBase::ButtonBuyInactive() {
    DrawBuyButton(m_viewer.m_buttonSpriteBuy.Shared(), engine::Color::White(), std::string(BUY_KEY),
                  engine::Color::White());
    engine::ui::Label* price = m_viewer.m_itemPrice.Get();
    engine::ui::Button* button = m_viewer.m_viewerButton.Get();
    if (price != nullptr && button != nullptr) CannotAffordAnimation(m_viewer, *price, *button);
}

void StoreItemHandlerBase::ButtonLocked() {
    DrawBuyButton(m_viewer.m_buttonSpriteLocked.Shared(), engine::Color::White(), std::string(LOCKED_KEY),
                  engine::Color::White());
    if (engine::ui::RawImage* image = m_viewer.m_itemImage.Get()) image->SetColor(engine::Color::Black());
    if (engine::ui::Button* button = m_viewer.m_viewerButton.Get())
        button->OnClick().AddListener(m_lifetime, [this] { ShowLockNotice(m_viewer); });
}

void StoreItemHandlerBase::ButtonInPossession() {
    // No sprite and an alpha of 0 leave only the text visible, and no listener is added, so a tap
    // does nothing.
    DrawBuyButton(nullptr, engine::Color::White().WithAlpha(0.0f), std::string(IN_POSSESSION_KEY),
                  engine::Color::Black());
}

// Shared actions ----------------------------------------------------------------------------------------------

void StoreItemHandlerBase::CannotAffordAnimation(StoreItemViewer& a_viewer, engine::ui::Label& a_priceText,
                                                 engine::ui::Button& a_button) {
    static_cast<void>(a_viewer);
    a_button.OnClick().RemoveAllListeners();
    engine::Ref<engine::ui::Label> price(&a_priceText);
    // The listener follows the price label's lifetime, because this static method has no handler
    // to tie it to.
    a_button.OnClick().AddListener(a_priceText.GetLifetime(), [price] {
        engine::ui::Label* label = price.Get();
        if (label == nullptr) return;
        engine::Transform& rect = label->Object().GetTransform();
        engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
        // A tap during the 0.5 second shake stops the running one first, so that two shakes do not
        // scale the same transform at once. resetScale is set for both completion and kill, so
        // that a shake cut short does not leave the price at an odd size.
        tweens.KillTarget(&rect);
        const auto resetScale = [price] {
            if (engine::ui::Label* shaken = price.Get()) shaken->Object().GetTransform().SetLocalScale({1, 1, 1});
        };
        engine::tween::ShakeScale(tweens, rect, SHAKE_SECONDS, {SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH},
                                  {.m_vibrato = SHAKE_VIBRATO, .m_randomness = SHAKE_RANDOMNESS})
            .OnComplete(resetScale)
            .OnKill(resetScale);
    });
}

void StoreItemHandlerBase::ShowLockNotice(StoreItemViewer& a_viewer) {
    const frame::NotificationPanelUIComponent* notice = a_viewer.View().NoticeTemplate();
    if (notice == nullptr) {
        engine::Log::Error("StoreItemHandler: the store screen has no notice template; the lock notice is not shown");
        return;
    }
    engine::SceneObject& copy = engine::Instantiate(notice->Object(), &a_viewer.View().CanvasScaler());
    copy.SetActive(true);
    auto* panel = copy.GetComponent<frame::NotificationPanelUIComponent>();
    std::string text;
    // The text is still empty on the first pass, so the break goes in front of the second and
    // third texts only: A, blank line, B, blank line, C.
    for (const std::string_view key : LOCK_TEXT_KEYS)
        text += (text.empty() ? "" : "\n\n") + Localised(key);
    // The close action keeps a reference, not a raw pointer, so that it does nothing if the notice
    // is already gone.
    engine::Ref<engine::SceneObject> shown(&copy);
    panel->InitNotification(
        Localised(LOCK_TITLE_KEY), text, "", Localised(OK_KEY),
        [shown] {
            if (engine::SceneObject* object = shown.Get()) engine::Destroy(*object);
        },
        frame::NotificationStyle(frame::TitleColors::Green, frame::ButtonColors::Green), nullptr,
        frame::SoundType::Default);
}

} // namespace store
