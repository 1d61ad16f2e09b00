#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace services {
class IARManager;
}

namespace tapgame {

// Placed on a particle effect: flips its particles while the AR rig turns the picture by 180 degrees.
//
//   effect.GetComponent<ParticleFlipper>()->Rotate(arManager);   // (1, 1, 0) under the rig's roll, else 0
//
// Main thread only.
class ParticleFlipper final : public engine::CopyableComponent<ParticleFlipper> {
public:
    // The flip the rig asks for: the roll of its corrected identity, a, as (a / 180, a / 180, 0).
    [[nodiscard]] static engine::Vector3 FlipFor(const services::IARManager& a_arManager);

    void Rotate(const services::IARManager& a_arManager) { Apply(FlipFor(a_arManager)); }
    // Sets the flip of the particle renderer on this object and of those of its active descendants.
    void Apply(engine::Vector3 a_flip);
};

} // namespace tapgame
