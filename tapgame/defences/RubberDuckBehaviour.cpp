/*
 * Answers a hit in two independent parts: the defence is told of it with the character's scale,
 * and a short-lived effect is placed on the character. Either part drops out alone when what it
 * needs is missing.
 */
#include "tapgame/defences/RubberDuckBehaviour.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "tapgame/defences/DefenseRubberDuck.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"

namespace tapgame {

RubberDuckBehaviour::RubberDuckBehaviour(DefenseLink<DefenseRubberDuck> a_defenseRubberDuck,
                                         std::shared_ptr<const engine::Template> a_duckTapParticles)
    : m_defenseRubberDuck(a_defenseRubberDuck), m_duckTapParticles(std::move(a_duckTapParticles)) {}

void RubberDuckBehaviour::NonInterrumptingHit(DamageType /*a_type*/) {
    if (DefenseRubberDuck* duck = m_defenseRubberDuck.Get()) duck->OnTap(Stack().Scale());
    engine::Transform* pimbo = Stack().PimboTransform();
    // The defence has been told by now, so a missing character or template costs only the effect.
    if (pimbo == nullptr || !m_duckTapParticles) return;
    engine::SceneObject& puff = engine::Instantiate(*m_duckTapParticles, &pimbo->Object());
    puff.GetTransform().SetPosition(pimbo->Position());
    puff.GetTransform().SetRotation(engine::Quaternion::Identity());
    engine::Destroy(puff, DUCK_EFFECT_SECONDS);
}

std::shared_ptr<IPimboBehaviour> RubberDuckBehaviour::CloneOnDuplicate() {
    // The clone links to the same defence and shares the template, so hits on the duplicate are
    // reported there too.
    return std::make_shared<RubberDuckBehaviour>(m_defenseRubberDuck, m_duckTapParticles);
}

} // namespace tapgame
