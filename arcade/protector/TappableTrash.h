#pragma once

#include <functional>

#include "arcade/protector/IOceanDamagingObject.h"
#include "arcade/protector/OceanTrash.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/tween/Sequence.h"

namespace arcade {

// Trash the player taps away, the cans and the holders: a touch on it starts its dissolving, which runs
// the game's destroy action once, turns its collider off and grows it by half while it dissolves over
// 0.75 s; then it goes back to the pool at its own size. Only while it is still whole does it hurt the
// turtle.
//
//   can.SetOnDestroy([this] { Model().IncreaseScore(30); });
//   can.Destroy();   // a second call, or a tap while dissolving, does nothing
//
// Main thread only.
class TappableTrash : public DissolvibleTrash, public IOceanDamagingObject, public engine::IColliderPointerHandler {
public:
    static constexpr float SCALING_DISSAPEAR = 1.5f;
    static constexpr float TIME_TO_EXPLODE = 0.75f;

    // Replaces the action run when the piece starts to dissolve.
    void SetOnDestroy(std::function<void()> a_action) { m_onDestroy = std::move(a_action); }
    void Destroy();

    void OnCollisionWithTarget() override;
    [[nodiscard]] bool DoesDamage() const override { return m_state == TrashState::Active; }
    [[nodiscard]] TrashState State() const noexcept { return m_state; }

    void OnPointerDownOnCollider() override { Destroy(); }

protected:
    TappableTrash() = default;
    TappableTrash(const TappableTrash& a_other) : DissolvibleTrash(a_other) {}

    // Back to whole and hurting, for a new use of a pooled piece.
    void Revive();

private:
    std::function<void()> m_onDestroy{[] {}};
    TrashState m_state{TrashState::Active};
    engine::tween::Sequence m_dissolving{};
};

} // namespace arcade
