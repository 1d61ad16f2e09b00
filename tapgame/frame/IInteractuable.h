#pragma once

#include "tapgame/frame/DamageType.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace tapgame {

// Something a player can hit in a tap game (a character, a part of the compound shield). Weapons find it
// by the transform of the collider their physics query hit.
class IInteractuable {
public:
    IInteractuable() = default;
    virtual ~IInteractuable() = default;
    IInteractuable(const IInteractuable&) = delete;
    IInteractuable& operator=(const IInteractuable&) = delete;

    // The collider that physics queries hit; null once it is destroyed.
    [[nodiscard]] virtual engine::Collider* Collider() const = 0;
    // The collider's transform, the key by which a hit is matched; null once it is destroyed.
    [[nodiscard]] virtual engine::Transform* Transform() const = 0;
    // Applies the hit; true when the object took it.
    virtual bool OnHit(DamageType a_damageType) = 0;
};

} // namespace tapgame
