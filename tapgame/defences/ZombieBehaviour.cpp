/*
 * Steers one character as a chasing zombie and times its attacks. Each Chase moves it towards
 * m_target, notes in m_onScreen whether the AR camera sees it and, if so, runs OnBiting, which
 * shows the teeth and takes m_state from Idle through DamageIdle to Damage. NonInterrumptingUpdate
 * reads and clears that flag, so a frame without a sighting resets the attack and removes the
 * teeth and the damage overlay. The cost of a bite comes from the teeth's own event, which calls
 * Bite, and does not depend on m_state.
 */
#include "tapgame/defences/ZombieBehaviour.h"

#include <string_view>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/defences/DefenseZombie.h"
#include "tapgame/defences/TeethBiting.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/IMovementManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"

namespace tapgame {
namespace {

// OnBiting compares this with the current state of animator layer 0; if the name did not match, a
// zombie in view would stay in Damage.
constexpr std::string_view DAMAGE_STATE = "pimbo_zombie@damage";
constexpr std::string_view OVERLAY_IN_STATE = "Zombie_Damage@in";

// The zombie layer's animation of each state.
std::string_view AnimationOf(ZombieState a_state) {
    switch (a_state) {
    case ZombieState::Idle:
        return "idle";
    case ZombieState::DamageIdle:
        return "damage_idle";
    case ZombieState::Damage:
        return "damage";
    }
    // Reached only by a value outside the three enumerators, as the switch returns for each of
    // them.
    return "idle";
}

void PlayZombieAnimation(const PimboBehaviourManager& a_stack, std::string_view a_animation) {
    if (const Pimbo* pimbo = a_stack.GetPimbo())
        if (PimboAnimatorManager* animator = pimbo->AnimatorManagerOrNull()) animator->Zombie(a_animation);
}

engine::SceneObject& ObjectOf(engine::SceneObject& a_object) {
    return a_object;
}
engine::SceneObject& ObjectOf(engine::Component& a_component) {
    return a_component.Object();
}

// ObjectOf makes a component reference such as m_teethBiting take its whole scene object with it.
// The reference is emptied even when the instance had already gone, so a repeated call does
// nothing.
template <typename T> void DestroyIfPresent(engine::Ref<T>& a_instance) {
    if (T* instance = a_instance.Get()) engine::Destroy(ObjectOf(*instance));
    a_instance = nullptr;
}

} // namespace

ZombieBehaviour::ZombieBehaviour(DefenseLink<DefenseZombie> a_defenseZombie, ZombieLooks a_looks)
    : m_defenseZombie(a_defenseZombie), m_looks(std::move(a_looks)) {}

ZombieBehaviour::~ZombieBehaviour() = default;

float ZombieBehaviour::Speed() const {
    const DefenseZombie* defense = m_defenseZombie.Get();
    return defense != nullptr ? defense->GetSpeed() : 1.0f;
}

void ZombieBehaviour::OnAdd() {
    engine::Transform* transform = TakeOverTransform();
    if (Pimbo* pimbo = Stack().GetPimbo()) pimbo->DressUpAdditive(PimboOutfit(m_looks.m_top, m_looks.m_bottom, {}));
    GoTo(ZombieState::Idle);
    // The costume and the Idle state do without the transform; the two effects hang under the
    // character's object and are left out when there is none.
    if (transform == nullptr) return;
    if (m_looks.m_activation)
        engine::Destroy(engine::Instantiate(*m_looks.m_activation, &transform->Object()), ACTIVATION_EFFECT_SECONDS);
    if (m_looks.m_idle) m_idleParticles = engine::Instantiate(*m_looks.m_idle, &transform->Object());
}

void ZombieBehaviour::Chase() {
    PimboBehaviourManager& stack = Stack();
    engine::Transform* transform = stack.PimboTransform();
    IMovementManager* movement = stack.MovementManager();
    if (transform == nullptr || movement == nullptr) return;
    const SphericalMovement here =
        SphericalMovementExtensions::PositionAsSphericalMovement(*transform, engine::Vector3::Zero());
    // The distance for this frame, not a speed per second: speed 2 over a 0.02 s frame at slowdown
    // 0.5 gives a step of 0.02.
    const float step = stack.Speed() * engine::Time::DeltaTime() * MainGameModel::SlowdownSpeed();
    transform->SetPosition(movement->MoveTowards(here, m_target, step).Position());
    transform->SetRotation(stack.LookAtCamera());
    const engine::Camera* camera = stack.ARCamera();
    Pimbo* pimbo = stack.GetPimbo();
    const engine::Collider* collider = pimbo != nullptr ? pimbo->Collider() : nullptr;
    // A missing camera or collider counts as not seen, which sends the zombie back to Idle in
    // NonInterrumptingUpdate.
    m_onScreen = camera != nullptr && collider != nullptr && camera->FrustumPlanes().Intersects(collider->GetBounds());
    if (m_onScreen) OnBiting();
}

void ZombieBehaviour::NonInterrumptingUpdate() {
    if (!m_onScreen) OnNotOnScreen();
    // Chase has to set the flag anew each time; while another behaviour holds the step and Chase
    // does not run, the zombie counts as out of sight.
    m_onScreen = false;
}

// Runs on every frame out of sight, so its steps have to bear repetition. Clearing both countdown
// flags makes the next sighting wait the full FDuration1 again, and a set m_actualGrowl keeps a
// second growl from starting over the first.
void ZombieBehaviour::OnNotOnScreen() {
    GoTo(ZombieState::Idle);
    m_bCountdown1 = false;
    m_bCountdown2 = false;
    DestroyIfPresent(m_teethBiting);
    DestroyIfPresent(m_damageCanvas);
    m_damageCanvasAnimator = nullptr;
    const DefenseZombie* defense = m_defenseZombie.Get();
    if (defense == nullptr || !defense->CanIdleGrowl() || m_actualGrowl != nullptr) return;
    engine::AudioSource* growl = defense->IdleGrowl();
    if (growl == nullptr || !growl->Clip()) return;
    m_actualGrowl = growl;
    // The source is pooled: once the growl has had its time, another sound may play on it.
    Stack()
        .Tweens()
        .NewSequence()
        .AppendInterval(growl->Clip()->length)
        .AppendCallback([this, clip = growl->Clip()] {
            const engine::AudioSource* current = m_actualGrowl.Get();
            if (current == nullptr || current->Clip() == clip) m_actualGrowl = nullptr;
        })
        .SetLiveness(GetLifetime().Token());
}

void ZombieBehaviour::StopGrowl() {
    if (engine::AudioSource* growl = m_actualGrowl.Get()) growl->Stop();
    m_actualGrowl = nullptr;
}

void ZombieBehaviour::OnBiting() {
    StopGrowl();
    engine::Transform* transform = Stack().PimboTransform();
    // Created once per sighting and placed beside the character, under its parent, so the teeth do
    // not go with the character and have to be destroyed explicitly.
    if (m_teethBiting == nullptr && m_looks.m_teeth && transform != nullptr) {
        TeethBiting* teeth =
            engine::Instantiate(*m_looks.m_teeth, transform->Object().Parent()).GetComponent<TeethBiting>();
        teeth->OnBite().Add(engine::BindToLifetime(GetLifetime(), [this] { Bite(); }));
        teeth->SetSpeedMod(BIT_SPEED_MOD);
        m_teethBiting = teeth;
    }
    switch (m_state) {
    case ZombieState::Damage: {
        const Pimbo* pimbo = Stack().GetPimbo();
        const engine::Animator* animator = pimbo != nullptr ? pimbo->Animator() : nullptr;
        // The attack counts as under way once the animator has really entered the state. Clearing
        // m_bCountdown2 makes the next frame stamp a new start, so another FDuration2 passes
        // before the next attack.
        if (animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(DAMAGE_STATE)) {
            GoTo(ZombieState::DamageIdle);
            m_bCountdown2 = false;
        }
        return;
    }
    case ZombieState::Idle:
    case ZombieState::DamageIdle: {
        // Each waiting state has its own flag, and its first frame only stamps m_fTimeNow. First
        // seen at 10 s, the zombie leaves Idle on the first frame after 12 s; the frame after that
        // stamps again, and Damage follows a little over 5 s later.
        bool& counting = m_state == ZombieState::Idle ? m_bCountdown1 : m_bCountdown2;
        if (counting) {
            CountDown_ToAttack();
        } else {
            counting = true;
            m_fTimeNow = engine::Time::TimeSinceStart();
        }
        return;
    }
    }
}

void ZombieBehaviour::CountDown_ToAttack() {
    const float now = engine::Time::TimeSinceStart();
    if (m_state == ZombieState::Idle && now > m_fTimeNow + FDuration1) {
        GoTo(ZombieState::DamageIdle);
    } else if (m_state == ZombieState::DamageIdle && now > m_fTimeNow + FDuration2) {
        GoTo(ZombieState::Damage);
    }
}

void ZombieBehaviour::GoTo(ZombieState a_state) {
    m_state = a_state;
    PlayZombieAnimation(Stack(), AnimationOf(a_state));
}

void ZombieBehaviour::Bite() {
    // Bites cost 1, 3, 5 and so on. The count survives the loss of the teeth, so a zombie that
    // comes back into view carries on at the higher cost.
    const int damage = 2 * m_amountBites + 1;
    ++m_amountBites;
    if (DefenseZombie* defense = m_defenseZombie.Get()) defense->OnBite(damage);
    // Later bites restart the existing overlay from time 0 instead of stacking another one.
    if (engine::Animator* overlay = m_damageCanvasAnimator.Get()) {
        overlay->Play(OVERLAY_IN_STATE, -1, 0.0f);
        return;
    }
    // An overlay whose animator was not found on its first child stays as it is; no second copy is
    // made.
    if (m_damageCanvas != nullptr || !m_looks.m_damageCanvas) return;
    const engine::Transform* transform = Stack().PimboTransform();
    if (transform == nullptr) return;
    engine::SceneObject& overlay = engine::Instantiate(*m_looks.m_damageCanvas, transform->Object().Parent());
    m_damageCanvas = overlay;
    if (overlay.ChildCount() > 0) m_damageCanvasAnimator = overlay.GetChild(0).GetComponent<engine::Animator>();
}

void ZombieBehaviour::EndAnimation() {
    // Set directly, because GoTo would ask for the idle animation instead of "end".
    m_state = ZombieState::Idle;
    if (const PimboBehaviourManager* stack = Manager()) PlayZombieAnimation(*stack, "end");
}

void ZombieBehaviour::Kill() {
    if (const PimboBehaviourManager* stack = Manager())
        if (Pimbo* pimbo = stack->GetPimbo()) pimbo->DressUpMainOutfit();
    DestroyZombie();
    PimboBehaviour::Kill();
}

void ZombieBehaviour::DestroyZombie() {
    DestroyIfPresent(m_idleParticles);
    DestroyIfPresent(m_teethBiting);
    DestroyIfPresent(m_damageCanvas);
    m_damageCanvasAnimator = nullptr;
}

std::shared_ptr<IPimboBehaviour> ZombieBehaviour::CloneOnDuplicate() {
    DefenseZombie* defense = m_defenseZombie.Get();
    return defense != nullptr ? defense->AddClone() : nullptr;
}

// The teeth and the overlay sit beside the character, so they would outlive it without
// DestroyZombie. Unlike Kill, this restores no outfit.
void ZombieBehaviour::OnPimboDestroyed() {
    DestroyZombie();
    if (DefenseZombie* defense = m_defenseZombie.Get()) defense->RemoveZombieFromList(*this);
}

} // namespace tapgame
