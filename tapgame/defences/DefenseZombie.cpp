/*
 * Turns the characters into zombies for a timed period, aims them at the player's view and takes
 * their bites off the score. Preloading fills the looks, the hint and the sounds. OnActivate hands
 * out a behaviour group whose factory also enters each zombie in the roster m_zombies. The roster
 * drives the rest: AfterTimedStep aims its members, GetSpeed depends on their number, and
 * OnDeactivate ends them.
 */
#include "tapgame/defences/DefenseZombie.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/defences/DefenseHint.h"
#include "tapgame/defences/TeethBiting.h"
#include "tapgame/defences/ViewportRing.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c3_s1_i1";
constexpr std::string_view GROWL_BUNDLE = "ab_c3_s1_i1";
constexpr std::array<std::string_view, 9> ATTACK_SOUNDS{"Zombie_atacar_1", "Zombie_atacar_2", "Zombie_atacar_3",
                                                        "Zombie_atacar_4", "Zombie_atacar_5", "Zombie_atacar_6",
                                                        "Zombie_atacar_7", "Zombie_atacar_8", "Zombie_atacar_9"};
constexpr std::array<std::string_view, 3> GROWLS{"Zombie_idle_1", "Zombie_idle_2", "Zombie_idle_3"};
constexpr std::string_view HINT_KEY = "InfoDontLookAtZombie";

// A teeth template whose root has no teeth component cannot bite: it is left out.
std::shared_ptr<const engine::Template> Biting(std::shared_ptr<const engine::Template> a_teeth) {
    // Null is tested first because Root() is called through the pointer; a null template passes
    // through as null. The looks therefore hold teeth that can bite or none.
    if (a_teeth && a_teeth->Root().GetComponent<TeethBiting>() == nullptr) return nullptr;
    return a_teeth;
}

} // namespace

DefenseZombie::DefenseZombie() : TimedDefense(FIRST_ACTIVATION, TIME_BETWEEN_ACTIVATIONS, DURATION) {}

DefenseZombie::~DefenseZombie() = default;

services::AssetBundleQuery& DefenseZombie::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string effects(EFFECTS_BUNDLE);
    const engine::Lifetime& lifetime = GetLifetime();
    // The costume parts are wrapped as outfit assets on arrival, so they need callbacks of their
    // own instead of a plain Into. The callbacks write through this, which is why they are bound
    // to the defence's lifetime.
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        effects, "gea_zombie_top", engine::BindToLifetime(lifetime, [this](const auto& a_top) {
            m_looks.m_top = OutfitAsset<OutfitTop>(a_top);
        })));
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        effects, "gea_zombie_bottom", engine::BindToLifetime(lifetime, [this](const auto& a_bottom) {
            m_looks.m_bottom = OutfitAsset<OutfitBottom>(a_bottom);
        })));
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "PS_Zombie_Activation",
                                                 m_looks.m_activation);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "PS_Zombie_Idle", m_looks.m_idle);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Zombie_Damage_Canvas",
                                                 m_looks.m_damageCanvas);
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        effects, "gea_zombie_teeth_biting",
        engine::BindToLifetime(lifetime, [this](const auto& a_teeth) { m_looks.m_teeth = Biting(a_teeth); })));
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "gea_info_dont_look_at_zombie", m_hint);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, effects, ATTACK_SOUNDS, m_attackAudioClip);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, std::string(GROWL_BUNDLE), GROWLS,
                                                        m_idleAudioClips);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects, "Zombie_zombieficacion",
                                                  m_zombificationAudioClip);
    return a_query;
}

void DefenseZombie::OnActivate() {
    MainGameModel& game = *GetMainGameModel();
    // The reference holds a single hint. Overwriting it without destroying the old one would leave
    // that one in the scene with nothing here to remove it.
    DestroyHint();
    m_infoDontLookAtZombie = DefenseHint::Show(m_hint.get(), HINT_KEY, game);
    // The roster is emptied before HandOut, since the factory adds to it; clearing it afterwards
    // would drop the new zombies from aiming and from the speed count.
    m_zombies.Clear();
    HandOut(m_zombieBehaviourGroup, [this] {
        auto zombie = std::make_shared<ZombieBehaviour>(DefenseLink<DefenseZombie>(*this), m_looks);
        m_zombies.Add(zombie);
        return zombie;
    });
    PlaySound(m_zombificationAudioClip);
    // The last activation left this true, so it has to be closed again before the new wait starts.
    m_canIdleGrowl = false;
    // The growls wait until the zombification has been heard; with no sound they may start at once.
    const float wait = m_zombificationAudioClip ? m_zombificationAudioClip->length : 0.0f;
    // The callback writes to this object, so the sequence is tied to the defence's lifetime token.
    engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(wait)
        .AppendCallback([this] { m_canIdleGrowl = true; })
        .SetLiveness(GetLifetime().Token());
}

void DefenseZombie::OnDeactivate() {
    PlaySound(m_zombificationAudioClip);
    // The loop walks a snapshot, so a zombie that leaves through RemoveZombieFromList while it is
    // being ended does not disturb the walk.
    for (const std::shared_ptr<ZombieBehaviour>& zombie : m_zombies.Snapshot()) {
        zombie->EndAnimation();
        zombie->Kill();
    }
    DestroyHint();
}

void DefenseZombie::AfterTimedStep() {
    // The count spaces the ring, so one value serves the whole pass and all targets are laid out
    // for the same number of zombies.
    const std::size_t count = m_zombies.Count();
    if (count == 0) return;
    const engine::Camera* camera = GetMainGameModel()->ARManager().GetCamera();
    if (camera == nullptr) return;
    for (std::size_t index = 0; index < count; ++index) {
        const engine::Vector2 aim = ViewportRing::Point(index, count, TARGET_RING_RADIUS);
        const engine::Vector3 seen = camera->ViewportToWorldPoint({aim.x, aim.y, TARGET_DEPTH});
        // The world point serves only as a direction from the origin: LookRotation drops its
        // length, and the distance is set to TARGET_DEPTH again. Targets are worked out anew on
        // each call because the camera moves.
        m_zombies.List()[index]->SetTarget(
            SphericalMovement(TARGET_DEPTH, engine::Quaternion::LookRotation(seen, engine::Vector3::Up())));
    }
}

void DefenseZombie::KillAndRestart() {
    // Unlike DefenseScaleDown, which lets its count go on, this defence starts counting from zero
    // again.
    SetAccumulatedTime(0.0f);
    SetActive(false);
    DestroyHint();
}

void DefenseZombie::OnBite(int a_damage) {
    frame::ZVKReactiveProperty<int>& score = GetMainGameModel()->Score();
    // The loss is taken first and corrected after: a score of 3 and a bite of 5 give -2, which the
    // next line lifts to 0.
    score.SetValue(score.Value() - a_damage);
    if (score.Value() < 0) score.SetValue(0);
    PlaySound(RandomClip(m_attackAudioClip));
}

std::shared_ptr<ZombieBehaviour> DefenseZombie::AddClone() {
    if (!m_zombieBehaviourGroup) return nullptr;
    return std::static_pointer_cast<ZombieBehaviour>(m_zombieBehaviourGroup->GetNew());
}

// The result of the removal is of no interest here. One zombie fewer changes both the ring spacing
// and GetSpeed from their next call on.
void DefenseZombie::RemoveZombieFromList(const ZombieBehaviour& a_zombie) {
    (void)m_zombies.Remove(a_zombie);
}

float DefenseZombie::GetSpeed() const {
    // The lone zombie is a case of its own, as the formula would give it only 0.13. Two zombies
    // get 0.2 * 0.65 * 2 = 0.26, five reach 0.65 again, and more than five are faster than one
    // alone. An empty roster gives 0.
    const std::size_t count = m_zombies.Count();
    if (count == 1) return ALONE_SPEED;
    return SPEED_SHARE * ALONE_SPEED * static_cast<float>(count);
}

// CanIdleGrowl is not tested here, so a caller that must respect the wait has to ask it first.
engine::AudioSource* DefenseZombie::IdleGrowl() const {
    return PlayClip(RandomClip(m_idleAudioClips), SoundVariation::AsItComes);
}

// May be called with no hint shown or twice in a row: the reference is cleared, so a second call
// finds nothing to destroy.
void DefenseZombie::DestroyHint() {
    if (engine::SceneObject* hint = m_infoDontLookAtZombie.Get()) engine::Destroy(*hint);
    m_infoDontLookAtZombie = nullptr;
}

} // namespace tapgame
