/*
 * Watches the character's position from frame to frame to find the moment it sets off. OnAdd keeps
 * a reference to the transform and puts the effect on it, and the update compares the position
 * with that of the last frame. Between frames m_canCallSound holds the state: standing still arms
 * it, the first move spends it.
 */
#include "tapgame/defences/VelocityUpBehaviour.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "tapgame/defences/DefenseVelocityUp.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"

namespace tapgame {

VelocityUpBehaviour::VelocityUpBehaviour(DefenseLink<DefenseVelocityUp> a_defenseVelocityUp,
                                         std::shared_ptr<const engine::Template> a_speedParticlesTemplate)
    : m_defenseVelocityUp(a_defenseVelocityUp), m_speedParticlesTemplate(std::move(a_speedParticlesTemplate)) {}

float VelocityUpBehaviour::Speed() const {
    const DefenseVelocityUp* defense = m_defenseVelocityUp.Get();
    return defense != nullptr ? defense->SpeedModifier() : 1.0f;
}

void VelocityUpBehaviour::OnAdd() {
    engine::Transform* transform = Stack().PimboTransform();
    if (transform == nullptr) return;
    m_pimboTransform = *transform;
    if (m_speedParticlesTemplate)
        m_speedParticles = engine::Instantiate(*m_speedParticlesTemplate, &transform->Object());
}

void VelocityUpBehaviour::NonInterrumptingUpdate() {
    const engine::Transform* transform = m_pimboTransform.Get();
    if (transform == nullptr) return;
    m_currentPos = transform->Position();
    // Positions A, A, B, C arm the sound at the second A, play it at B and stay silent at C. The
    // flag starts false, so a first position that differs from the initial m_lastPos plays
    // nothing.
    if (m_currentPos == m_lastPos) {
        m_canCallSound = true;
    } else if (m_canCallSound) {
        if (DefenseVelocityUp* defense = m_defenseVelocityUp.Get()) defense->PlayRandomSound();
        m_canCallSound = false;
    }
    m_lastPos = m_currentPos;
}

std::shared_ptr<IPimboBehaviour> VelocityUpBehaviour::CloneOnDuplicate() {
    return std::make_shared<VelocityUpBehaviour>(m_defenseVelocityUp, m_speedParticlesTemplate);
}

void VelocityUpBehaviour::OnPimboDestroyed() {
    // The reference is null when no effect was made or it is already gone.
    if (engine::SceneObject* particles = m_speedParticles.Get()) engine::Destroy(*particles);
}

} // namespace tapgame
