#pragma once

#include <memory>

#include "tapgame/defences/DefenseLink.h"
#include "tapgame/pimbo/PimboBehaviour.h"

namespace engine {
class Template;
}

namespace tapgame {

class DefenseRubberDuck;

// Makes every hit on its character squeak, whatever the weapon, and puff a duck effect that clears
// itself after two seconds.
//
// Main thread only; identity type.
class RubberDuckBehaviour final : public PimboBehaviour {
public:
    // Seconds the duck effect of a hit stays.
    static constexpr double DUCK_EFFECT_SECONDS = 2.0;

    // A null template leaves the hits without the effect.
    RubberDuckBehaviour(DefenseLink<DefenseRubberDuck> a_defenseRubberDuck,
                        std::shared_ptr<const engine::Template> a_duckTapParticles);

    void OnAdd() override {}
    void NonInterrumptingHit(DamageType a_type) override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override;
    void OnPimboDestroyed() override {}

private:
    DefenseLink<DefenseRubberDuck> m_defenseRubberDuck;
    std::shared_ptr<const engine::Template> m_duckTapParticles;
};

} // namespace tapgame
