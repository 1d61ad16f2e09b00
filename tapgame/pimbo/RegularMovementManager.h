#pragma once

#include "tapgame/pimbo/IMovementManager.h"

namespace tapgame {

class PimboBehaviourManager;

// The character's default travel: spherical tweens of its transform around the world origin, at the
// stack's speed (eased out-sine) or in a given time.
//
//   stack.MovementManager()->MoveTo(target);          // (average arc) / speed seconds
//
// Main thread only; lives in its stack.
class RegularMovementManager final : public IMovementManager {
public:
    explicit RegularMovementManager(PimboBehaviourManager& a_manager) : m_manager(a_manager) {}

    // An empty tween once the character is gone.
    engine::tween::Tween MoveTo(const SphericalMovement& a_target) override;
    engine::tween::Tween MoveTo(const SphericalMovement& a_target, float a_time) override;
    [[nodiscard]] SphericalMovement MoveTowards(const SphericalMovement& a_origin, const SphericalMovement& a_target,
                                                float a_speed) override {
        return SphericalMovement::MoveTowards(a_origin, a_target, a_speed);
    }

private:
    PimboBehaviourManager& m_manager;
};

} // namespace tapgame
