#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "tapgame/defences/DefenseLink.h"
#include "tapgame/pimbo/PimboBehaviour.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace engine {
class Template;
}

namespace tapgame {

class DefenseMatrioshka;

// Splits its character like a nesting doll: four sons take its place, carrying what the other
// behaviours hand on, and burst out 25 degrees to its four sides; the character itself goes.
//
// Main thread only; identity type.
class MatrioshkaBehaviour final : public PimboBehaviour {
public:
    // How far the sons burst out, in degrees seen from the player.
    static constexpr float DISPERSION_RANGE = 25.0f;
    static constexpr int NUM_OF_DIVISIONS = 4;

    MatrioshkaBehaviour(DefenseLink<DefenseMatrioshka> a_defenseMatrioshka,
                        std::shared_ptr<const engine::Template> a_tapMatrioshkaParticles);

    [[nodiscard]] float Scale() const override { return 0.5f; }
    void OnAdd() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override { return nullptr; }
    void OnPimboDestroyed() override { SetManager(nullptr); }

private:
    DefenseLink<DefenseMatrioshka> m_defenseMatrioshka;
    std::shared_ptr<const engine::Template> m_tapMatrioshkaParticles;
};

// One son of a split: it bursts from where its father stood to its own place, and cannot be hit on the
// way; a hit makes it go, unless it was the last son, which stays and grows back into the character.
//
// Main thread only; identity type.
class MatrioshkaSonBehaviour final : public PimboBehaviour {
public:
    static constexpr float SON_SCALE = 0.75f;
    // The burst covers this many world units at the character's speed.
    static constexpr float BURST_LENGTH = 5.0f;
    // Seconds the hit effect stays.
    static constexpr double HIT_EFFECT_SECONDS = 1.0;

    MatrioshkaSonBehaviour(const SphericalMovement& a_currentSM, const SphericalMovement& a_explosionSM,
                           DefenseLink<DefenseMatrioshka> a_defenseMatrioshka,
                           std::shared_ptr<const engine::Template> a_tapMatrioshkaParticles);

    [[nodiscard]] float Scale() const override { return SON_SCALE; }
    // While it bursts out.
    [[nodiscard]] bool Invulnerable() const override { return m_movement.IsActive(); }
    void OnAdd() override;
    void NonInterrumptingUpdate() override;
    void NonInterrumptingHit(DamageType a_type) override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override;
    void OnPimboDestroyed() override;

    [[nodiscard]] const SphericalMovement& Start() const noexcept { return m_currentSM; }
    [[nodiscard]] const SphericalMovement& Burst() const noexcept { return m_explosionSM; }

private:
    SphericalMovement m_currentSM;
    SphericalMovement m_explosionSM;
    DefenseLink<DefenseMatrioshka> m_defenseMatrioshka;
    std::shared_ptr<const engine::Template> m_tapMatrioshkaParticles;
    engine::tween::Tween m_movement{};
};

} // namespace tapgame
