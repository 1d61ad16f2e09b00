/*
 * Keeps the behaviours in a vector whose back is the top of the stack, and queues them until
 * Initialize binds the character. AddBehaviour links each one's kill and score callbacks to the
 * stack before the behaviour can run. Update and OnHit first serve one owner, found from the back,
 * and then walk a copy of the list, because a step may add or remove behaviours. Removal alone
 * does not refold scale, speed and collider; the next addition or the end of Update does.
 */
#include "tapgame/pimbo/PimboBehaviourManager.h"

#include <algorithm>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "frame/utils/InvalidOperationError.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/RegularBehaviour.h"
#include "tapgame/pimbo/RegularMovementManager.h"

namespace tapgame {

PimboBehaviourManager::PimboBehaviourManager(engine::Camera* a_arCamera)
    : PimboBehaviourManager(a_arCamera, engine::tween::TweenEngine::Shared(), engine::Random::Shared()) {}

PimboBehaviourManager::PimboBehaviourManager(engine::Camera* a_arCamera, engine::tween::TweenEngine& a_tweens,
                                             engine::Random& a_random)
    : m_tweens(&a_tweens), m_random(&a_random) {
    if (a_arCamera != nullptr) m_arCamera = *a_arCamera;
    // No character is bound yet, so this goes into the queue as its first entry and ends up at the
    // bottom of the stack.
    Add(std::make_shared<RegularBehaviour>());
}

PimboBehaviourManager::~PimboBehaviourManager() = default;

void PimboBehaviourManager::AddOnScore(IPimboBehaviour::ScoreCallback a_handler) {
    // An empty handler must not enter the chain, since calling an empty std::function throws.
    if (!a_handler) return;
    if (!m_onScore) {
        m_onScore = std::move(a_handler);
        return;
    }
    // Each addition wraps the chain so far, so after A, B and C the calls still run in the order
    // A, B, C.
    m_onScore = [first = std::move(m_onScore), second = std::move(a_handler)] {
        first();
        second();
    };
}

void PimboBehaviourManager::Add(std::shared_ptr<IPimboBehaviour> a_behaviour) {
    if (m_pimbo)
        AddBehaviour(std::move(a_behaviour));
    else
        m_pendingToAdd.push_back(std::move(a_behaviour));
}

void PimboBehaviourManager::Initialize(Pimbo& a_pimbo) {
    m_pimbo = a_pimbo;
    m_pimboTransform = a_pimbo.GetTransform();
    // The movement manager is in place before the queued behaviours are added, so their OnAdd can
    // already use it.
    m_movementManager = std::make_unique<RegularMovementManager>(*this);
    // The queue is emptied into a local list, so nothing an OnAdd queues can disturb this loop.
    // The character is bound by now, so a behaviour added from an OnAdd goes straight onto the
    // stack, below the queued ones still to come.
    BehaviourList pending = std::move(m_pendingToAdd);
    m_pendingToAdd.clear();
    for (std::shared_ptr<IPimboBehaviour>& behaviour : pending)
        AddBehaviour(std::move(behaviour));
}

void PimboBehaviourManager::AddBehaviour(std::shared_ptr<IPimboBehaviour> a_behaviour) {
    IPimboBehaviour& behaviour = *a_behaviour;
    behaviour.SetManager(this);
    IPimboBehaviour::KillCallback onKill = behaviour.OnKill();
    // A kill callback set earlier runs first, while the behaviour is still in the stack, and the
    // removal follows. The removal is bound to the stack's lifetime because a behaviour is shared
    // and may outlive the stack.
    behaviour.SetOnKill(
        [onKill = std::move(onKill), leave = engine::BindToLifetime(m_lifetime, [this](IPimboBehaviour& a_killed) {
                                         OnKillBehaviour(a_killed);
                                     })](IPimboBehaviour& a_killed) mutable {
            if (onKill) onKill(a_killed);
            leave(a_killed);
        });
    // The handlers present now: a handler added to the stack later does not reach this behaviour.
    if (m_onScore) {
        IPimboBehaviour::ScoreCallback onScore = behaviour.OnScore();
        behaviour.SetOnScore([onScore = std::move(onScore), stack = m_onScore] {
            if (onScore) onScore();
            stack();
        });
    }
    m_behaviours.push_back(std::move(a_behaviour));
    // The behaviour is in the list and its factors are folded in before OnAdd, which therefore
    // reads a Speed and Scale that include its own.
    CalculateProperties();
    behaviour.OnAdd();
}

void PimboBehaviourManager::OnKillBehaviour(IPimboBehaviour& a_behaviour) {
    const auto found = std::find_if(m_behaviours.begin(), m_behaviours.end(),
                                    [&a_behaviour](const auto& a_entry) { return a_entry.get() == &a_behaviour; });
    if (found != m_behaviours.end()) m_behaviours.erase(found);
}

IPimboBehaviour& PimboBehaviourManager::TopMost(bool (IPimboBehaviour::*a_wants)()) const {
    // The reverse search lets the latest addition win: if only the first two of three behaviours
    // want the step, the second gets it.
    const auto found = std::find_if(m_behaviours.rbegin(), m_behaviours.rend(),
                                    [a_wants](const auto& a_entry) { return ((*a_entry).*a_wants)(); });
    if (found == m_behaviours.rend())
        throw frame::InvalidOperationError("PimboBehaviourManager: no behaviour owns the step; "
                                           "initialise the stack before the character's first frame");
    return **found;
}

template <typename Step> void PimboBehaviourManager::ForEachOfACopy(Step&& a_step) {
    BehaviourList nested;
    // Only the outermost walk may use the shared buffer, as refilling it from a nested walk would
    // break the outer loop. The copied pointers keep a behaviour that leaves during the walk
    // alive, and it still gets its step; one that joins waits for the next walk.
    BehaviourList& copy = m_walkDepth == 0 ? m_walk : nested;
    copy.assign(m_behaviours.begin(), m_behaviours.end());
    ++m_walkDepth;
    struct Leave {
        PimboBehaviourManager& m_stack;
        BehaviourList& m_copy;
        // Runs even when a step throws, so the depth returns to its old value and the copy stops
        // holding the behaviours. Clearing keeps the vector's capacity for the next frame.
        ~Leave() {
            --m_stack.m_walkDepth;
            m_copy.clear();
        }
    } const leave{*this, copy};
    for (const std::shared_ptr<IPimboBehaviour>& behaviour : copy)
        a_step(*behaviour);
}

void PimboBehaviourManager::Update() {
    // Once per frame: the top owner's step, then every side effect.
    TopMost(&IPimboBehaviour::HasInterrumptingUpdate).DoInterrumptingUpdate();
    // The copy is taken after the owning step, so a behaviour removed by that step gets no side
    // effect this frame and one added by it does.
    ForEachOfACopy([](IPimboBehaviour& a_behaviour) { a_behaviour.NonInterrumptingUpdate(); });
    CalculateProperties();
}

void PimboBehaviourManager::OnHit(DamageType a_type) {
    TopMost(&IPimboBehaviour::HasInterrumptingHit).DoInterrumptingHit(a_type);
    ForEachOfACopy([a_type](IPimboBehaviour& a_behaviour) { a_behaviour.NonInterrumptingHit(a_type); });
}

void PimboBehaviourManager::CalculateProperties() {
    float scale = 1.0f;
    float speed = 1.0f;
    bool invulnerable = false;
    for (const std::shared_ptr<IPimboBehaviour>& behaviour : m_behaviours) {
        // Factors multiply, so scales 2 and 0.5 cancel to 1, and speeds 1 and 1.5 give 1.5 * 10 =
        // 15. A single invulnerable behaviour is enough to switch the collider off.
        scale *= behaviour->Scale();
        speed *= behaviour->Speed();
        invulnerable = invulnerable || behaviour->Invulnerable();
    }
    m_scale = scale;
    m_speed = speed * BASE_SPEED;
    if (engine::Transform* transform = m_pimboTransform.Get()) transform->SetLocalScale(engine::Vector3::One() * scale);
    if (Pimbo* pimbo = m_pimbo.Get())
        if (engine::Collider* collider = pimbo->Collider()) collider->SetEnabled(!invulnerable);
}

void PimboBehaviourManager::OnPimboDestroyed() {
    ForEachOfACopy([](IPimboBehaviour& a_behaviour) { a_behaviour.OnPimboDestroyed(); });
}

engine::Quaternion PimboBehaviourManager::LookAtCamera() const {
    const engine::Transform* transform = m_pimboTransform.Get();
    if (transform == nullptr) return engine::Quaternion::Identity();
    // At position (0, 0, 6) the direction is (0, 0, 6), outward from the origin; the AR camera's
    // own transform is not read.
    return engine::Quaternion::LookRotation(transform->Position() - engine::Vector3::Zero());
}

std::string PimboBehaviourManager::PrintBehaviours() const {
    std::string text;
    for (const std::shared_ptr<IPimboBehaviour>& behaviour : m_behaviours) {
        // Applying typeid to a reference to the polymorphic object yields its dynamic type rather
        // than the interface.
        const IPimboBehaviour& current = *behaviour;
        const std::string fullName = engine::TypeName(typeid(current));
        const std::size_t separator = fullName.find_last_of(":.");
        text += ' ';
        // Keeps what follows the last ':' or '.', so "tapgame::RegularBehaviour" becomes
        // "RegularBehaviour"; a name without either is kept whole.
        text += separator == std::string::npos ? fullName : fullName.substr(separator + 1);
    }
    return text;
}

void PimboBehaviourManager::SetMovementManager(std::unique_ptr<IMovementManager> a_movementManager) {
    // The previous manager is destroyed here, so a pointer obtained earlier from MovementManager
    // must not be used afterwards.
    m_movementManager = std::move(a_movementManager);
}

} // namespace tapgame
