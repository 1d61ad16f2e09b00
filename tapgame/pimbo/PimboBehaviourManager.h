#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "tapgame/frame/DamageType.h"
#include "tapgame/pimbo/IMovementManager.h"
#include "tapgame/pimbo/IPimboBehaviour.h"

namespace engine {
class Camera;
class Random;
class Transform;
namespace tween {
class TweenEngine;
}
} // namespace engine

namespace tapgame {

class Pimbo;

// The stack of behaviours every character carries in a tap game. The regular behaviour lies at the
// bottom; defences, power-ups and the game's shows push theirs on top. Each frame the top-most
// behaviour with an owning step runs it, then every behaviour adds its side effect; each accepted hit
// goes to the top-most behaviour that owns hits, then to every behaviour. Scale, speed and
// invulnerability of all behaviours fold into the character's size, speed and collider.
//
//   PimboBehaviourManager stack(arCamera);                  // the regular behaviour waits to be added
//   stack.AddOnScore([&game] { game.OnScore(); });
//   stack.Initialize(pimbo);                                // when the view part starts: OnAdd in order
//   stack.Update();  stack.OnHit(DamageType::Regular);
//
// Behaviours leave by raising their OnKill; one added after its character's object was destroyed stays
// pending and never runs. Main thread only; identity type.
class PimboBehaviourManager {
public:
    using BehaviourList = std::vector<std::shared_ptr<IPimboBehaviour>>;

    // The speed of a character whose behaviours all have speed 1.
    static constexpr float BASE_SPEED = 10.0f;

    // The tween engine and the random source default to the app's shared ones.
    explicit PimboBehaviourManager(engine::Camera* a_arCamera);
    PimboBehaviourManager(engine::Camera* a_arCamera, engine::tween::TweenEngine& a_tweens, engine::Random& a_random);
    ~PimboBehaviourManager();
    PimboBehaviourManager(const PimboBehaviourManager&) = delete;
    PimboBehaviourManager& operator=(const PimboBehaviourManager&) = delete;

    // Building the stack ------------------------------------------------------------------------------------
    // Adds a handler to the stack's score callback; behaviours added from now on call it.
    void AddOnScore(IPimboBehaviour::ScoreCallback a_handler);
    // Adds at once once the stack is initialised and its character lives; otherwise queues.
    void Add(std::shared_ptr<IPimboBehaviour> a_behaviour);
    // Binds the stack to its character, installs the regular movement and adds the queued behaviours.
    void Initialize(Pimbo& a_pimbo);
    // Pushes the behaviour on top, refreshes the properties and runs its OnAdd.
    void AddBehaviour(std::shared_ptr<IPimboBehaviour> a_behaviour);
    // Removes the behaviour; a second call, or one for a behaviour not in the stack, removes nothing.
    void OnKillBehaviour(IPimboBehaviour& a_behaviour);

    // Running -----------------------------------------------------------------------------------------------
    // Both throw InvalidOperationError before the stack is initialised.
    void Update();
    void OnHit(DamageType a_type);
    void CalculateProperties();
    // Tells every behaviour, bottom first, that the character is going.
    void OnPimboDestroyed();

    // Reading -----------------------------------------------------------------------------------------------
    [[nodiscard]] const BehaviourList& Behaviours() const noexcept { return m_behaviours; }
    [[nodiscard]] const BehaviourList& PendingToAdd() const noexcept { return m_pendingToAdd; }
    // Null until Initialize, and once the character is gone.
    [[nodiscard]] Pimbo* GetPimbo() const noexcept { return m_pimbo.Get(); }
    [[nodiscard]] engine::Transform* PimboTransform() const noexcept { return m_pimboTransform.Get(); }
    [[nodiscard]] engine::Camera* ARCamera() const noexcept { return m_arCamera.Get(); }
    [[nodiscard]] float Speed() const noexcept { return m_speed; }
    [[nodiscard]] float Scale() const noexcept { return m_scale; }
    // The character facing straight away from the camera at the origin.
    [[nodiscard]] engine::Quaternion LookAtCamera() const;
    // Each behaviour's type name after a blank, bottom first: " RegularBehaviour".
    [[nodiscard]] std::string PrintBehaviours() const;

    // Movement ----------------------------------------------------------------------------------------------
    // Null before Initialize.
    [[nodiscard]] IMovementManager* MovementManager() const noexcept { return m_movementManager.get(); }
    void SetMovementManager(std::unique_ptr<IMovementManager> a_movementManager);

    [[nodiscard]] engine::tween::TweenEngine& Tweens() const noexcept { return *m_tweens; }
    [[nodiscard]] engine::Random& GetRandom() const noexcept { return *m_random; }

private:
    // A copy of the stack to walk, so that behaviours may leave or join during the walk. The frame's
    // walks reuse one buffer; a walk inside a walk takes its own.
    template <typename Step> void ForEachOfACopy(Step&& a_step);
    [[nodiscard]] IPimboBehaviour& TopMost(bool (IPimboBehaviour::*a_wants)()) const;

    engine::tween::TweenEngine* m_tweens;
    engine::Random* m_random;
    engine::Ref<engine::Camera> m_arCamera{};
    engine::Ref<Pimbo> m_pimbo{};
    engine::Ref<engine::Transform> m_pimboTransform{};
    std::unique_ptr<IMovementManager> m_movementManager{};
    IPimboBehaviour::ScoreCallback m_onScore{};
    BehaviourList m_behaviours{};
    BehaviourList m_pendingToAdd{};
    BehaviourList m_walk{};
    int m_walkDepth{};
    float m_speed{BASE_SPEED};
    float m_scale{1.0f};
    engine::Lifetime m_lifetime;
};

} // namespace tapgame
