/*
 * Fills and drives the store's accessory panel from two streams of its model: the accessory
 * record, which sets texts and pictures, and the viewer's backdrop, which is copied under the
 * panel. The profile is followed only once a backdrop has arrived, because the price colour is
 * taken from it. Item and profile changes both end in DrawStateButton, which rebuilds the state
 * button's look and click action from the accessory's current state. Subscriptions go into
 * Disposables, so they end with the panel.
 */
#include "store/items/detail/ItemDetail.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/tween/TweenEngine.h"
#include "frame/itembackground/ItemBackgroundModel.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "store/items/handlers/StoreItemHandler.h"
#include "store/items/viewer/IStoreScreen.h"
#include "store/items/viewer/StoreItemViewer.h"

namespace store::Store {
namespace {

// Localization keys, not display texts; DrawStateButton looks them up on every drawing.
constexpr std::string_view LOCKED_KEY{"Shop_BtnState_Locked"};
constexpr std::string_view BUY_KEY{"Shop_BuyBtn"};
constexpr std::string_view IN_POSSESSION_KEY{"Shop_StateInfo_InPossession"};

// An empty reference is skipped, so a template may leave out a spinner or picture without breaking
// the panel.
void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

void SetShown(const engine::Ref<engine::ui::Image>& a_image, bool a_shown) {
    if (engine::ui::Image* image = a_image.Get()) image->Object().SetActive(a_shown);
}

void Tint(const engine::Ref<engine::ui::Image>& a_image, engine::Color a_color) {
    if (engine::ui::Image* image = a_image.Get()) image->SetColor(a_color);
}

} // namespace

void ItemDetail::OnFirstRun() {
    // Without a model nothing is wired, because everything below reads from it.
    if (!HasModel()) return;
    ItemDetailModel& model = Model();
    ShowPictures(false);
    SetShown(m_imageSpinner, true);

    if (engine::ui::Button* button = m_button.Button())
        button->OnClick().AddListener(engine::Delegate<>::Bind<&ItemDetailModel::OnClickButton>(model));
    if (engine::ui::Button* left = m_left.Button())
        left->OnClick().AddListener(engine::Delegate<>::Bind<&ItemDetailModel::OnCLickLeft>(model));
    if (engine::ui::Button* right = m_right.Button())
        right->OnClick().AddListener(engine::Delegate<>::Bind<&ItemDetailModel::OnClickRight>(model));
    if (engine::ui::Button* exit = m_exitButton.Get())
        exit->OnClick().AddListener(engine::Delegate<>::Bind<&ItemDetail::Close>(*this));

    // The immediate notification delivers the record the model built in its constructor, so texts
    // and button are drawn here and not at the next item change.
    Disposables().Add(
        model.Info().Subscribe(frame::Listener<ItemDetailModel::DetailStruct>::Bind<&ItemDetail::OnChangeItem>(*this),
                               frame::NotifyOnSubscribe::Yes));

    using Type = ColorChanger::ChangerType;
    // Keeping the returned changers in Disposables ties the colour registration to the panel's
    // lifetime.
    for (const std::shared_ptr<ColorChanger>& changer : model.SubscribeToColorChanging({
             {m_name.Get(), Type::Main},
             {m_description.Get(), Type::Main},
             {m_price.Get(), Type::Main},
             {m_left.Image(), Type::Arrow},
             {m_right.Image(), Type::Arrow},
         }))
        Disposables().Add(changer);

    // This has to follow the Info subscription, whose first drawing already wrote the button's
    // label. The label is blanked again and the spinner stays until OnChangeProfileData knows the
    // balance.
    SetShown(m_buttonSpinner, true);
    if (engine::ui::Label* text = m_button.Text()) text->SetText({});

    Disposables().Add(model.BackgroundRP().Subscribe(
        frame::Listener<engine::Ref<frame::ItemBackground>>::Bind<&ItemDetail::OnBackground>(*this),
        frame::NotifyOnSubscribe::Yes));
}

// Stops a pending spinner delay, whose callback uses this panel.
void ItemDetail::UniqueDisposing() {
    m_loadingImageSeq.Kill();
}

void ItemDetail::OnBackground(const engine::Ref<frame::ItemBackground>& a_background) {
    const frame::ItemBackground* source = a_background.Get();
    // The panel waits for the viewer's first backdrop.
    if (source == nullptr) return;
    // The earlier copy is destroyed first, so backdrops do not pile up under the anchor as the
    // player steps through items.
    if (frame::ItemBackground* previous = m_background.Get()) engine::Destroy(previous->Object());
    ItemDetailModel& model = Model();
    engine::SceneObject& copy = engine::Instantiate(source->Object(), m_backgroundAnchor.Get());
    // Activated explicitly, so the copy shows whatever active state the source had when it was
    // copied.
    copy.SetActive(true);
    if (auto* background = copy.GetComponent<frame::ItemBackground>()) {
        const backend::StoreItemAccessory& accessory = *model.ActualAccessory();
        background->Construct(std::make_shared<frame::ItemBackgroundModel>(
            model.Viewer().AudioLoader(),
            services::ItemNomenclature::AudioBundle(accessory.CategoryId(), accessory.SubcategoryId(),
                                                    accessory.ItemId()),
            false));
        m_background = engine::Ref<frame::ItemBackground>(background);
    }
    // Subscribed after m_background is set, because the notification that follows at once colours
    // the price with that backdrop's PriceColor.
    Disposables().Add(model.ProfileData().Subscribe(
        frame::Listener<std::optional<backend::MyProfileDTO>>::Bind<&ItemDetail::OnChangeProfileData>(*this),
        frame::NotifyOnSubscribe::Yes));
}

// Runs at least twice for an accessory whose pictures load: first with texts only, then with the
// pictures. The currency icon is hidden when the record has none, as for an owned or free
// accessory.
void ItemDetail::OnChangeItem(const ItemDetailModel::DetailStruct& a_record) {
    if (engine::ui::Image* currency = m_currencyImg.Get()) {
        currency->SetSprite(a_record.CurrencyImg);
        currency->Object().SetActive(a_record.CurrencyImg != nullptr);
    }
    if (engine::ui::Label* name = m_name.Get()) name->SetText(a_record.Name);
    if (engine::ui::Label* description = m_description.Get()) description->SetText(a_record.Description);
    if (engine::ui::Label* price = m_price.Get()) price->SetText(a_record.Price);
    DrawStateButton();

    // Cancels the delay started by the previous record, so a late callback cannot hide pictures
    // that have just been set.
    m_loadingImageSeq.Kill();
    // A record with only one of the two pictures still counts as loading.
    if (a_record.HeaderImage && a_record.BottomImage) {
        if (engine::ui::Image* header = m_headerImage.Get()) header->SetSprite(a_record.HeaderImage);
        if (engine::ui::Image* bottom = m_bottomImage.Get()) bottom->SetSprite(a_record.BottomImage);
        ShowPictures(true);
        SetShown(m_imageSpinner, false);
        return;
    }
    // The old pictures stay for 0.1 seconds before the spinner replaces them. Pictures that arrive
    // after 0.05 seconds therefore swap in without a flicker, while slower ones show the spinner
    // in between.
    m_loadingImageSeq = engine::tween::TweenEngine::Shared()
                            .NewSequence()
                            .AppendInterval(PICTURE_SPINNER_DELAY)
                            .AppendCallback([this] {
                                ShowPictures(false);
                                SetShown(m_imageSpinner, true);
                            })
                            .SetLiveness(GetLifetime().Token());
}

void ItemDetail::OnChangeProfileData(const std::optional<backend::MyProfileDTO>& a_profile) {
    // No profile has been received yet, so the button keeps its spinner.
    if (!a_profile) return;
    SetShown(m_buttonSpinner, false);
    const StoreItemViewer& viewer = Model().Viewer();
    if (engine::ui::Label* price = m_price.Get()) {
        // A price equal to the balance is affordable: with 500 Dudid, a price of 500 keeps the
        // regular look and 501 turns red. DrawStateButton uses the matching test for the buy
        // action, so change both together.
        if (Model().ActualAccessory()->Price() > static_cast<float>(a_profile->Dudid())) {
            price->SetMaterial(viewer.m_priceUnbuyableMaterial.Shared());
            price->SetColor(engine::Color::Red());
        } else {
            const frame::ItemBackground* background = m_background.Get();
            price->SetMaterial(viewer.m_priceRegularMaterial.Shared());
            price->SetColor(background != nullptr ? background->PriceColor() : engine::Color::Black());
        }
    }
    DrawStateButton();
}

void ItemDetail::DrawStateButton() {
    engine::ui::Button* button = m_button.Button();
    engine::ui::Image* image = m_button.Image();
    engine::ui::Label* text = m_button.Text();
    // The button is reused for every item and redrawn on each profile change. Without this, old
    // actions would stay and one click could run Buy several times.
    if (button != nullptr) button->OnClick().RemoveAllListeners();
    ItemDetailModel& model = Model();
    StoreItemViewer& viewer = model.Viewer();
    const auto draw = [&](const std::shared_ptr<engine::Sprite>& a_sprite, engine::Color a_background,
                          std::string_view a_key, engine::Color a_text) {
        if (image != nullptr) {
            image->SetSprite(a_sprite);
            image->SetColor(a_background);
        }
        if (text != nullptr) {
            text->SetText(frame::ZVKLocalizationService::GetTextByKey(a_key));
            text->SetColor(a_text);
        }
    };
    // Each case sets both picture tints, because the images are shared between items: stepping
    // from a locked accessory to an available one would otherwise leave them black.
    switch (model.ActualAccessory()->State()) {
    case StoreItemAccessoryState::Locked:
        Tint(m_headerImage, engine::Color::Black());
        Tint(m_bottomImage, engine::Color::Black());
        draw(viewer.m_buttonSpriteLocked.Shared(), engine::Color::White(), LOCKED_KEY, engine::Color::White());
        // Bound to the panel's lifetime; the viewer is captured by reference and has to outlive
        // the panel.
        if (button != nullptr)
            button->OnClick().AddListener(GetLifetime(), [&viewer] { StoreItemHandlerBase::ShowLockNotice(viewer); });
        break;
    case StoreItemAccessoryState::Available:
        Tint(m_headerImage, engine::Color::White());
        Tint(m_bottomImage, engine::Color::White());
        draw(viewer.m_buttonSpriteBuy.Shared(), engine::Color::White(), BUY_KEY, engine::Color::White());
        if (button == nullptr) break;
        // Buy is attached only when a profile is known and covers the price. With no profile the
        // button gets no action until OnChangeProfileData draws it again.
        if (const std::optional<backend::MyProfileDTO>& profile = model.ProfileData().Value();
            profile && model.ActualAccessory()->Price() <= static_cast<float>(profile->Dudid())) {
            button->OnClick().AddListener(engine::Delegate<>::Bind<&ItemDetail::Buy>(*this));
        } else if (engine::ui::Label* price = m_price.Get(); price != nullptr && profile) {
            StoreItemHandlerBase::CannotAffordAnimation(viewer, *price, *button);
        }
        break;
    case StoreItemAccessoryState::Bought:
    case StoreItemAccessoryState::Equiped:
        Tint(m_headerImage, engine::Color::White());
        Tint(m_bottomImage, engine::Color::White());
        // A null sprite at zero alpha leaves only the text visible, and no listener is added, so a
        // click on an owned accessory does nothing.
        draw(nullptr, engine::Color::White().WithAlpha(0.0f), IN_POSSESSION_KEY, engine::Color::Black());
        break;
    default:
        throw std::out_of_range("a_state");
    }
}

void ItemDetail::ShowPictures(bool a_shown) {
    SetShown(m_headerImage, a_shown);
    SetShown(m_bottomImage, a_shown);
}

// The accessory is handed to the purchase window before Close, since Close destroys the object
// this panel and its model belong to.
void ItemDetail::Buy() {
    Model().Viewer().View().OpenBuyAccessoriesWindow(Model().ActualAccessory());
    Close();
}

void ItemDetail::Close() {
    engine::Destroy(Object());
}

} // namespace store::Store
