/*
 * Runs a throwable object through a small state machine: waiting in the hand, dragged, thrown or
 * falling. Activate creates the object on first use and afterwards toggles it between shown and
 * hidden. The object's drag, return and hit events arrive through delegates and change the state,
 * while CustomUpdate does the per-frame work of the current state. A throw empties the cooldown
 * and blocks its recharge, and the return or a restart must allow it again. Tweens on the object
 * share its transform as target, so whichever step takes over first kills those still running.
 */
#include "tapgame/powerups/PowerUpBoomerang.h"

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/powerups/Boomerang.h"
#include "tapgame/powerups/BoomerangModel.h"
#include "tapgame/powerups/PowerUpSound.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c2_s8_i1";
constexpr std::string_view SOUND_BUNDLE = "ab_c2_s8_i1";
// The hand, and the put-away's start, lie beside this viewport point; both leave below the view.
constexpr float HAND_VIEWPORT_X = 0.5f;
// Viewport heights run from 0 at the bottom edge to 1 at the top, so 0.2 is just inside the view
// and -0.5 is half a view below it.
constexpr float HAND_VIEWPORT_Y = 0.2f;
constexpr float BELOW_VIEWPORT_Y = -0.5f;
// The side and rise offsets are added to world positions, so they are world units and not viewport
// fractions.
constexpr float HAND_SIDE = 0.3f;
constexpr float PUT_AWAY_SIDE = 0.2f;
constexpr float PUT_AWAY_RISE = 0.3f;
constexpr engine::Vector3 PUT_AWAY_STRETCH{0.7f, 1.2f, 1.0f};
// A dragged boomerang lies nearer when low on the screen, farther when high, and turns with the height.
constexpr float DRAG_NEAR = 0.7f;
// Drag blends these ranges by the pointer's height. Halfway up the screen the depth is 0.7 + 1.9 *
// 0.5 = 1.65 and the yaw is -90 + 270 * 0.5 = 45.
constexpr float DRAG_FAR = 2.6f;
constexpr float DRAG_TILT = 80.0f;
constexpr float DRAG_LOW_YAW = -90.0f;
constexpr float DRAG_HIGH_YAW = 180.0f;
constexpr std::size_t MINIMUM_THROW_SAMPLES = 2;

// The world point seen at a viewport position, Z_POSITION_BOOMERANG in front of the camera.
engine::Vector3 Viewport(const engine::Camera& a_camera, float a_x, float a_y) {
    return a_camera.ViewportToWorldPoint({a_x, a_y, PowerUpBoomerang::Z_POSITION_BOOMERANG});
}

} // namespace

PowerUpBoomerang::PowerUpBoomerang() : CooldownPowerUp(COOLDOWN_TIME) {}

PowerUpBoomerang::~PowerUpBoomerang() = default;

services::AssetBundleQuery& PowerUpBoomerang::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string effects(EFFECTS_BUNDLE);
    const engine::Lifetime& lifetime = GetLifetime();
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "boomerang", m_boomerangTemplate);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "boomerang_impact",
                                                 m_boomerangImpactTemplate);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects, "boomerang_pickup", m_boomerangPickup);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, std::string(SOUND_BUNDLE), "boomerang",
                                                  m_boomerangSound);
    return a_query;
}

// The pointer is borrowed from the model's list. The flight model receives a callback to this
// method instead of the list, so it can ask again whenever it needs the targets.
const InteractuableList* PowerUpBoomerang::GetInteractuables() const {
    return m_mainGameModel != nullptr ? m_mainGameModel->InteractuablesList().get() : nullptr;
}

engine::Camera* PowerUpBoomerang::ARCamera() const {
    return m_mainGameModel != nullptr ? m_mainGameModel->ARManager().GetCamera() : nullptr;
}

// The cooldown is not tested here; PowerUpCanvas enables the button only at 1. Showing and hiding
// cost no charge, since only a throw spends it.
void PowerUpBoomerang::Activate() {
    engine::Camera* camera = ARCamera();
    if (camera == nullptr) return;
    if (m_activeBoomerang == nullptr) {
        CreateBoomerang();
        if (m_activeBoomerang != nullptr) BoomerangEntrance(*camera);
        return;
    }
    // The object stays active until the put-away sequence ends, 0.2 s after it starts, so a second
    // press within that time starts the put-away again.
    if (m_activeBoomerang->Object().ActiveSelf())
        PutAway(*camera);
    else
        BoomerangEntrance(*camera);
}

void PowerUpBoomerang::CreateBoomerang() {
    // A template without its boomerang cannot fly: the button then does nothing.
    if (!m_boomerangTemplate || m_boomerangTemplate->Root().GetComponent<Boomerang>() == nullptr) return;
    Boomerang& boomerang = engine::Instantiate(*m_boomerangTemplate->Root().GetComponent<Boomerang>());
    if (engine::Camera* camera = ARCamera()) boomerang.SetPointerCamera(*camera);
    // Construct has to come before the hit subscription below, which goes through GetModel.
    boomerang.Construct(std::make_shared<BoomerangModel>([this] { return GetInteractuables(); }, m_boomerangSound));
    const engine::Lifetime& lifetime = GetLifetime();
    boomerang.OnStartDragging().Add(engine::Delegate<>::Bind<&PowerUpBoomerang::OnStartDragging>(*this, lifetime));
    boomerang.OnEndDragging().Add(engine::Delegate<>::Bind<&PowerUpBoomerang::OnEndDragging>(*this, lifetime));
    boomerang.OnReturnToPlayer().Add(engine::Delegate<>::Bind<&PowerUpBoomerang::OnBoomerangReturned>(*this, lifetime));
    boomerang.GetModel()->OnHitTarget().Add(
        engine::Delegate<const engine::Transform&, const engine::Collider&>::Bind<&PowerUpBoomerang::OnHitTarget>(
            *this, lifetime));
    // The member is set last, so Activate sees either null or a fully wired boomerang.
    m_activeBoomerang = boomerang;
}

// Serves the first showing, a later showing and the recovery after a fall. Setting Waiting here is
// what makes the boomerang grabbable again and ends Fall's per-frame work.
void PowerUpBoomerang::BoomerangEntrance(engine::Camera& a_camera) {
    m_state = State::Waiting;
    Boomerang& boomerang = *m_activeBoomerang;
    const engine::Vector3 hand =
        Viewport(a_camera, HAND_VIEWPORT_X, HAND_VIEWPORT_Y) + engine::Vector3::Left() * HAND_SIDE;
    const engine::Vector3 below = Viewport(a_camera, HAND_VIEWPORT_X, BELOW_VIEWPORT_Y);
    boomerang.Object().SetActive(true);
    boomerang.ActivateAnimator(true);
    boomerang.OscilateAnimation();
    engine::Transform& transform = boomerang.GetTransform();
    transform.SetParent(&a_camera.GetTransform());
    // Undoes the stretch that a put-away leaves on the transform.
    transform.SetLocalScale(BOOMERANG_SCALE);
    transform.SetPosition(below);
    transform.SetRotation(engine::Quaternion::LookRotation(below));
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // A put-away still running has this transform as its target. Left alive, it would pull against
    // the entrance and then turn the object off.
    tweens.KillTarget(&transform);
    (void)engine::tween::Move(tweens, transform, hand, ENTRANCE_TIME);
}

void PowerUpBoomerang::PutAway(engine::Camera& a_camera) {
    Boomerang& boomerang = *m_activeBoomerang;
    const engine::Vector3 start =
        Viewport(a_camera, HAND_VIEWPORT_X, HAND_VIEWPORT_Y) + engine::Vector3::Left() * PUT_AWAY_SIDE;
    const engine::Vector3 below = Viewport(a_camera, HAND_VIEWPORT_X, BELOW_VIEWPORT_Y);
    boomerang.ActivateAnimator(false);
    engine::Transform& transform = boomerang.GetTransform();
    transform.SetPosition(start);
    // Works out to 1.25 * 0.7 = 0.875 wide, 1.25 * 1.2 = 1.5 tall and 1.25 deep, a narrow, tall
    // shape for the quick hop up and drop.
    const engine::Vector3 stretched = engine::Vector3::Scale(BOOMERANG_SCALE, PUT_AWAY_STRETCH);
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    tweens.KillTarget(&transform);
    engine::Ref<engine::SceneObject> shown(boomerang.Object());
    tweens.NewSequence()
        .Append(
            engine::tween::Move(tweens, transform, start + engine::Vector3::Up() * PUT_AWAY_RISE, PUT_AWAY_STEP_TIME))
        .Join(engine::tween::Scale(tweens, transform, stretched, PUT_AWAY_STEP_TIME))
        .Append(engine::tween::Move(tweens, transform, below, PUT_AWAY_STEP_TIME))
        .Join(engine::tween::Scale(tweens, transform, stretched, PUT_AWAY_STEP_TIME))
        .AppendCallback([shown] {
            // Once the object is inactive, the next Activate takes the entrance branch.
            if (engine::SceneObject* live = shown.Get()) live->SetActive(false);
        })
        .SetTarget(&transform)
        .SetLiveness(GetLifetime().Token());
}

// A grab counts only from Waiting, so touching a boomerang that is flying or falling changes
// nothing.
void PowerUpBoomerang::OnStartDragging() {
    if (m_state != State::Waiting) return;
    m_state = State::Dragging;
    m_dragPositions.fill(engine::Vector3::Zero());
    m_dragPositionIndex = 0;
    m_dragSamples = 0;
    // With the last time at zero, the first Drag samples at once instead of waiting out an
    // interval, provided the clock is past 0.04 s.
    m_lastDragPositionTime = 0.0f;
    if (Boomerang* boomerang = m_activeBoomerang.Get()) {
        // An entrance still under way would otherwise keep moving the boomerang away from the
        // finger.
        engine::tween::TweenEngine::Shared().KillTarget(&boomerang->GetTransform());
        boomerang->GrabAnimation();
    }
}

void PowerUpBoomerang::CustomUpdate() {
    Boomerang* boomerang = m_activeBoomerang.Get();
    engine::Camera* camera = ARCamera();
    // Drag and Fall dereference the boomerang without a check and rely on this one.
    if (boomerang == nullptr || camera == nullptr) return;
    switch (m_state) {
    case State::Waiting:
        return;
    case State::Dragging:
        Drag(*camera);
        return;
    case State::Throwing:
        boomerang->Move();
        return;
    case State::Falling:
        Fall(*camera);
        return;
    }
}

void PowerUpBoomerang::Drag(const engine::Camera& a_camera) {
    engine::Transform& transform = m_activeBoomerang->GetTransform();
    const engine::Vector3 pointer = engine::Input::MousePosition();
    // The height is a fraction clamped to 0..1, so a pointer outside the screen cannot push depth
    // or yaw beyond their ranges. A camera without height gives 0 and avoids the division.
    const float height =
        a_camera.PixelHeight() > 0.0f ? engine::Mathf::Clamp01(pointer.y / a_camera.PixelHeight()) : 0.0f;
    const float depth = engine::Mathf::Lerp(DRAG_NEAR, DRAG_FAR, height);
    transform.SetPosition(a_camera.ScreenToWorldPoint({pointer.x, pointer.y, depth}));
    transform.SetRotation(
        engine::Quaternion::Euler(DRAG_TILT, engine::Mathf::Lerp(DRAG_LOW_YAW, DRAG_HIGH_YAW, height), 0.0f));
    const float now = engine::Time::TimeSinceStart();
    // The position follows the pointer every frame, but samples are spaced by more than 0.04 s. At
    // a steady 60 frames a second that is every third frame.
    if (now - m_lastDragPositionTime <= TIME_BETWEEN_DRAG_POSITIONS) return;
    // The index moves before the write, so it names the newest sample. The first sample goes to
    // slot 1, and after slot 4 comes slot 0.
    m_dragPositionIndex = (m_dragPositionIndex + 1) % DRAG_SAMPLES;
    m_dragPositions[m_dragPositionIndex] = transform.Position();
    m_lastDragPositionTime = now;
    ++m_dragSamples;
}

void PowerUpBoomerang::OnEndDragging() {
    if (m_state != State::Dragging) return;
    const engine::Vector3 last = m_dragPositions[m_dragPositionIndex];
    // Adding DRAG_SAMPLES first keeps the unsigned index from wrapping below zero: from slot 0 it
    // gives (0 + 5 - 1) % 5 = 4.
    const engine::Vector3 previous = m_dragPositions[(m_dragPositionIndex + DRAG_SAMPLES - 1) % DRAG_SAMPLES];
    const engine::Vector3 step = last - previous;
    // With one sample the other slot still holds the origin: that is no swing, and it is not thrown.
    const bool swung = m_dragSamples >= MINIMUM_THROW_SAMPLES;
    // This is a velocity, not a unit direction: a step of 0.3 gives 0.3 / 0.04 = 7.5 units a
    // second.
    m_throwDirection = swung ? step / TIME_BETWEEN_DRAG_POSITIONS : engine::Vector3::Zero();
    // A step of exactly 0.25 still falls, so a throw is faster than 0.25 / 0.04 = 6.25 units a
    // second.
    if (!swung || step.Magnitude() <= MINIMUM_THROW_STEP) {
        m_state = State::Falling;
        return;
    }
    m_state = State::Throwing;
    Boomerang& boomerang = *m_activeBoomerang;
    boomerang.Throw(m_throwDirection);
    GetCooldown().SetValue(0.0f);
    // The recharge waits for the catch; without this the button could become ready while the
    // boomerang is still in the air.
    SetAllowRecharge(false);
    // Until now it was a child of the camera. Moving it under the view, with its world position
    // kept, stops the flight from following the camera's motion.
    boomerang.GetTransform().SetParent(m_mainGameModel->ViewTransform(), engine::WorldPositionStays::Yes);
}

void PowerUpBoomerang::Fall(engine::Camera& a_camera) {
    engine::Transform& transform = m_activeBoomerang->GetTransform();
    // A falling boomerang is still the camera's child, so local down is down the screen however
    // the camera is tilted. A frame of 0.05 s moves it 0.2 units.
    transform.SetLocalPosition(transform.LocalPosition() +
                               engine::Vector3{0.0f, -FALL_SPEED, 0.0f} * engine::Time::DeltaTime());
    if (a_camera.WorldToViewportPoint(transform.Position()).y < 0.0f) BoomerangEntrance(a_camera);
}

void PowerUpBoomerang::OnHitTarget(const engine::Transform& a_boomerang, const engine::Collider& /*a_collider*/) {
    if (!m_boomerangImpactTemplate) return;
    engine::SceneObject& impact = Pooling::GetFromPool(m_impactPool, m_boomerangImpactTemplate->Root());
    impact.GetTransform().SetParent(m_mainGameModel->ViewTransform());
    // The effect goes where the boomerang is at that moment; the collider it struck is not
    // consulted.
    impact.GetTransform().SetPosition(a_boomerang.Position());
    impact.SetActive(true);
    engine::Ref<engine::SceneObject> shown(impact);
    engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(IMPACT_LIFE)
        .AppendCallback([shown] {
            if (engine::SceneObject* live = shown.Get()) live->SetActive(false);
        })
        .SetLiveness(GetLifetime().Token());
}

// The object is hidden and kept, so the next Activate reuses it with its subscriptions. Only now
// does the cooldown begin to refill.
void PowerUpBoomerang::OnBoomerangReturned() {
    if (Boomerang* boomerang = m_activeBoomerang.Get()) boomerang->Object().SetActive(false);
    m_state = State::Waiting;
    SetAllowRecharge(true);
    (void)PowerUpSound::Play(*m_mainGameModel, m_boomerangPickup, PowerUpSound::VARIED, PowerUpSound::VARIED);
}

void PowerUpBoomerang::KillAndRestart() {
    if (Boomerang* boomerang = m_activeBoomerang.Get()) {
        // A boomerang destroyed in flight never reports its return, so the recharge has to be
        // allowed here or the button would stay disabled. If none exists, the cooldown is left as
        // it is.
        GetCooldown().SetValue(0.0f);
        SetAllowRecharge(true);
        engine::Destroy(boomerang->Object());
    }
    // Clearing the ref makes the next Activate build a new boomerang.
    m_activeBoomerang = nullptr;
    m_state = State::Waiting;
}

} // namespace tapgame
