#pragma once

#include <memory>

#include "engine/core/Layers.h"
#include "frame/reactive/InmutableList.h"

namespace engine {
class Transform;
}

namespace tapgame {

class IInteractuable;

// The hittable objects of one game, in registration order. The game model shares it with what registers
// in it, so that an object disposed after its game is gone has nothing to unregister from.
using InteractuableList = frame::InmutableList<std::shared_ptr<IInteractuable>>;

// How every weapon of the tap games finds what it hit: a physics query on the hittable layer, then the
// one registered object whose transform is the hit transform.
//
//   const auto hit = engine::Physics::World().SphereCast(ray, 0.25f, 10.0f, Interactuable::RaycastFilter());
//   if (IInteractuable* target = hit ? Interactuable::Find(list, hit->GetTransform()) : nullptr)
//       target->OnHit(DamageType::Regular);
//
// Main thread only.
class Interactuable {
public:
    // The layer mask with only the hittable layer (9) set.
    static constexpr int RAYCAST_MASK = 512;

    Interactuable() = delete;

    // The index of the layer named "Interactuable", looked up once.
    [[nodiscard]] static int LayerSetter();
    [[nodiscard]] static constexpr engine::LayerMask RaycastMask() noexcept {
        return engine::LayerMask{static_cast<std::uint32_t>(RAYCAST_MASK)};
    }

    // The registered object whose transform is a_hit, or null when none is (or a_hit is null). Two
    // registered objects on one transform are a broken registration: throws InvalidOperationError.
    [[nodiscard]] static IInteractuable* Find(const InteractuableList& a_list, const engine::Transform* a_hit);
};

} // namespace tapgame
