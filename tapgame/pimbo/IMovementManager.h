#pragma once

#include "engine/tween/Tween.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace tapgame {

// How a character travels on its sphere around the player. The stack installs the regular one when it
// starts; a behaviour may put another in its place.
class IMovementManager {
public:
    IMovementManager() = default;
    virtual ~IMovementManager() = default;
    IMovementManager(const IMovementManager&) = delete;
    IMovementManager& operator=(const IMovementManager&) = delete;

    // Starts moving the character to the target at the character's speed; answers the tween.
    virtual engine::tween::Tween MoveTo(const SphericalMovement& a_target) = 0;
    // Starts moving it there in a_time seconds; answers the tween.
    virtual engine::tween::Tween MoveTo(const SphericalMovement& a_target, float a_time) = 0;
    // The placement one step of a_speed world units from the origin towards the target; places nothing.
    [[nodiscard]] virtual SphericalMovement MoveTowards(const SphericalMovement& a_origin,
                                                        const SphericalMovement& a_target, float a_speed) = 0;
};

} // namespace tapgame
