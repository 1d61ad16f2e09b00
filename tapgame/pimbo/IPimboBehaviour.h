#pragma once

#include <functional>
#include <memory>

#include "tapgame/frame/DamageType.h"

namespace tapgame {

class PimboBehaviourManager;

// One behaviour of a character's stack in a tap game: the regular one at the bottom, and those that
// defences, power-ups and the game's intro and closing push on top. The stack decides each frame and on
// each hit which behaviour owns the step and which only add side effects (PimboBehaviourManager).
//
// Behaviours are shared between the stack and the groups that handed them out (IBehaviourGroup).
// Main thread only; identity type.
class IPimboBehaviour {
public:
    using KillCallback = std::function<void(IPimboBehaviour&)>;
    using ScoreCallback = std::function<void()>;

    IPimboBehaviour() = default;
    virtual ~IPimboBehaviour() = default;
    IPimboBehaviour(const IPimboBehaviour&) = delete;
    IPimboBehaviour& operator=(const IPimboBehaviour&) = delete;

    // The stack the behaviour belongs to, set when it is added; null before.
    [[nodiscard]] virtual PimboBehaviourManager* Manager() const = 0;
    virtual void SetManager(PimboBehaviourManager* a_manager) = 0;
    // Raised by the behaviour with itself to leave the stack.
    [[nodiscard]] virtual const KillCallback& OnKill() const = 0;
    virtual void SetOnKill(KillCallback a_onKill) = 0;
    // Raised by the behaviour to score one point.
    [[nodiscard]] virtual const ScoreCallback& OnScore() const = 0;
    virtual void SetOnScore(ScoreCallback a_onScore) = 0;

    // Factors the stack folds into the character: size, speed, and whether it may be hit.
    [[nodiscard]] virtual float Scale() const = 0;
    [[nodiscard]] virtual float Speed() const = 0;
    [[nodiscard]] virtual bool Invulnerable() const = 0;

    // Once, right after the behaviour joined the stack.
    virtual void OnAdd() = 0;
    // The character's scene object is being destroyed: release what the behaviour made.
    virtual void OnPimboDestroyed() = 0;

    // The owning frame step and hit reaction, and whether the behaviour wants them (a behaviour may
    // answer differently as its state changes).
    [[nodiscard]] virtual bool HasInterrumptingUpdate() = 0;
    virtual void DoInterrumptingUpdate() = 0;
    [[nodiscard]] virtual bool HasInterrumptingHit() = 0;
    virtual void DoInterrumptingHit(DamageType a_type) = 0;
    // Side effects every frame and on every hit.
    virtual void NonInterrumptingUpdate() = 0;
    virtual void NonInterrumptingHit(DamageType a_type) = 0;

    // The behaviour a copy of this character gets when it is duplicated; null when it does not carry over.
    [[nodiscard]] virtual std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() = 0;
};

} // namespace tapgame
