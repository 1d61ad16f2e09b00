/*
 * Runs the home screen: a ring of item cards, filmed by a capturing camera into a texture that the
 * screen shows. The cards stand side by side in world space, and a swipe or a dot moves the
 * camera, not the cards; the card at one end is carried to the other so the ring has no end. The
 * focused index ties together the cards, backdrop colours, dots and the two shared buttons.
 * OnCreate prepares the material and texture, OnFirstRun builds the cards and then subscribes to
 * the profile, and later frames only handle swipes.
 */
#include "home/carousel/ZVKHomeView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/InstantiatePart.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/ui/ZVKNoCameraPermision.h"
#include "frame/utils/NumberText.h"
#include "home/widgets/InfoDudidViewPart.h"
#include "home/widgets/InfoDudidViewPartModel.h"
#include "services/ar/IARManager.h"
#include "tournament/rankings/PublicProfileUIComponent.h"

namespace home {
namespace {

// Positions in the ring, equal to the order in which InitializeItems generates the cards. The
// backdrop colours and the bottom dots are looked up with the same index, so all of these have to
// keep one order.
constexpr std::size_t TOURNAMENT_FOCUS{0};
constexpr std::size_t ARCADE_FOCUS{1};
constexpr std::size_t STORE_FOCUS{2};
// The tournament colours' entries: a running tournament, a closed one.
constexpr std::size_t CLOSED_TOURNAMENT_COLORS{1};
// Points from an item towards its front face, along world z; FrameItem uses it to find that face.
constexpr engine::Vector3 WORLD_BACK{0.0f, 0.0f, -1.0f};

// Picks the card to start on from the screen the player comes back from. Origins other than the
// shop and the arcade start on the tournament.
std::size_t FocusFrom(frame::NavigateFrom a_from) {
    switch (a_from) {
    case frame::NavigateFrom::Shop:
        return STORE_FOCUS;
    case frame::NavigateFrom::Arcade:
        return ARCADE_FOCUS;
    default:
        return TOURNAMENT_FOCUS;
    }
}

// An item may carry an empty action, so it is tested before the call.
void Run(const IViewItemMenu::Action& a_action) {
    if (a_action) a_action();
}

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

} // namespace

// ---- Creation and first show

void ZVKHomeView::OnCreate() {
    // The loading image stands in for the amount until LoadProfileData has a profile and swaps the
    // two.
    if (engine::ui::Image* loading = m_moneyLoading.Get()) loading->Object().SetActive(true);
    if (engine::ui::Label* money = m_moneyText.Get()) money->Object().SetActive(false);
    if (engine::ui::Image* wall = m_wallImage.Get()) {
        // The wall gets its own copy of the material, because ApplyColors and TweenColors write
        // into it and would otherwise recolour everything that shares the original. A wall without
        // a material gets a new one.
        const std::shared_ptr<engine::Material>& shared = wall->GetMaterial();
        m_wallMaterial = shared ? std::make_shared<engine::Material>(*shared)
                                : std::make_shared<engine::Material>("UI/TwoColorWall", "HomeWall");
        wall->SetMaterial(m_wallMaterial);
    }
    // Gives the backdrop a defined look before any card exists; ColorLerping replaces it once
    // InitializeItems has set the focus.
    if (const BGColor* closed = m_tournamentColors.size() > CLOSED_TOURNAMENT_COLORS
                                    ? &m_tournamentColors[CLOSED_TOURNAMENT_COLORS]
                                    : nullptr)
        ApplyColors(*closed);
    // Both sides are held at one pixel or more, so a screen that reports a size of zero still
    // gives a usable texture.
    m_renderTexture = std::make_shared<engine::RenderTexture>(std::max(1, engine::Screen::Width()),
                                                              std::max(1, engine::Screen::Height()), 24,
                                                              engine::RenderTextureFormat::ARGB32);
    // The camera is handed a plain pointer while this view keeps the owning one, which is why
    // ExtendedDispose has to clear the target again.
    if (engine::Camera* capture = m_capturingCamera.Get()) capture->SetTargetTexture(m_renderTexture.get());
    if (engine::ui::RawImage* raw = m_rawImage.Get()) {
        raw->SetTexture(m_renderTexture);
        raw->Object().SetActive(true);
    }
}

// Needs the model, so it does nothing on a view that was not constructed. The cards are built
// before the profile subscription because LoadProfileData passes the player's Dudid to the arcade
// and store cards and would skip them if they did not exist yet.
void ZVKHomeView::OnFirstRun() {
    if (!IsConstructed()) return;
    ZVKHomeViewModel& model = Model();
    frame::ZVKNoCameraPermision::ShowIfPermissionMissing(m_cameraPermissionTemplate, Object());
    InitializeItems();
    model.UpdateGameState();
    frame::MyAnalytics::Home()[frame::HomeAction::DeviceModel].Send(engine::Device::Model());
    frame::MyAnalytics::Home()[frame::HomeAction::Visual].Send();
    // The introduction is marked as watched as soon as it is created, not when it is closed.
    // Without a template the mark is not set, so it can still be shown on a later start.
    if (!model.GameIntroductionHasBeenWatched() && m_gameIntroductionTemplate) {
        (void)engine::Instantiate(*m_gameIntroductionTemplate, m_myCanvas.Get());
        model.GameIntroductionAsWatched();
    }
    // Each listener captures its own index by value; a captured reference would dangle once the
    // loop has ended.
    for (std::size_t index = 0; index < m_bottomDots.size(); ++index)
        if (engine::ui::Button* dot = m_bottomDots[index].Get())
            dot->OnClick().AddListener(GetLifetime(), [this, index] { OnDot(index); });
    if (engine::ui::Button* ar = m_arButton.Get())
        ar->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKHomeView::ARButtonAction>(*this));
    if (engine::ui::Button* settings = m_settingsButton.Get())
        settings->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKHomeView::OnSettings>(*this));
    if (engine::ui::Button* ranking = m_rankingButton.Get())
        ranking->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKHomeView::OnRanking>(*this));
    if (engine::AudioSource* music = m_musicSource.Get(); music != nullptr && m_mainMusic) {
        music->SetClip(m_mainMusic);
        music->SetLoop(true);
        music->Play();
    }
    // Subscribing comes before the request below, so the answer finds its listener. An empty value
    // delivered in between is harmless, since LoadProfileData ignores it.
    Disposables().Add(model.MyProfileDTO().Subscribe(
        frame::Listener<std::optional<backend::MyProfileDTO>>::Bind<&ZVKHomeView::LoadProfileData>(*this)));
    model.GetMyProfileDTO();
    if (AvatarUIComponent* avatar = m_avatarComponent.Get()) model.InitializeAvatarPhoto(*avatar);
    if (!model.PlayerHasAcceptedTerms()) OnNotUpToDateTermsOfService();
}

// The terms pop-up is created under another canvas, so it is destroyed here explicitly. The camera
// lets go of the texture before this view's ownership of it ends.
void ZVKHomeView::ExtendedDispose() {
    if (engine::SceneObject* popUp = m_termsPopUp.Get()) engine::Destroy(*popUp);
    if (engine::Camera* capture = m_capturingCamera.Get()) capture->SetTargetTexture(nullptr);
}

void ZVKHomeView::BackButtonAction() {
    engine::Device::Quit();
}

// ---- Building the carousel

void ZVKHomeView::InitializeItems() {
    GenerateTournamentItem(false);
    GenerateArcadeItem(false);
    GenerateStoreItem(false);
    GenerateMerchanItem(false);
    if (m_items.empty()) return;
    // Keeps the start inside the ring: with only two cards, a return from the shop asks for index
    // 2 and gets 1. The subtraction is valid because an empty ring has already returned.
    m_focus = std::min(FocusFrom(Model().From()), m_items.size() - 1);
    ShowRankingButton(m_focus == TOURNAMENT_FOCUS, false, nullptr);
    SetDotHighlight(m_focus, true);
    for (std::size_t index = 0; index < m_items.size(); ++index)
        if (IViewItemMenu* item = Item(index)) FrameItem(item->GetSceneObject(), item->GetBounds());
    PlaceRing();
    // No drag has happened yet, so the neighbour is the focused card itself and the blend gives
    // exactly its colours.
    ColorLerping();
    DragLockAction();
    SetItemButtons();
}

// Creates a card from its template and records it in the given field. It returns null when the
// field already holds a live card, so a repeated call cannot add a second one to the ring, and
// also when the template is unset or lacks the component. Callers stop on null.
template <typename TItem>
TItem* ZVKHomeView::Generate(engine::Ref<TItem>& a_field, const engine::TemplateRef& a_template) {
    if (a_field) return nullptr;
    if (!a_template) {
        engine::Log::Error("ZVKHomeView: an item's template is not set; set every item template on the home");
        return nullptr;
    }
    TItem* item = engine::InstantiatePart<TItem>(*a_template, m_itemsParent.Get(), "ZVKHomeView", "carousel item");
    if (item == nullptr) return nullptr;
    a_field = *item;
    return item;
}

// Keeps two handles to one card: the Ref tells whether the component still exists, and the raw
// interface pointer is what gets used. Item checks the first before returning the second.
template <typename TItem> void ZVKHomeView::AppendItem(TItem& a_item) {
    m_items.push_back(CarouselItem{engine::Ref<engine::Component>(a_item), &a_item});
}

void ZVKHomeView::GenerateTournamentItem(bool a_animation) {
    TournamentItemHome* card = Generate(m_tournamentItem, m_tournamentItemTemplate);
    if (card == nullptr) return;
    // The callbacks handed to the card's model are bound to this view's lifetime because they
    // capture this. The first toggles the lives panel's lock, the second passes on the
    // tournament's state as an index into its colours.
    card->Construct(Model().TournamentModel(
        a_animation, engine::BindToLifetime(GetLifetime(), [this] { InteractuableHome(); }),
        engine::BindToLifetime(GetLifetime(), [this](int a_state) { OnStateChangeColor(a_state); })));
    if (engine::SceneObject* canvas = m_myCanvas.Get()) card->SetCanvas(*canvas);
    // The actions capture a Ref instead of the pointer, so a click after the card is gone finds it
    // empty. Starting the game also requires the card to be active at the moment of the click.
    const engine::Ref<TournamentItemHome> live(*card);
    card->AddActions(engine::BindToLifetime(GetLifetime(),
                                            [this, live] {
                                                if (live && live->IsActive()) Model().GoToGame();
                                            }),
                     [live] {
                         if (TournamentItemHome* item = live.Get()) item->OpenLivesViewpart();
                     });
    AppendItem(*card);
}

void ZVKHomeView::GenerateArcadeItem(bool a_animation) {
    ArcadeItemHome* item = Generate(m_arcadeItem, m_arcadeItemTemplate);
    if (item == nullptr) return;
    item->Construct(std::make_shared<ZVKItemMenuModel>(a_animation, Model().ArManager().GetCamera()));
    // The main action opens the arcade through the model; the extra one opens the Dudid panel,
    // which the store card shares.
    item->AddActions(engine::BindToLifetime(GetLifetime(), [this] { Model().OnClickOnArcade(); }),
                     engine::BindToLifetime(GetLifetime(), [this] { OpenInfoDudid(); }));
    AppendItem(*item);
}

void ZVKHomeView::GenerateStoreItem(bool a_animation) {
    StoreItemHome* item = Generate(m_storeItem, m_storeItemTemplate);
    if (item == nullptr) return;
    item->Construct(std::make_shared<GenericItemHomeModel>(a_animation, Model().ArManager().GetCamera()));
    item->AddActions(engine::BindToLifetime(GetLifetime(), [this] { Model().OnClickShop(); }),
                     engine::BindToLifetime(GetLifetime(), [this] { OpenInfoDudid(); }));
    AppendItem(*item);
}

void ZVKHomeView::GenerateMerchanItem(bool a_animation) {
    MerchanItemHome* item = Generate(m_merchanItem, m_merchanItemTemplate);
    if (item == nullptr) return;
    item->Construct(std::make_shared<GenericItemHomeModel>(a_animation, Model().ArManager().GetCamera()));
    // The extra button stays in place for this card too, so it needs an action; this one only
    // writes to the log.
    item->AddActions(engine::BindToLifetime(GetLifetime(), [this] { Model().OnClickMerchandising(); }),
                     [] { engine::Log::Message("ZVKHomeView: the merchandise item has no extra action"); });
    AppendItem(*item);
}

void ZVKHomeView::GenerateDonationsItem(bool a_animation) {
    DonationsItemHome* item = Generate(m_donationsItem, m_donationsItemTemplate);
    if (item == nullptr) return;
    item->Construct(std::make_shared<GenericItemHomeModel>(a_animation, Model().ArManager().GetCamera()));
    item->AddActions(engine::BindToLifetime(GetLifetime(), [this] { Model().OnClickMoney(); }), {});
}

// Fits an item into the capturing camera's view: put it on the camera's axis, scale it to the
// visible area, bring its front face to the chosen distance, then turn it. Each step relies on the
// one before. Without a camera nothing changes, and without bounds the item is only positioned.
void ZVKHomeView::FrameItem(engine::SceneObject& a_object, const std::vector<frame::StoreViewerBounds*>& a_bounds) {
    const engine::Camera* capture = m_capturingCamera.Get();
    if (capture == nullptr) return;
    engine::Transform& transform = a_object.GetTransform();
    const engine::Transform& cameraTransform = capture->Object().GetTransform();
    // Halfway to the far plane leaves room behind the item. The two viewport corners taken at this
    // depth give the visible width and height there, for example at 50 units when the far plane is
    // at 100.
    const float distance = capture->FarClipPlane() / 2.0f;
    const engine::Vector3 topLeft = capture->ViewportToWorldPoint({0.0f, 1.0f, distance});
    const engine::Vector3 bottomRight = capture->ViewportToWorldPoint({1.0f, 0.0f, distance});
    const float width = bottomRight.x - topLeft.x;
    const float height = topLeft.y - bottomRight.y;
    transform.SetPosition(cameraTransform.Position() + cameraTransform.Forward() * distance);
    if (a_bounds.empty()) return;
    // The smaller ratio is used so that the item fits both ways. With a visible area 10 wide and
    // 20 high and an item of 4 by 5, the ratios are 2.5 and 4, and the item grows by 2.5. A flat
    // or empty box is left unscaled, which also avoids dividing by zero.
    const engine::Vector3 size = CalculateAdditiveBounds(a_bounds).Size();
    if (size.x > 0.0f && size.y > 0.0f)
        transform.SetLocalScale(transform.LocalScale() * engine::Mathf::Min(height / size.y, width / size.x));
    // Measured again because the scaling has changed the box.
    const engine::Bounds framed = CalculateAdditiveBounds(a_bounds);
    const engine::Vector3 front = framed.center + WORLD_BACK * framed.extents.z;
    // Shifts the item so that the middle of its front face lands where its pivot was. With the
    // pivot at z 50 and the front at 48, the item moves back by 2 and the front ends at 50; x and
    // y are centred in the same way.
    transform.SetPosition(transform.Position() - (front - transform.Position()));
    // Only the yaw: the item faces the way its template presents it, away from the camera's side.
    const engine::Vector3 away = transform.Position() - cameraTransform.Position();
    // The angle is measured from the z axis towards x, so an item straight ahead gets 0 degrees
    // and one equally far along x and z gets 45.
    const float yaw = std::atan2(away.x, away.z) * engine::Mathf::Rad2Deg;
    transform.SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

// Returns the smallest box around all the given bounds. Ranges of -1 to 1 and 0 to 3 on one axis
// give -1 to 3: centre 1, size 4.
engine::Bounds ZVKHomeView::CalculateAdditiveBounds(const std::vector<frame::StoreViewerBounds*>& a_bounds) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Starting inside out makes the first real box replace both corners, whatever its coordinates.
    engine::Vector3 lowest{infinity, infinity, infinity};
    engine::Vector3 highest{-infinity, -infinity, -infinity};
    for (const frame::StoreViewerBounds* bounds : a_bounds) {
        if (bounds == nullptr) continue;
        const engine::Bounds global = bounds->GlobalScaledBounds();
        const engine::Vector3 low = global.Min();
        const engine::Vector3 high = global.center + global.extents;
        lowest = {std::min(lowest.x, low.x), std::min(lowest.y, low.y), std::min(lowest.z, low.z)};
        highest = {std::max(highest.x, high.x), std::max(highest.y, high.y), std::max(highest.z, high.z)};
    }
    // Still inside out means that no bounds were usable, either because the list was empty or held
    // only nulls. Default bounds are returned so that no infinities reach the transforms.
    if (lowest.x > highest.x) return {};
    return engine::Bounds((lowest + highest) * 0.5f, highest - lowest);
}

// Lays the cards out in one row around the focused one, which stays where it is and lends the
// others its height and depth. With four cards and focus 0 the row reads 3, 0, 1, 2: cards 1 and 2
// go right, card 3 goes left, m_first becomes 3 and m_last 2.
void ZVKHomeView::PlaceRing() {
    IViewItemMenu* focused = Item(m_focus);
    if (focused == nullptr) return;
    const engine::Vector3 origin = focused->GetTransform().Position();
    const std::size_t before = Previous(m_focus);
    engine::Vector3 position = origin;
    for (std::size_t index = Next(m_focus); index != before; index = Next(index)) {
        position.x += ITEM_SPACING;
        if (IViewItemMenu* item = Item(index)) item->GetTransform().SetPosition(position);
        m_last = index;
    }
    if (before != m_focus)
        if (IViewItemMenu* item = Item(before))
            item->GetTransform().SetPosition(origin - engine::Vector3{ITEM_SPACING, 0.0f, 0.0f});
    m_first = before;
    // A single card is its own neighbour, so the loop above does not run and the right end has to
    // be set here.
    if (m_items.size() == 1) m_last = m_focus;
}

// The one way to reach a card. It gives null for an index outside the ring and for a card whose
// component has been destroyed, so callers test the result.
IViewItemMenu* ZVKHomeView::Item(std::size_t a_index) const {
    if (a_index >= m_items.size() || !m_items[a_index].m_component) return nullptr;
    return m_items[a_index].m_item;
}

std::size_t ZVKHomeView::Next(std::size_t a_index) const {
    return m_items.empty() ? 0 : (a_index + 1) % m_items.size();
}

// The size is added before subtracting because the index is unsigned: from 0 in a ring of four, 0
// + 4 - 1 gives 3 instead of wrapping to a huge number. An empty ring returns 0 and avoids a
// modulo by zero.
std::size_t ZVKHomeView::Previous(std::size_t a_index) const {
    return m_items.empty() ? 0 : (a_index + m_items.size() - 1) % m_items.size();
}

// The cast only reaches GetTransform, which the interface does not offer on const items; nothing
// is modified. A missing card counts as x 0.
float ZVKHomeView::ItemX(std::size_t a_index) const {
    const IViewItemMenu* item = Item(a_index);
    return item != nullptr ? const_cast<IViewItemMenu*>(item)->GetTransform().Position().x : 0.0f;
}

bool ZVKHomeView::CheckTimeOutGame() const {
    const TournamentItemHome* card = m_tournamentItem.Get();
    return card != nullptr && card->IsActive();
}

// ---- Swiping and scrolling

void ZVKHomeView::ExtendedOnFrame() {
    if (IsConstructed() && engine::Input::IsInstalled()) Swipe();
}

// Follows one press from start to release. m_beginScroll remembers that the press began while
// swiping was allowed; a hold or release without such a start is ignored. It stays set after the
// release until the scroll completes or a panel clears it.
void ZVKHomeView::Swipe() {
    if (!Interactuable() || m_items.empty()) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        m_initPosMouse = engine::Input::MousePosition();
        m_currentPosMouse1 = m_initPosMouse;
        m_beginScroll = true;
    } else if (!m_beginScroll) {
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        m_currentPosMouse2 = engine::Input::MousePosition();
        if (engine::Camera* capture = m_capturingCamera.Get()) {
            engine::Transform& transform = capture->Object().GetTransform();
            engine::Vector3 position = transform.Position();
            // The camera moves against the pointer, so the cards seem to follow it. Only the
            // change since the last frame is applied, one world unit per pixel.
            position.x -= m_currentPosMouse2.x - m_currentPosMouse1.x;
            transform.SetPosition(position);
        }
        m_currentPosMouse1 = m_currentPosMouse2;
        ColorLerping();
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;
    m_endPosMouse = engine::Input::MousePosition();
    const float dx = m_initPosMouse.x - m_endPosMouse.x;
    // A swipe has to cover more than a third of the screen to change the card. On a width of 1080
    // that is 360 pixels: dragging left by 361 goes to the next card, while exactly 360 glides
    // back to the current one.
    const float threshold = static_cast<float>(engine::Screen::Width() / 3);
    if (dx > threshold)
        ScrollTo(Next(m_focus));
    else if (dx < -threshold)
        ScrollTo(Previous(m_focus));
    else
        ScrollTo(m_focus);
}

// Moves the camera to a card, with colours and ranking button changing in the same sequence. The
// focus changes at once, not at the end, so the buttons already act on the new card during the
// movement. Scrolling to the current card is valid and undoes a short drag. An index without a
// card, such as that of a surplus dot, does nothing.
void ZVKHomeView::ScrollTo(std::size_t a_target) {
    engine::Camera* capture = m_capturingCamera.Get();
    if (a_target >= m_items.size() || capture == nullptr) return;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    const float targetX = ItemX(a_target);
    // Swiping is locked from the start of the movement until its completion, which also forgets
    // the press that caused it. The callbacks and the sequence are tied to this view's lifetime
    // because they work on its members.
    engine::tween::Sequence scroll =
        tweens.NewSequence()
            .OnStart(engine::BindToLifetime(GetLifetime(), [this] { m_interactuable = false; }))
            .OnComplete(engine::BindToLifetime(GetLifetime(),
                                               [this] {
                                                   m_beginScroll = false;
                                                   m_interactuable = true;
                                               }))
            .SetLiveness(GetLifetime().Token());
    scroll.Join(engine::tween::MoveAxis(tweens, capture->Object().GetTransform(), engine::tween::Axis::X, targetX,
                                        SCROLL_TIME));
    if (a_target != m_focus) {
        // Has to run before m_focus changes, since the direction comes from comparing the target
        // with the old focus. In a row 3, 0, 1, 2, going from 0 to 1 carries card 3 to the right
        // end, giving 0, 1, 2, 3. The target itself does not move, so targetX stays right.
        SetItemPosition(targetX > ItemX(m_focus));
        SetDotHighlight(m_focus, false);
        SetDotHighlight(a_target, true);
        m_focus = a_target;
        SetItemButtons();
    }
    ShowRankingButton(m_focus == TOURNAMENT_FOCUS, true, &scroll);
    if (const BGColor* colors = ColorsOf(m_focus)) TweenColors(scroll, *colors);
}

// Carries the card at one end of the row to the other, one spacing beyond the card there, so that
// there is again a card on the side being scrolled to. If the card at the far end is gone, the
// moved one keeps its place, but the end markers still advance.
void ZVKHomeView::SetItemPosition(bool a_right) {
    if (a_right) {
        if (IViewItemMenu* first = Item(m_first))
            first->GetTransform().SetPosition(Item(m_last) != nullptr ? Item(m_last)->GetTransform().Position() +
                                                                            engine::Vector3{ITEM_SPACING, 0.0f, 0.0f}
                                                                      : first->GetTransform().Position());
        m_last = m_first;
        // The row follows index order around the ring, so the new left end is simply the next
        // index. The other direction uses Previous for the same reason.
        m_first = Next(m_first);
        return;
    }
    if (IViewItemMenu* last = Item(m_last))
        last->GetTransform().SetPosition(Item(m_first) != nullptr ? Item(m_first)->GetTransform().Position() -
                                                                        engine::Vector3{ITEM_SPACING, 0.0f, 0.0f}
                                                                  : last->GetTransform().Position());
    m_first = m_last;
    m_last = Previous(m_last);
}

// Blends the backdrop during a drag according to how far the camera has come towards the
// neighbour. With the focused card at x 0, the neighbour at 100 and the camera at 25, the result
// is a quarter of the neighbour's colours.
void ZVKHomeView::ColorLerping() {
    const engine::Camera* capture = m_capturingCamera.Get();
    if (capture == nullptr || m_items.empty()) return;
    const float moved = m_initPosMouse.x - m_currentPosMouse1.x;
    // A pointer that has moved right reveals the previous card, one that has moved left the next.
    const std::size_t neighbour = moved < 0.0f ? Previous(m_focus) : moved > 0.0f ? Next(m_focus) : m_focus;
    const BGColor* from = ColorsOf(m_focus);
    const BGColor* to = ColorsOf(neighbour);
    if (from == nullptr || to == nullptr) return;
    // Works for a neighbour on the left as well, where the range runs downwards. The clamp keeps
    // the colours at the neighbour's when the drag goes past it.
    const float t = engine::Mathf::Clamp01(
        engine::Mathf::InverseLerp(ItemX(m_focus), ItemX(neighbour), capture->Object().GetTransform().Position().x));
    ApplyColors(BGColor{engine::Color::Lerp(from->wallLight, to->wallLight, t),
                        engine::Color::Lerp(from->wallDark, to->wallDark, t),
                        engine::Color::Lerp(from->ground, to->ground, t)});
}

// Null means that no colours are set for this card; callers then leave the backdrop as it is. The
// pointer refers into the vector, so it should not be kept across a change of its size.
const BGColor* ZVKHomeView::ColorsOf(std::size_t a_index) const {
    return a_index < m_bgColors.size() ? &m_bgColors[a_index] : nullptr;
}

void ZVKHomeView::ApplyColors(const BGColor& a_colors) {
    if (m_wallMaterial) {
        m_wallMaterial->SetColor(WALL_DARK_PROPERTY, a_colors.wallDark);
        m_wallMaterial->SetColor(WALL_LIGHT_PROPERTY, a_colors.wallLight);
    }
    if (engine::ui::Image* ground = m_groundImage.Get()) ground->SetColor(a_colors.ground);
}

// Each colour change lasts SCROLL_TIME, like the camera's move, so when joined to a scroll the
// backdrop arrives together with the card.
void ZVKHomeView::TweenColors(engine::tween::Sequence& a_sequence, const BGColor& a_colors) {
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    if (m_wallMaterial) {
        a_sequence.Join(
            engine::tween::ChangeColor(tweens, m_wallMaterial, a_colors.wallDark, SCROLL_TIME, WALL_DARK_PROPERTY));
        a_sequence.Join(
            engine::tween::ChangeColor(tweens, m_wallMaterial, a_colors.wallLight, SCROLL_TIME, WALL_LIGHT_PROPERTY));
    }
    if (engine::ui::Image* ground = m_groundImage.Get())
        a_sequence.Join(engine::tween::ChangeColor(tweens, *ground, a_colors.ground, SCROLL_TIME));
}

void ZVKHomeView::SetDotHighlight(std::size_t a_index, bool a_on) {
    if (a_index >= m_bottomDots.size()) return;
    engine::ui::Button* dot = m_bottomDots[a_index].Get();
    // The highlight is the dot's first child; a dot without children has nothing to switch.
    if (dot != nullptr && dot->Object().ChildCount() > 0) dot->Object().GetChild(0).SetActive(a_on);
}

// Works through the CanvasGroup on the button's object and does nothing without one. Whether it
// takes clicks changes immediately, even when the fade is animated, so a button that is fading out
// can no longer be pressed.
void ZVKHomeView::ShowRankingButton(bool a_shown, bool a_animated, engine::tween::Sequence* a_sequence) {
    engine::ui::Button* ranking = m_rankingButton.Get();
    engine::ui::CanvasGroup* group =
        ranking != nullptr ? ranking->Object().GetComponent<engine::ui::CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    group->SetInteractable(a_shown);
    const float alpha = a_shown ? 1.0f : 0.0f;
    // Without a sequence there is nothing to join the fade to, so the value is set directly, as on
    // the first show.
    if (!a_animated || a_sequence == nullptr) {
        group->SetAlpha(alpha);
        return;
    }
    a_sequence->Join(engine::tween::Fade(engine::tween::TweenEngine::Shared(), *group, alpha, SCROLL_TIME));
}

// ---- Buttons

void ZVKHomeView::SetItemButtons() {
    if (engine::ui::Button* main = m_mainButton.Get()) {
        main->OnClick().RemoveAllListeners();
        main->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKHomeView::OnMainButton>(*this));
    }
    if (engine::ui::Button* extra = m_extraButton.Get()) {
        extra->OnClick().RemoveAllListeners();
        extra->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKHomeView::OnExtraButton>(*this));
    }
}

void ZVKHomeView::OnMainButton() {
    if (IViewItemMenu* item = Item(m_focus)) Run(item->GetMainAction());
}

void ZVKHomeView::OnExtraButton() {
    if (IViewItemMenu* item = Item(m_focus)) Run(item->GetExtraAction());
}

// Keeps a swipe that begins on one of the two buttons from also counting as a click: both are
// disabled when the drag begins and enabled when it ends. It adds new entries on every call, so it
// belongs in the one-time setup.
void ZVKHomeView::DragLockAction() {
    for (const engine::Ref<engine::ui::Button>& reference : {m_mainButton, m_extraButton}) {
        engine::ui::Button* button = reference.Get();
        if (button == nullptr) continue;
        auto* trigger = button->Object().GetComponent<engine::ui::EventTrigger>();
        // A button whose template has no trigger gets one here.
        if (trigger == nullptr) trigger = &button->Object().AddComponent<engine::ui::EventTrigger>();
        trigger->AddEntry(engine::ui::EventTriggerType::BeginDrag)
            .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) {
                for (const engine::Ref<engine::ui::Button>& locked : {m_mainButton, m_extraButton})
                    if (engine::ui::Button* each = locked.Get()) each->SetInteractable(false);
            });
        trigger->AddEntry(engine::ui::EventTriggerType::EndDrag)
            .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) {
                for (const engine::Ref<engine::ui::Button>& locked : {m_mainButton, m_extraButton})
                    if (engine::ui::Button* each = locked.Get()) each->SetInteractable(true);
            });
    }
}

// The wall's own active flag is the only record of the mode. It is flipped first and then read
// back for the slider, so a visible wall shows the off sprite and a hidden one the on sprite.
void ZVKHomeView::ARButtonAction() {
    engine::ui::Image* wall = m_wallImage.Get();
    if (wall == nullptr) return;
    wall->Object().SetActive(!wall->Object().ActiveSelf());
    if (engine::ui::Image* slider = m_arSlider.Get())
        slider->SetSprite(wall->Object().ActiveSelf() ? m_sliderOff : m_sliderOn);
}

void ZVKHomeView::OnSettings() {
    Model().OnClickSettings();
}

void ZVKHomeView::OnRanking() {
    Model().OnClickOnRanking();
}

void ZVKHomeView::OnDot(std::size_t a_index) {
    // Uses the same gate as Swipe, so that a dot does not start a scroll while the carousel is
    // locked.
    if (Interactuable()) ScrollTo(a_index);
}

// A toggle without an argument, so calls have to come in pairs, one for opening and one for
// closing.
void ZVKHomeView::InteractuableHome() {
    // The lives panel opens and later closes: its own lock, so that a scroll running meanwhile keeps its flags.
    m_livesPanelLock = !m_livesPanelLock;
    // Drops a press in progress; otherwise its release would scroll the carousel behind the panel.
    m_beginScroll = false;
}

// The state is used as an index into the tournament colours, and one outside their range is
// ignored. The colours are stored even while another card is focused, so scrolling back later
// shows the current state; the visible backdrop changes only when the tournament is in focus.
void ZVKHomeView::OnStateChangeColor(int a_state) {
    if (a_state < 0 || static_cast<std::size_t>(a_state) >= m_tournamentColors.size() || m_bgColors.empty()) return;
    m_bgColors[TOURNAMENT_FOCUS] = m_tournamentColors[static_cast<std::size_t>(a_state)];
    if (m_focus != TOURNAMENT_FOCUS) return;
    engine::tween::Sequence recolour =
        engine::tween::TweenEngine::Shared().NewSequence().SetLiveness(GetLifetime().Token());
    TweenColors(recolour, m_bgColors[TOURNAMENT_FOCUS]);
}

// Opens the panel and locks swiping until its model reports that it is gone. A missing template or
// component returns before the lock is set, so a panel that failed to open cannot leave the
// carousel stuck.
void ZVKHomeView::OpenInfoDudid() {
    if (!m_infoDudidTemplate) {
        engine::Log::Error("ZVKHomeView: InfoDudidTemplate is not set; set the Dudid panel's template on the home");
        return;
    }
    auto* part = engine::InstantiatePart<InfoDudidViewPart>(*m_infoDudidTemplate, m_myCanvas.Get(), "ZVKHomeView",
                                                            "Dudid panel");
    if (part == nullptr) return;
    m_infoDudidView = part->Object();
    m_infoDudidModel = Model().InfoDudidLogic();
    // Subscribed before the panel receives the model, so a close cannot happen unheard and leave
    // the lock in place.
    m_infoDudidModel->OnDestroy().Add(engine::Delegate<>::Bind<&ZVKHomeView::OnInfoDudidClosed>(*this));
    part->Construct(m_infoDudidModel);
    m_beginScroll = false;
    m_interactuable = false;
    // Fills the panel at once if the profile is already known; otherwise LoadProfileData does it
    // on arrival.
    SetMoreDudidData();
}

void ZVKHomeView::OnInfoDudidClosed() {
    m_interactuable = true;
}

// Looks the component up through the panel's object each time, so the result is null once the
// panel has been destroyed.
InfoDudidViewPart* ZVKHomeView::InfoDudidView() const {
    engine::SceneObject* panel = m_infoDudidView.Get();
    return panel != nullptr ? panel->GetComponent<InfoDudidViewPart>() : nullptr;
}

// Called from both sides, when the panel opens and when a profile arrives, and acts only once both
// are there. Their order therefore does not matter.
void ZVKHomeView::SetMoreDudidData() {
    if (m_infoDudidModel && m_profile) m_infoDudidModel->UpdateInfo(m_profile->Dudid());
}

// ---- The player

void ZVKHomeView::LoadProfileData(const std::optional<backend::MyProfileDTO>& a_profile) {
    if (!a_profile) return;
    // Kept because the profile card and the Dudid panel are opened later and read from it.
    m_profile = a_profile;
    if (engine::ui::Button* profile = m_profileButton.Get()) {
        profile->OnClick().RemoveAllListeners();
        profile->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKHomeView::OpenPublicProfile>(*this));
    }
    if (ArcadeItemHome* arcade = m_arcadeItem.Get()) arcade->SetLuxBox(a_profile->Dudid());
    if (StoreItemHome* store = m_storeItem.Get()) store->SetLuxBox(a_profile->Dudid());
    if (engine::ui::Image* loading = m_moneyLoading.Get()) loading->Object().SetActive(false);
    if (engine::ui::Label* money = m_moneyText.Get()) {
        money->SetText(frame::NumberText::Culture(a_profile->MoneyPending()) + "€");
        money->Object().SetActive(true);
    }
    if (engine::ui::Button* wallet = m_moneyButton.Get()) {
        wallet->OnClick().RemoveAllListeners();
        wallet->OnClick().AddListener(GetLifetime(), [this] { Model().OnClickMoney(); });
    }
    SetMoreDudidData();
}

// The card shows the stored profile, so nothing opens before one has arrived.
// InitializePublicProfile comes first because it also supplies the user name, which fills both of
// the name arguments.
void ZVKHomeView::OpenPublicProfile() {
    if (!m_publicProfileTemplate || !m_profile) return;
    auto* profile = engine::InstantiatePart<tournament::PublicProfileUIComponent>(
        *m_publicProfileTemplate, m_myCanvas.Get(), "ZVKHomeView", "profile card");
    if (profile == nullptr) return;
    const std::string userName = Model().InitializePublicProfile(*profile);
    profile->SetProfileData(userName, userName, m_profile->MoneyWon(), m_profile->MoneyDonated(),
                            static_cast<int>(m_profile->League()), m_profile->TappersPlayed(), m_profile->Difficulty(),
                            m_profile->Medals(), m_profile->TotalArcadeDudid());
}

// Shows the terms pop-up with two statements to tick. It goes under the canvas named PopUpCanvas
// instead of this view's own, so the view records it in m_termsPopUp to be able to remove it on
// disposal.
void ZVKHomeView::OnNotUpToDateTermsOfService() {
    if (!m_notificationTemplate) return;
    engine::SceneObject* popUpCanvas = engine::FindObject("PopUpCanvas");
    auto* notification = engine::InstantiatePart<frame::NotificationPanelUIComponent>(
        *m_notificationTemplate, popUpCanvas, "ZVKHomeView", "terms pop-up");
    if (notification == nullptr) return;
    engine::SceneObject& panel = notification->Object();
    const std::vector<frame::NotificationPanelUIComponent::TapRequest> ticks{
        frame::NotificationPanelUIComponent::TapRequest(Text("Home_MustAcceptTerms_Tap0")),
        frame::NotificationPanelUIComponent::TapRequest(Text("Home_MustAcceptTerms_Tap1"))};
    m_termsPopUp = panel;
    // The callback holds a Ref, so if the panel is already gone when it runs, only the acceptance
    // is recorded and nothing is destroyed twice.
    const engine::Ref<engine::SceneObject> shown(panel);
    notification->InitTap(Text("Common_Ups"), Text("Home_MustAcceptTerms_Desc0"), Text("Home_MustAcceptTerms_Desc1"),
                          ticks, Text("Home_MustAcceptTerms_Btn"),
                          engine::BindToLifetime(GetLifetime(),
                                                 [this, shown] {
                                                     OnTermsAccepted();
                                                     if (engine::SceneObject* open = shown.Get())
                                                         engine::Destroy(*open);
                                                 }),
                          nullptr, frame::TitleColors::Green);
}

// Records the acceptance in the model first, then sends one analytics event for each of the two
// statements.
void ZVKHomeView::OnTermsAccepted() {
    Model().OnTermsOfUseAccepted();
    frame::MyAnalytics::Home()[frame::HomeAction::CheckMostrarDineroMarcadoActualiz].Send();
    frame::MyAnalytics::Home()[frame::HomeAction::CheckTCmarcadoPopupActualiz].Send();
}

} // namespace home
