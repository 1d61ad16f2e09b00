/*
 * Builds the house screen in one pass and then fills it as answers arrive. The first run picks the
 * camera, lays out the items and the mesh around the heading read from it, and builds the display;
 * only then does it subscribe to the dress and the profile and ask for both, because their
 * handlers use that heading and that display. Taps on the items go to the view model's navigation
 * methods. The mascot is placed when the dressed accessories arrive, not with the rest of the
 * house.
 */
#include "home/house/ZVKHouseView.h"

#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/InstantiatePart.h"
#include "engine/device/Device.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/device/MobileUtilities.h"
#include "frame/reactive/Listener.h"
#include "frame/ui/ZVKNoCameraPermision.h"
#include "home/legacy/MascotPlacement.h"
#include "home/legacy/PimboDressing.h"
#include "home/widgets/InfoDudidViewPart.h"
#include "home/widgets/InfoDudidViewPartModel.h"
#include "home/widgets/ZVKLuxMoneyViewpart.h"
#include "home/widgets/ZVKLuxMoneyViewpartModel.h"
#include "tapgame/pimbo/PimboModel.h"

namespace home {

std::optional<frame::ARViewConfig> ZVKHouseView::ARView() const {
    frame::ARViewConfig config;
    config.SetAllowRotate(true);
    config.SetTestingRotate(true);
    config.SetAudioListener(false);
    return config;
}

void ZVKHouseView::OnFirstRun() {
    // Everything below goes through Model(), so a view without one stops here and sends, places
    // and requests nothing.
    if (!IsConstructed()) return;
    ZVKHouseViewModel& model = Model();
    frame::MyAnalytics::Home()[frame::HomeAction::DeviceModel].Send(engine::Device::Model());
    frame::MyAnalytics::Home()[frame::HomeAction::Visual].Send();
    // This has to come before InitializeStates, which reads the heading from m_camera.
    if (frame::MobileUtilities::HasNativeCameraPermission())
        m_camera = model.ArCamera();
    else
        frame::ZVKNoCameraPermision::ShowIfPermissionMissing(m_noCameraTemplate, Object());
    // The hint counts as watched only once it has been created, so a house without the template
    // leaves the flag unset for a later visit.
    if (!model.LookAroundHasBeenWatched() && m_infoMoveTemplate) {
        (void)engine::Instantiate(*m_infoMoveTemplate, Anchor());
        model.SetLookAroundAsWatched();
    }
    InitializeStates();
    // Each subscription comes before its request, so an answer given during the call is not
    // missed.
    Disposables().Add(model.PimboCustomDressDTO().Subscribe(
        frame::Listener<ZVKHouseViewModel::Dress>::Bind<&ZVKHouseView::SetPimboDress>(*this)));
    model.GetPimboCustomDress();
    Disposables().Add(model.MyProfileDTO().Subscribe(
        frame::Listener<std::optional<backend::MyProfileDTO>>::Bind<&LuxMoneyDisplay::UpdateProfile>(m_display)));
    model.GetMyProfileDTO();
}

// ---- Laying out the house

template <typename TItem, typename TModel>
TItem* ZVKHouseView::PlaceItem(engine::Ref<TItem>& a_field, const engine::TemplateRef& a_template, float a_offset,
                               std::shared_ptr<TModel> a_model, void (ZVKHouseViewModel::*a_tap)()) {
    // A missing template costs only this one item: its field stays empty, and InitializeStates
    // goes on with the others.
    if (!a_template) {
        engine::Log::Error("ZVKHouseView: an item's template is not set; set every item template on the house");
        return nullptr;
    }
    TItem* item = engine::InstantiatePart<TItem>(*a_template, &Object(), "ZVKHouseView", "house item");
    if (item == nullptr) return nullptr;
    engine::Transform& transform = item->GetTransform();
    // The offset is added to the entry heading: at heading 90 the profile item gets 90, the
    // diploma 122 and the wallet 58. The position is set before LookAt, since the turn towards the
    // origin depends on where the item stands.
    transform.SetPosition(OnCircle(m_heading + a_offset, ITEM_DISTANCE));
    transform.LookAt(engine::Vector3{0.0f, 0.0f, 0.0f});
    item->Construct(std::move(a_model));
    // The same handler serves the item's action and its button. It captures this view, so it is
    // bound to the view's lifetime, while the button's listener is tied to the item's.
    const auto tap = engine::BindToLifetime(GetLifetime(), [this, a_tap] { (Model().*a_tap)(); });
    item->AddActions(tap, {});
    if (engine::ui::Button* button = item->Btn()) button->OnClick().AddListener(item->GetLifetime(), tap);
    a_field = *item;
    return item;
}

void ZVKHouseView::InitializeStates() {
    ZVKHouseViewModel& model = Model();
    // The house is laid out once, around the heading the phone has as the player comes in.
    const engine::Camera* camera = m_camera.Get();
    // Kept in a member because the mascot comes later and must be placed against this same
    // heading, even if the player has turned since.
    m_heading = camera != nullptr ? camera->Object().GetTransform().EulerAngles().y : 0.0f;
    (void)PlaceItem(m_profileItemHouse, m_profileTemplate, 0.0f, std::make_shared<ItemHouse>(false, model.ArCamera()),
                    &ZVKHouseViewModel::NavigateProfile);
    (void)PlaceItem(m_diplomaItemHouse, m_diplomaTemplate, DIPLOMA_OFFSET, model.DiplomaLogic(),
                    &ZVKHouseViewModel::NavigateRanking);
    (void)PlaceItem(m_walletItemHouse, m_walletTemplate, WALLET_OFFSET,
                    std::make_shared<ItemHouse>(false, model.ArCamera()), &ZVKHouseViewModel::NavigateWallet);
    if (engine::ui::Button* exit = m_exitHouseBtn.Get())
        exit->OnClick().AddListener(GetLifetime(), [this] { BackButtonAction(); });
    // The mesh turns with the items, so they keep their places in it: heading 90 gives a rotation
    // of 90 - 107 = -17 degrees about y.
    if (engine::Transform* mesh = m_houseMesh.Get())
        mesh->SetRotation(engine::Quaternion::Euler(0.0f, m_heading + MESH_OFFSET, 0.0f));
    InitializeHUD();

    engine::Vector3 target{0.0f, 0.0f, 0.0f};
    const auto positionOf = [](auto* a_item, engine::Vector3 a_otherwise) {
        return a_item != nullptr ? a_item->Object().GetTransform().Position() : a_otherwise;
    };
    // Picks the item whose tap leads to the screen the player came from, so a return from the
    // ranking looks at the diploma. The items must be placed by now, as their positions are read
    // here. For another starting point, or an item that was not placed, the target stays the
    // origin.
    switch (model.From()) {
    case frame::NavigateFrom::Ranking:
        target = positionOf(m_diplomaItemHouse.Get(), target);
        break;
    case frame::NavigateFrom::Wallet:
        target = positionOf(m_walletItemHouse.Get(), target);
        break;
    case frame::NavigateFrom::Profile:
        target = positionOf(m_profileItemHouse.Get(), target);
        break;
    default:
        break;
    }
    model.ARCameraLookAt(target);
}

// ---- The display and the Dudid panel

engine::SceneObject* ZVKHouseView::Anchor() const {
    return m_anchor ? &m_anchor->Object() : nullptr;
}

void ZVKHouseView::InitializeHUD() {
    m_display.Build(
        m_luxMoneyTemplate, Anchor(), std::make_shared<ZVKLuxMoneyViewpartModel>(), GetLifetime(),
        [this] { Model().NavigateWallet(); }, engine::Delegate<>::Bind<&ZVKHouseView::OpenInfoDudid>(*this));
}

void ZVKHouseView::OpenInfoDudid() {
    m_display.OpenDudidPanel(m_infoDudidTemplate, Anchor(), Model().InfoDudidLogic());
}

// ---- The mascot

void ZVKHouseView::SetPimboDress(const ZVKHouseViewModel::Dress& a_dress) {
    // Only the first dress with a value builds the mascot; later ones neither replace nor redress
    // it. A value holding an empty list still passes, and gives a mascot with no accessories from
    // the list.
    if (!a_dress || m_pimbo || !m_pimboTemplate) return;
    auto* pimbo = engine::InstantiatePart<tapgame::Pimbo>(*m_pimboTemplate, &Object(), "ZVKHouseView", "character");
    if (pimbo == nullptr) return;
    engine::SceneObject& character = pimbo->Object();
    m_pimbo = *pimbo;
    ZVKHouseViewModel& model = Model();
    pimbo->Construct(model.PimboModel());
    const PimboAccessorySlots slots = PimboAccessorySlots::FirstOf(*a_dress);
    model.DressPimbo(slots.m_pet, slots.m_top, slots.m_bottom, *pimbo);
    // A draw of 1 gives the turn 10, another draw gives -7. The mascot's place is opposite the
    // profile item: at heading 90 it gets 90 + 180 = 270.
    const float turn = engine::Random::Shared().Range(1, 3) == 1 ? PIMBO_TURN_ONE : PIMBO_TURN_TWO;
    (void)PlaceMascot(character.GetTransform(),
                      MascotPlace{m_heading + 180.0f, PIMBO_DISTANCE, PIMBO_DROP, PIMBO_SCALE},
                      "HousePimboCustomParent", turn, GetTransform(), m_camera.Get());
}

} // namespace home
