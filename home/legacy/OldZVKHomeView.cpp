/*
 * Builds the older home on its first run and then keeps its ambience going frame by frame. The
 * first run places the items and the display, then subscribes to the prize, the dress and the
 * profile before requesting each, so the prize panel and the mascot appear only once their data
 * arrives. Taps go to the view model, which decides where they lead. What is built is held in
 * references that are tested before use, so a missing template costs only its own piece, and
 * callbacks that capture the view are bound to its lifetime.
 */
#include "home/legacy/OldZVKHomeView.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/InstantiatePart.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/device/MobileUtilities.h"
#include "frame/reactive/Listener.h"
#include "frame/ui/ZVKNoCameraPermision.h"
#include "home/legacy/MascotPlacement.h"
#include "home/legacy/PimboDressing.h"
#include "home/legacy/TutorialHomeBehaviour.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "home/widgets/InfoDudidViewPart.h"
#include "home/widgets/InfoDudidViewPartModel.h"
#include "home/widgets/ZVKLuxMoneyViewpart.h"
#include "home/widgets/ZVKLuxMoneyViewpartModel.h"
#include "services/ar/IARManager.h"
#include "tapgame/games/ParticleFlipper.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboModel.h"
#include "tournament/results/ResultStates.h"
#include "tournament/results/ZVKSelectedChestAchievedViewPart.h"

namespace home {
namespace {

constexpr engine::Vector3 CENTRE{0.0f, 0.0f, 0.0f};

// Gives null both when the object is gone and when it lacks the component, so callers need a
// single test.
template <typename T> T* ComponentOf(const engine::Ref<engine::SceneObject>& a_object) {
    engine::SceneObject* object = a_object.Get();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

std::optional<frame::ARViewConfig> OldZVKHomeView::ARView() const {
    frame::ARViewConfig config;
    config.SetAllowRotate(true);
    config.SetAudioListener(true);
    config.SetTestingRotate(true);
    return config;
}

void OldZVKHomeView::BackButtonAction() {
    engine::Device::Quit();
}

// ---- First run

void OldZVKHomeView::OnFirstRun() {
    // Everything below reads the model, so a view that has not been constructed stops here.
    if (!IsConstructed()) return;
    OldZVKHomeViewModel& model = Model();
    SetAbleToMoveView(true);
    m_tutorialHomeBehaviour = std::make_shared<TutorialHomeBehaviour>(*this, model.ArManager());
    // The camera is kept only when permission is granted; otherwise m_camera stays empty, which
    // later tells PlaceMascot to leave out the follower.
    if (frame::MobileUtilities::HasNativeCameraPermission())
        m_camera = model.ArManager().GetCamera();
    else
        frame::ZVKNoCameraPermision::ShowIfPermissionMissing(m_noCameraTemplate, Object());
    // The items and the display come first: the profile subscription below writes into the display
    // that this call builds.
    InitializeItems(true);
    model.UpdateGameState();
    frame::MyAnalytics::Home()[frame::HomeAction::DeviceModel].Send(engine::Device::Model());
    frame::MyAnalytics::Home()[frame::HomeAction::Visual].Send();
    // The introduction counts as watched as soon as it is shown, not when it is closed. Without a
    // template nothing is shown and nothing is marked.
    if (!model.GameIntroductionHasBeenWatched() && m_gameIntroductionTemplate) {
        (void)engine::Instantiate(*m_gameIntroductionTemplate, m_myCanvas.Get());
        model.GameIntroductionAsWatched();
    }
    if (engine::AudioSource* music = m_musicSource.Get(); music != nullptr && m_mainMusic) {
        music->SetClip(m_mainMusic);
        music->SetLoop(true);
        music->Play();
    }
    // Zero makes the first ambience sound due on the first frame; the random pauses start after
    // it.
    m_nextSoundTime = 0.0f;
    // Each of the three subscriptions precedes its request, so a reply delivered during the
    // request itself is not missed.
    Disposables().Add(model.LoserPrizeNotificationDTO().Subscribe(
        frame::Listener<std::optional<backend::LoserPrizeNotificationDTO>>::Bind<&OldZVKHomeView::ShowLoserPrize>(
            *this)));
    model.GetLoserPrizeNotification();
    Disposables().Add(model.PimboCustomDressDTO().Subscribe(
        frame::Listener<OldZVKHomeViewModel::Dress>::Bind<&OldZVKHomeView::SetPimboDress>(*this)));
    model.GetPimboCustomDress();
    // Yes delivers a profile the model already holds at once, so the display need not wait for the
    // request below.
    Disposables().Add(model.MyProfileDTO().Subscribe(
        frame::Listener<std::optional<backend::MyProfileDTO>>::Bind<&LuxMoneyDisplay::UpdateProfile>(m_display),
        frame::NotifyOnSubscribe::Yes));
    model.GetMyProfileDTO();
    if (tapgame::ParticleFlipper* flipper = m_particleFlipper.Get()) flipper->Rotate(model.ArManager());
}

void OldZVKHomeView::ExtendedOnFrame() {
    PlayAmbience();
}

// ---- Placing the items

template <typename TItem>
TItem* OldZVKHomeView::Generate(engine::Ref<TItem>& a_field, const engine::TemplateRef& a_template, float a_angle,
                                float a_distance) {
    // A null result means that no item was made and a_field was left as it was; the callers then
    // return, and the other items are still placed.
    if (!a_template) {
        engine::Log::Error("OldZVKHomeView: an item's template is not set; set every item template on the home");
        return nullptr;
    }
    TItem* item = engine::InstantiatePart<TItem>(*a_template, &Object(), "OldZVKHomeView", "home item");
    if (item == nullptr) return nullptr;
    engine::Transform& transform = item->GetTransform();
    // The position is set before LookAt, since the direction to the centre depends on where the
    // item stands.
    transform.SetPosition(OnCircle(a_angle, a_distance));
    transform.LookAt(CENTRE);
    a_field = *item;
    return item;
}

template <typename TItem> void OldZVKHomeView::BindTap(TItem& a_item, std::function<void()> a_tap) {
    // One action serves both ways of choosing an item, the item's own actions and its button if it
    // has one. It is copied here because the button's listener takes it by move afterwards.
    a_item.AddActions(a_tap, {});
    if (engine::ui::Button* button = a_item.Btn())
        button->OnClick().AddListener(a_item.GetLifetime(), std::move(a_tap));
}

void OldZVKHomeView::InitializeItems(bool a_lookAtTarget) {
    GenerateHistoryItem();
    if (!m_houseItem) GenerateHouseItem();
    // False places the item without its entry animation; outside callers of the generate methods
    // can ask for it.
    if (!m_arcadeItem) GenerateArcadeItem(false);
    if (!m_tournamentItem) GenerateRankedItem(false);
    if (!m_podiumItem) GeneratePodiumItem();
    if (!m_storeItem) GenerateStoreItem();
    // The target is looked up only after the items are placed, because it is one of them. If that
    // item could not be made, the camera is not turned.
    if (a_lookAtTarget)
        if (const engine::Transform* target = LookAtTarget()) Model().ARCameraLookAt(target->Position());
    InitializeHUD();
}

void OldZVKHomeView::GenerateHistoryItem() {
    // The history stands nearer than the other items: 1800 / 1.5 = 1200 from the centre instead of
    // 1800.
    HistoryItemHome* item = Generate(m_historyItem, m_historyTemplate, HISTORY_ANGLE, HISTORY_DISTANCE);
    if (item == nullptr) return;
    // The history's face is on its back.
    item->Object().GetTransform().Rotate({0.0f, 180.0f, 0.0f});
    item->Construct(std::make_shared<GenericItemHomeModel>(false, Model().ArManager().GetCamera()));
}

void OldZVKHomeView::GenerateHouseItem() {
    HouseItemHome* item = Generate(m_houseItem, m_houseTemplate, HOUSE_ANGLE, DISTANCE_TO_CAMERA);
    if (item == nullptr) return;
    item->Construct(std::make_shared<GenericItemHomeModel>(false, Model().ArManager().GetCamera()));
    BindTap(*item, engine::BindToLifetime(GetLifetime(), [this] { Model().OnClickOnHouse(); }));
}

void OldZVKHomeView::GenerateArcadeItem(bool a_animate) {
    // Tested here as well as in InitializeItems because this method is public: a second item would
    // take over the reference while the first stayed in the scene.
    if (m_arcadeItem) return;
    ArcadeItemHome* item = Generate(m_arcadeItem, m_arcadeTemplate, ARCADE_ANGLE, DISTANCE_TO_CAMERA);
    if (item == nullptr) return;
    item->Construct(std::make_shared<GenericItemHomeModel>(a_animate, Model().ArManager().GetCamera()));
    BindTap(*item, engine::BindToLifetime(GetLifetime(), [this] { Model().OnClickOnArcade(); }));
}

void OldZVKHomeView::GenerateRankedItem(bool a_animate) {
    if (m_tournamentItem) return;
    TournamentItemHome* card = Generate(m_tournamentItem, m_tournamentTemplate, TOURNAMENT_ANGLE, DISTANCE_TO_CAMERA);
    if (card == nullptr) return;
    card->Construct(Model().TournamentModel(a_animate));
    if (engine::SceneObject* canvas = m_myCanvas.Get()) card->SetCanvas(*canvas);
    // The tap holds a reference rather than a pointer, so it can tell whether the card still
    // exists. A tap on a card that is gone or not active does nothing.
    const engine::Ref<TournamentItemHome> live(*card);
    BindTap(*card, engine::BindToLifetime(GetLifetime(), [this, live] {
        if (live && live->IsActive()) Model().GoToGame();
    }));
}

void OldZVKHomeView::GeneratePodiumItem() {
    PodiumItemHome* item = Generate(m_podiumItem, m_podiumTemplate, PODIUM_ANGLE, DISTANCE_TO_CAMERA);
    if (item == nullptr) return;
    item->Construct(Model().PodiumModel(false));
    BindTap(*item, engine::BindToLifetime(GetLifetime(), [this] { Model().OnClickOnRanking(); }));
}

void OldZVKHomeView::GenerateStoreItem() {
    StoreItemHome* item = Generate(m_storeItem, m_storeTemplate, STORE_ANGLE, DISTANCE_TO_CAMERA);
    if (item == nullptr) return;
    item->Construct(std::make_shared<GenericItemHomeModel>(false, Model().ArManager().GetCamera()));
    BindTap(*item, engine::BindToLifetime(GetLifetime(), [this] { Model().OnClickShop(); }));
}

// Picks the item that belongs to the screen the player came from, so the home opens facing it.
// Coming from the ranking gives the podium at 93.8875 degrees; an origin without a case of its own
// gives the tournament card at -0.0875, almost straight ahead. Null when that item was not placed.
engine::Transform* OldZVKHomeView::LookAtTarget() const {
    const auto transformOf = [](auto* a_item) -> engine::Transform* {
        return a_item != nullptr ? &a_item->Object().GetTransform() : nullptr;
    };
    switch (Model().From()) {
    case frame::NavigateFrom::House:
        return transformOf(m_houseItem.Get());
    case frame::NavigateFrom::Ranking:
        return transformOf(m_podiumItem.Get());
    case frame::NavigateFrom::Arcade:
        return transformOf(m_arcadeItem.Get());
    case frame::NavigateFrom::Shop:
        return transformOf(m_storeItem.Get());
    default:
        return transformOf(m_tournamentItem.Get());
    }
}

// The same condition that lets a tap on the card start the game; without a card it is false.
bool OldZVKHomeView::CheckTimeOutGame() const {
    const TournamentItemHome* card = m_tournamentItem.Get();
    return card != nullptr && card->IsActive();
}

// ---- The tutorial's hooks

home::AppTutorialEnviroment* OldZVKHomeView::AppTutorialEnviroment() {
    // The overlay is made on first demand and then reused. Without a template the result is null,
    // so callers must test it.
    if (m_appTutorialEnviroment || !m_tutorialTemplate) return m_appTutorialEnviroment.Get();
    engine::SceneObject& overlay = engine::Instantiate(*m_tutorialTemplate, &Object());
    overlay.GetTransform().SetLocalPosition(TUTORIAL_POSITION);
    // The home's root is in the 3D scene: the overlay is a screen of its own there.
    if (overlay.GetComponent<engine::ui::Canvas>() == nullptr) {
        // Canvas and raycaster are added as a pair, so the overlay can both draw and receive
        // touches; a template with its own canvas is left as it is.
        overlay.AddComponent<engine::ui::Canvas>();
        overlay.AddComponent<engine::ui::GraphicRaycaster>();
    }
    m_appTutorialEnviroment = overlay.GetComponent<home::AppTutorialEnviroment>();
    if (!m_appTutorialEnviroment)
        engine::Log::Error("OldZVKHomeView: the tutorial overlay's template has no AppTutorialEnviroment");
    return m_appTutorialEnviroment.Get();
}

// The model applies the permission and the view keeps a copy for AbleToMoveView. Changing it
// elsewhere would let the two disagree.
void OldZVKHomeView::SetAbleToMoveView(bool a_able) {
    Model().AllowMoveCamera(a_able);
    m_ableToMoveView = a_able;
}

// ---- The display and the Dudid panel

engine::SceneObject* OldZVKHomeView::Anchor() const {
    return m_anchor ? &m_anchor->Object() : nullptr;
}

void OldZVKHomeView::InitializeHUD() {
    // The two taps part ways here: money goes to the model, while Dudid comes back to this view,
    // which opens the panel under the same anchor.
    m_display.Build(
        m_luxMoneyTemplate, Anchor(), Model().LuxMoneyLogic(), GetLifetime(), [this] { Model().OnClickMoney(); },
        engine::Delegate<>::Bind<&OldZVKHomeView::OpenInfoDudid>(*this));
}

void OldZVKHomeView::OpenInfoDudid() {
    m_display.OpenDudidPanel(m_infoDudidTemplate, Anchor(), Model().InfoDudidLogic());
}

// ---- The mascot

void OldZVKHomeView::SetPimboDress(const OldZVKHomeViewModel::Dress& a_dress) {
    // Only the first dress that holds a value creates the mascot. An empty one is ignored, and
    // once the mascot stands, later dresses do not change it.
    if (!a_dress || m_pimbo || !m_pimboTemplate) return;
    auto* pimbo = engine::InstantiatePart<tapgame::Pimbo>(*m_pimboTemplate, &Object(), "OldZVKHomeView", "character");
    if (pimbo == nullptr) return;
    engine::SceneObject& character = pimbo->Object();
    m_pimbo = *pimbo;
    pimbo->Construct(Model().PimboModel());
    DressPimbo(Model().DressingManager(), PimboAccessorySlots::FirstOf(*a_dress), *pimbo);

    // An even choice between two sides: a draw of 0.3 turns the parent by -7 degrees, a draw of
    // 0.5 or more by 10.
    const float turn = engine::Random::Shared().Value() < 0.5f ? PIMBO_TURN_LEFT : PIMBO_TURN_RIGHT;
    (void)PlaceMascot(character.GetTransform(), MascotPlace{PIMBO_ANGLE, PIMBO_DISTANCE, PIMBO_DROP, PIMBO_SCALE},
                      "HomePimboCustomParent", turn, GetTransform(), m_camera.Get());
}

// ---- The consolation prize

tournament::ZVKSelectedChestAchievedViewPart* OldZVKHomeView::LoserPrizeNotification() const {
    // The stored reference is to the panel's object, so the part is looked up on each call and is
    // null once the panel has been destroyed.
    return ComponentOf<tournament::ZVKSelectedChestAchievedViewPart>(m_loserPrizeNotification);
}

void OldZVKHomeView::ShowLoserPrize(const std::optional<backend::LoserPrizeNotificationDTO>& a_prize) {
    if (!a_prize || !m_selectedChestTemplate) return;
    // The id is taken out now because a_prize is only a reference to the notification; the panel
    // needs it at the end, once its actions are set.
    const int prizeId = tournament::StateLost::PrizeIdOf(*a_prize);
    auto* chest = engine::InstantiatePart<tournament::ZVKSelectedChestAchievedViewPart>(
        *m_selectedChestTemplate, m_myCanvas.Get(), "OldZVKHomeView", "prize panel");
    if (chest == nullptr) return;
    engine::SceneObject& panel = chest->Object();
    m_loserPrizeNotification = panel;
    chest->LightIntensity(PRIZE_LIGHT_INTENSITY);
    // The closing action may run when the panel is already gone, so it checks this reference
    // before destroying.
    const engine::Ref<engine::SceneObject> shown(panel);
    chest->CommonSetting(engine::BindToLifetime(GetLifetime(),
                                                [this, shown] {
                                                    // Both actions report the notification as read. This
                                                    // one then removes the panel, while the other leaves
                                                    // for the game.
                                                    Model().CallLoserNotificationRead();
                                                    if (engine::SceneObject* live = shown.Get()) engine::Destroy(*live);
                                                }),
                         engine::BindToLifetime(GetLifetime(), [this] {
                             Model().CallLoserNotificationRead();
                             Model().GoToGame();
                         }));
    chest->ShowPrize(prizeId);
}

// ---- The ambience

void OldZVKHomeView::PlayAmbience() {
    const float now = engine::Time::TimeSinceStart();
    if (now < m_nextSoundTime) return;
    engine::Random& random = engine::Random::Shared();
    // The next time is drawn before the checks below, so a turn with no clip or no idle source
    // also waits 2 to 6 seconds instead of retrying each frame. At 10.0 a draw of 3.5 sets the
    // next attempt to 13.5.
    m_nextSoundTime = now + random.Range(MIN_SOUND_SECONDS, MAX_SOUND_SECONDS);
    if (m_forestAmbience.empty()) return;
    std::vector<engine::AudioSource*> idle;
    // Only sources that are not playing are candidates, so a new sound never cuts off one still
    // running; sounds can overlap as far as there are sources.
    for (const engine::Ref<engine::AudioSource>& source : m_soundSources)
        if (engine::AudioSource* live = source.Get(); live != nullptr && !live->IsPlaying()) idle.push_back(live);
    if (idle.empty()) return;
    // The index relies on the integer Range leaving out its upper bound: with three idle sources
    // it must give 0, 1 or 2. The early returns above ensure that neither list is empty here.
    engine::AudioSource& chosen = *idle[static_cast<std::size_t>(random.Range(0, static_cast<int>(idle.size())))];
    const std::shared_ptr<engine::AudioClip>& clip =
        m_forestAmbience[static_cast<std::size_t>(random.Range(0, static_cast<int>(m_forestAmbience.size())))];
    chosen.SetClip(clip);
    // Played once, the source falls idle again and can be chosen for a later sound; a looping one
    // would stay busy.
    chosen.SetLoop(false);
    chosen.Play();
}

} // namespace home
