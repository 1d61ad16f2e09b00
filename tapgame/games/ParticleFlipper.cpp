/*
 * Turns the AR rig's roll into a flip and sets it on an effect's particle renderers.
 */
#include "tapgame/games/ParticleFlipper.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "services/ar/IARManager.h"

namespace tapgame {

engine::Vector3 ParticleFlipper::FlipFor(const services::IARManager& a_arManager) {
    // The roll reads 0 to 360 degrees.
    const float halfTurns = a_arManager.TranslateRotation(engine::Quaternion::Identity()).EulerAngles().z / 180.0f;
    // Dividing by 180 makes half a turn exactly 1, a full flip on both axes; a roll of 90 would
    // give 0.5.
    return {halfTurns, halfTurns, 0.0f};
}

void ParticleFlipper::Apply(engine::Vector3 a_flip) {
    for (engine::ParticleSystemRenderer* renderer :
         Object().GetComponentsInChildren<engine::ParticleSystemRenderer>(engine::IncludeInactive::No))
        renderer->SetFlip(a_flip);
}

} // namespace tapgame
