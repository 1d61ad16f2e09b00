#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Lifetime.h"
#include "tapgame/pimbo/IPimboBehaviour.h"

namespace engine {
class Transform;
}

namespace tapgame {

// The base of every character behaviour: a behaviour overrides what it changes and leaves the rest to
// the neutral defaults (scale and speed 1, hittable, no owning step or hit, no side effects).
//
//   class SpinBehaviour final : public PimboBehaviour {
//       void OnAdd() override {}
//       Callback InterrumptingUpdate() override { return [this] { Spin(); }; }   // owns the frame step
//       std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override { return nullptr; }
//       void OnPimboDestroyed() override {}
//   };
//
// Raising OnKill or OnScore before the behaviour was added does nothing. Main thread only; identity type.
class PimboBehaviour : public IPimboBehaviour {
public:
    using Callback = std::function<void()>;

    // IPimboBehaviour, fixed.
    [[nodiscard]] PimboBehaviourManager* Manager() const final { return m_manager; }
    void SetManager(PimboBehaviourManager* a_manager) final { m_manager = a_manager; }
    [[nodiscard]] const KillCallback& OnKill() const final { return m_onKill; }
    void SetOnKill(KillCallback a_onKill) final { m_onKill = std::move(a_onKill); }
    [[nodiscard]] const ScoreCallback& OnScore() const final { return m_onScore; }
    void SetOnScore(ScoreCallback a_onScore) final { m_onScore = std::move(a_onScore); }

    [[nodiscard]] bool HasInterrumptingUpdate() final { return static_cast<bool>(InterrumptingUpdate()); }
    void DoInterrumptingUpdate() final;
    [[nodiscard]] bool HasInterrumptingHit() final { return static_cast<bool>(InterrumptingTap()); }
    // The damage type is not passed on: the owner reacts to any hit alike.
    void DoInterrumptingHit(DamageType a_type) final;

    // Overridable, neutral by default.
    [[nodiscard]] float Scale() const override { return 1.0f; }
    [[nodiscard]] float Speed() const override { return 1.0f; }
    [[nodiscard]] bool Invulnerable() const override { return false; }
    void NonInterrumptingUpdate() override {}
    void NonInterrumptingHit(DamageType /*a_type*/) override {}

protected:
    PimboBehaviour() = default;

    // The owning frame step and hit reaction; empty when the behaviour does not want them.
    [[nodiscard]] virtual Callback InterrumptingUpdate() { return {}; }
    [[nodiscard]] virtual Callback InterrumptingTap() { return {}; }

    // Leave the stack; score one point.
    void Kill() {
        if (m_onKill) m_onKill(*this);
    }
    void Score() const {
        if (m_onScore) m_onScore();
    }
    // The stack; throws InvalidOperationError before the behaviour was added.
    [[nodiscard]] PimboBehaviourManager& Stack() const;
    // The character's transform with every tween on it killed, for a behaviour that moves the character on
    // a timeline of its own; null when the character has none.
    [[nodiscard]] engine::Transform* TakeOverTransform() const;
    // Callbacks that may run later (tweens, animator events) are bound to the behaviour's life.
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

private:
    PimboBehaviourManager* m_manager{};
    KillCallback m_onKill{};
    ScoreCallback m_onScore{};
    engine::Lifetime m_lifetime;
};

} // namespace tapgame
