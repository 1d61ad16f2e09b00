#include "store/items/viewer/StoreItemViewer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenEngine.h"
#include "frame/components/StoreViewerBounds.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "frame/utils/StringExtensions.h"
#include "services/assetbundles/AssetBundleAudioClipLoader.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "store/items/StoreViewModel.h"
#include "store/items/detail/ItemDetailModel.h"
#include "store/items/handlers/AccessoryItemHandler.h"
#include "store/items/handlers/LuxItemHandler.h"
#include "store/items/handlers/PowerUpItemHandler.h"
#include "store/items/viewer/IStoreScreen.h"
#include "frame/ui/OptionalControls.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboModel.h"

namespace store {
namespace {

// The box that holds every bounds given, or nothing for none.
std::optional<engine::Bounds> CalculateAdditiveBounds(const std::vector<frame::StoreViewerBounds*>& a_bounds) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    engine::Vector3 minimum{infinity, infinity, infinity};
    engine::Vector3 maximum{-infinity, -infinity, -infinity};
    bool any = false;
    for (const frame::StoreViewerBounds* bounds : a_bounds) {
        if (bounds == nullptr) continue;
        const engine::Bounds global = bounds->GlobalScaledBounds();
        minimum = engine::Vector3::Min(minimum, global.Min());
        maximum = engine::Vector3::Max(maximum, global.Max());
        any = true;
    }
    if (!any) return std::nullopt;
    return engine::Bounds((minimum + maximum) * 0.5f, maximum - minimum);
}

} // namespace

StoreItemViewer::StoreItemViewer() = default;

StoreItemViewer::StoreItemViewer(const StoreItemViewer& a_other)
    : m_itemDetailTemplate(a_other.m_itemDetailTemplate), m_pimboTemplate(a_other.m_pimboTemplate),
      m_capturingCamera(a_other.m_capturingCamera), m_itemImage(a_other.m_itemImage),
      m_itemViewerContent(a_other.m_itemViewerContent), m_containerLoadingImage(a_other.m_containerLoadingImage),
      m_title(a_other.m_title), m_quantityText(a_other.m_quantityText), m_descriptionGroup(a_other.m_descriptionGroup),
      m_descriptionText(a_other.m_descriptionText), m_detailButton(a_other.m_detailButton),
      m_detailButtonBar(a_other.m_detailButtonBar), m_loadingItemImage(a_other.m_loadingItemImage),
      m_btnPrevItem(a_other.m_btnPrevItem), m_btnNextItem(a_other.m_btnNextItem),
      m_testButtonGroup(a_other.m_testButtonGroup), m_testButton(a_other.m_testButton),
      m_viewerButton(a_other.m_viewerButton), m_buttonBackground(a_other.m_buttonBackground),
      m_buttonText(a_other.m_buttonText), m_viewerButtonLoadingBtn(a_other.m_viewerButtonLoadingBtn),
      m_buttonSpriteLocked(a_other.m_buttonSpriteLocked), m_buttonSpriteBuy(a_other.m_buttonSpriteBuy),
      m_luxQuantityGroup(a_other.m_luxQuantityGroup), m_itemPrice(a_other.m_itemPrice),
      m_priceRegularMaterial(a_other.m_priceRegularMaterial),
      m_priceUnbuyableMaterial(a_other.m_priceUnbuyableMaterial), m_currencyImage(a_other.m_currencyImage),
      m_currencySpriteDudid(a_other.m_currencySpriteDudid) {}

StoreItemViewer::~StoreItemViewer() {
    m_disposables.Dispose();
    if (m_handler) m_handler->Dispose();
    m_loadingItemSequence.Kill();
}

void StoreItemViewer::Initialize(IStoreScreen& a_view, StoreViewModel& a_model, engine::SceneObject& a_parent) {
    m_model = &a_model;
    m_view = &a_view;
    m_audioLoader =
        std::make_shared<services::AssetBundleAudioClipLoader>(std::make_unique<services::AssetBundleManager>());
    if (m_pimboTemplate) {
        engine::SceneObject& copy = engine::Instantiate(*m_pimboTemplate, &a_parent);
        m_pimbo = engine::Ref<tapgame::Pimbo>(copy.GetComponent<tapgame::Pimbo>());
        if (tapgame::Pimbo* pimbo = m_pimbo.Get())
            pimbo->Construct(std::make_shared<tapgame::OffGamePimboModel>(&a_model.DressingManager()));
    } else {
        engine::Log::Error("StoreItemViewer: no Pimbo template is set; accessories cannot be shown");
    }
    using Type = ColorChanger::ChangerType;
    for (const std::shared_ptr<ColorChanger>& changer : SubscribeToColorChanging({
             {m_title.Get(), Type::Main},
             {m_quantityText.Get(), Type::Main},
             {m_detailButton.Text(), Type::Main},
             {m_detailButtonBar.Get(), Type::Main},
             {m_descriptionText.Get(), Type::Main},
             {m_btnNextItem.Image(), Type::Arrow},
             {m_btnPrevItem.Image(), Type::Arrow},
         }))
        m_disposables.Add(changer);
    m_disposables.Add(m_background.Subscribe(frame::Listener<engine::Ref<frame::ItemBackground>>::FromClosure(
        [this](const engine::Ref<frame::ItemBackground>&) { ChangeColor(); })));
}

IStoreScreen& StoreItemViewer::View() const {
    if (m_view == nullptr) throw std::logic_error("StoreItemViewer: used before Initialize");
    return *m_view;
}

StoreViewModel& StoreItemViewer::Model() const {
    if (m_model == nullptr) throw std::logic_error("StoreItemViewer: used before Initialize");
    return *m_model;
}

// Items -------------------------------------------------------------------------------------------------------

template <typename Handler, typename Item, typename... Extra>
void StoreItemViewer::ChangeHandler(const std::shared_ptr<Item>& a_item, Extra&... a_extra) {
    // The old handler's subscription ends, and its pending assets are dropped, before the new one starts.
    if (m_handler) m_handler->Dispose();
    m_handler.reset();
    if (!a_item) return;
    m_handler = StoreItemHandlerBase::Make<Handler>(*this, a_item, Model(), a_extra...);
}

void StoreItemViewer::OnChangeItemLux(const std::shared_ptr<backend::StoreItemLux>& a_item) {
    ChangeHandler<LuxItemHandler>(a_item);
}

void StoreItemViewer::OnChangeItemPowerUp(const std::shared_ptr<backend::StoreItemPowerUp>& a_item) {
    ChangeHandler<PowerUpItemHandler>(a_item);
}

void StoreItemViewer::OnChangeItemAccesory(const std::shared_ptr<backend::StoreItemAccessory>& a_item) {
    ChangeHandler<AccessoryItemHandler>(a_item, Model().DressingManager());
    if (ItemDetailModel != nullptr && a_item) ItemDetailModel->ChangeAccessory(a_item);
}

void StoreItemViewer::OnCurrentItemChanged(const std::shared_ptr<backend::StoreItem>& a_item) {
    frame::SetShown(m_itemViewerContent, a_item != nullptr);
    frame::SetShown(m_containerLoadingImage, a_item == nullptr);
}

void StoreItemViewer::OnCurrentSubcategoryItemCountChanged(const int& a_count) {
    for (const ButtonPairImage* arrow : {&m_btnPrevItem, &m_btnNextItem})
        if (engine::ui::Image* image = arrow->Image()) image->SetEnabled(a_count != 1);
}

// What the handlers fill ---------------------------------------------------------------------------------------

void StoreItemViewer::LoadingItemImage(bool a_loading) {
    m_loadingItemSequence.Kill();
    if (!a_loading) {
        frame::SetShown(m_loadingItemImage, false);
        return;
    }
    m_loadingItemSequence = engine::tween::TweenEngine::Shared()
                                .NewSequence()
                                .AppendInterval(LOADING_SPINNER_DELAY)
                                .AppendCallback([this] { frame::SetShown(m_loadingItemImage, true); })
                                .SetLiveness(m_lifetime.Token());
}

void StoreItemViewer::ItemPriceText(const std::string& a_text) {
    frame::SetText(m_itemPrice, a_text);
    frame::SetShown(m_luxQuantityGroup, a_text != "0");
}

void StoreItemViewer::QuantityText(int a_amount) {
    engine::ui::Label* quantity = m_quantityText.Get();
    if (quantity == nullptr) return;
    quantity->SetText(frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey("Shop_PowerUp_Have"),
                                                       "*", std::to_string(a_amount)));
    quantity->Object().SetActive(a_amount != -1);
}

void StoreItemViewer::DescriptionText(const std::string& a_text) {
    frame::SetText(m_descriptionText, a_text);
    frame::SetShown(m_descriptionGroup, !a_text.empty());
}

void StoreItemViewer::SetTryAction(const std::string& a_text, std::function<void()> a_action) {
    const bool shown = !a_text.empty() && a_action;
    frame::SetShown(m_testButtonGroup, shown);
    if (!shown) return;
    if (engine::ui::Label* text = m_testButton.Text()) text->SetText(a_text);
    if (engine::ui::Button* button = m_testButton.Button()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(m_lifetime, std::move(a_action));
    }
}

void StoreItemViewer::FrameItem(engine::SceneObject& a_object, const std::vector<frame::StoreViewerBounds*>& a_bounds) {
    LoadingItemImage(false);
    const engine::Camera* camera = m_capturingCamera.Get();
    if (camera == nullptr) {
        engine::Log::Error("StoreItemViewer: no capture camera is set; " + a_object.Name() + " is left where it is");
        return;
    }
    const engine::Transform& cameraTransform = camera->Object().GetTransform();
    const float depth = camera->FarClipPlane() * 0.5f;
    const engine::Vector3 topLeft = camera->ViewportToWorldPoint({0.0f, 1.0f, depth});
    const engine::Vector3 bottomRight = camera->ViewportToWorldPoint({1.0f, 0.0f, depth});
    engine::Transform& transform = a_object.GetTransform();
    transform.SetPosition(cameraTransform.Position() + cameraTransform.Forward() * depth);

    const std::optional<engine::Bounds> bounds = CalculateAdditiveBounds(a_bounds);
    const engine::Vector3 size = bounds ? bounds->Size() : engine::Vector3{};
    if (!bounds || !(size.x > 0.0f) || !(size.y > 0.0f)) {
        // Nothing to fit: a flat or missing box would scale the item to nothing or to infinity.
        engine::Log::Error("StoreItemViewer: " + a_object.Name() +
                           " has no viewer bounds of any size; it keeps its scale and is only placed in front of the "
                           "camera");
    } else {
        const float fit = std::min((topLeft.y - bottomRight.y) / size.y, (bottomRight.x - topLeft.x) / size.x);
        transform.SetLocalScale(transform.LocalScale() * fit);
        const engine::Bounds fitted = *CalculateAdditiveBounds(a_bounds);
        const engine::Vector3 front = fitted.center + engine::Vector3{0.0f, 0.0f, -1.0f} * fitted.extents.z;
        transform.SetPosition(transform.Position() - (front - transform.Position()));
    }
    // Turned about the vertical axis only, to face the camera with the side its template shows.
    const engine::Vector3 toCamera = cameraTransform.Position() - transform.Position();
    const float yaw = std::atan2(toCamera.x, toCamera.z) * 180.0f / std::numbers::pi_v<float>;
    transform.SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

void StoreItemViewer::OnTryItem(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps) {
    View().OnTryItem(a_outfit, a_powerUps);
}

// Colour changing ----------------------------------------------------------------------------------------------

std::vector<std::shared_ptr<ColorChanger>>
StoreItemViewer::SubscribeToColorChanging(const std::vector<ColorChangerEntry>& a_entries) {
    std::vector<std::shared_ptr<ColorChanger>> changers;
    changers.reserve(a_entries.size());
    for (const ColorChangerEntry& entry : a_entries) {
        // A reference the template leaves unset has nothing to recolour.
        if (entry.Graphic == nullptr) continue;
        auto changer = std::make_shared<ColorChanger>(entry.Type, m_colorChangerList, *entry.Graphic);
        m_colorChangerList->push_back(changer.get());
        changers.push_back(std::move(changer));
    }
    ChangeColor();
    return changers;
}

void StoreItemViewer::ChangeColor() {
    const frame::ItemBackground* background = m_background.Value().Get();
    for (const ColorChanger* changer : *m_colorChangerList) {
        engine::ui::Graphic* graphic = changer->Graphic();
        if (graphic == nullptr) continue;
        if (background == nullptr) {
            graphic->SetColor(changer->OriginalColor());
            continue;
        }
        switch (changer->Type()) {
        case ColorChanger::ChangerType::Main:
            graphic->SetColor(background->TextColor());
            break;
        case ColorChanger::ChangerType::Arrow:
            graphic->SetColor(background->ArrowColor());
            break;
        default:
            throw std::out_of_range("a_changer");
        }
    }
}

} // namespace store

using frame::ReferenceMember;
using frame::ValueMember;

void engine::FieldKind<store::StoreItemViewer>::Read(const Json& a_json, store::StoreItemViewer& a_value,
                                                     const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "the item viewer",
        ValueMember<TemplateRef>{"m_itemDetailTemplate", a_value.m_itemDetailTemplate},
        ValueMember<TemplateRef>{"m_pimboTemplate", a_value.m_pimboTemplate},
        ReferenceMember<Camera>{"m_capturingCamera", a_value.m_capturingCamera},
        ReferenceMember<ui::RawImage>{"m_itemImage", a_value.m_itemImage},
        ReferenceMember<SceneObject>{"m_itemViewerContent", a_value.m_itemViewerContent},
        ReferenceMember<SceneObject>{"m_containerLoadingImage", a_value.m_containerLoadingImage},
        ReferenceMember<ui::Label>{"m_title", a_value.m_title},
        ReferenceMember<ui::Label>{"m_quantityText", a_value.m_quantityText},
        ReferenceMember<SceneObject>{"m_descriptionGroup", a_value.m_descriptionGroup},
        ReferenceMember<ui::Label>{"m_descriptionText", a_value.m_descriptionText},
        ValueMember<store::ButtonPairText>{"m_detailButton", a_value.m_detailButton},
        ReferenceMember<ui::Image>{"m_detailButtonBar", a_value.m_detailButtonBar},
        ReferenceMember<SceneObject>{"m_loadingItemImage", a_value.m_loadingItemImage},
        ValueMember<store::ButtonPairImage>{"m_btnPrevItem", a_value.m_btnPrevItem},
        ValueMember<store::ButtonPairImage>{"m_btnNextItem", a_value.m_btnNextItem},
        ReferenceMember<SceneObject>{"m_testButtonGroup", a_value.m_testButtonGroup},
        ValueMember<store::ButtonPairText>{"m_testButton", a_value.m_testButton},
        ReferenceMember<ui::Button>{"m_viewerButton", a_value.m_viewerButton},
        ReferenceMember<ui::Image>{"m_buttonBackground", a_value.m_buttonBackground},
        ReferenceMember<ui::Label>{"m_buttonText", a_value.m_buttonText},
        ReferenceMember<SceneObject>{"m_viewerButtonLoadingBtn", a_value.m_viewerButtonLoadingBtn},
        ValueMember<AssetRef<Sprite>>{"m_buttonSpriteLocked", a_value.m_buttonSpriteLocked},
        ValueMember<AssetRef<Sprite>>{"m_buttonSpriteBuy", a_value.m_buttonSpriteBuy},
        ReferenceMember<SceneObject>{"m_luxQuantityGroup", a_value.m_luxQuantityGroup},
        ReferenceMember<ui::Label>{"m_itemPrice", a_value.m_itemPrice},
        ValueMember<AssetRef<Material>>{"m_priceRegularMaterial", a_value.m_priceRegularMaterial},
        ValueMember<AssetRef<Material>>{"m_priceUnbuyableMaterial", a_value.m_priceUnbuyableMaterial},
        ReferenceMember<ui::Image>{"m_currencyImage", a_value.m_currencyImage},
        ValueMember<AssetRef<Sprite>>{"m_currencySpriteDudid", a_value.m_currencySpriteDudid});
}

void engine::FieldKind<store::StoreItemViewer>::Remap(store::StoreItemViewer& a_value, const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.m_capturingCamera, a_value.m_itemImage, a_value.m_itemViewerContent,
                                a_value.m_containerLoadingImage, a_value.m_title, a_value.m_quantityText,
                                a_value.m_descriptionGroup, a_value.m_descriptionText, a_value.m_detailButtonBar,
                                a_value.m_loadingItemImage, a_value.m_testButtonGroup, a_value.m_viewerButton,
                                a_value.m_buttonBackground, a_value.m_buttonText, a_value.m_viewerButtonLoadingBtn,
                                a_value.m_luxQuantityGroup, a_value.m_itemPrice, a_value.m_currencyImage);
    for (store::ButtonPairText* pair : {&a_value.m_detailButton, &a_value.m_testButton})
        FieldKind<store::ButtonPairText>::Remap(*pair, a_context);
    for (store::ButtonPairImage* pair : {&a_value.m_btnPrevItem, &a_value.m_btnNextItem})
        FieldKind<store::ButtonPairImage>::Remap(*pair, a_context);
}
