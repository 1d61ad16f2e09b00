#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "tapgame/defences/DefenseLink.h"
#include "tapgame/pimbo/PimboBehaviour.h"

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace tapgame {

class DefenseScaleDown;

// The effects of a shrink; each may be missing (its bundle did not arrive), which leaves it out.
struct ShrinkEffects {
    std::shared_ptr<const engine::Template> m_activation{};
    std::shared_ptr<const engine::Template> m_idle{};
    std::shared_ptr<const engine::Template> m_deactivation{};
};

// Shrinks its character: it puffs up to 1.2 and then falls to 0.4 of its size within half a second, and
// grows back the same way when the defence ends. The smaller it is, the faster it moves, up to 1.2 times.
//
// Main thread only; identity type.
class ScaleDownBehaviour final : public PimboBehaviour {
public:
    static constexpr float DEFAULT_SCALE = 1.0f;
    static constexpr float MAX_SCALE = 1.2f;
    static constexpr float SCALE_DOWN_VALUE = 0.4f;
    // The most a shrunk character gains in speed.
    static constexpr float MAX_SPEED_GAIN = 0.2f;
    // Seconds of each step of the puff and shrink.
    static constexpr float SCALE_STEP_SECONDS = 0.25f;
    // Seconds the activation and deactivation effects stay.
    static constexpr double EFFECT_SECONDS = 1.0;

    ScaleDownBehaviour(DefenseLink<DefenseScaleDown> a_defenseScaleDown, ShrinkEffects a_effects);
    ~ScaleDownBehaviour() override;

    [[nodiscard]] float Scale() const override { return m_actualScale; }
    // 1 at full size or bigger, 1.2 at 0.4 or smaller, linear between.
    [[nodiscard]] float Speed() const override;
    void OnAdd() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override;
    // The group outlives the character: from now on the behaviour reaches no stack.
    void OnPimboDestroyed() override { SetManager(nullptr); }

    // Grows back to full size, then leaves the stack.
    void ScaleUpAndKill();

    [[nodiscard]] engine::SceneObject* IdleParticle() const noexcept { return m_idleParticle.Get(); }

private:
    // A copy of the effect under the character, for a_seconds or, for none, until it is destroyed.
    engine::SceneObject* ShowEffect(const std::shared_ptr<const engine::Template>& a_effect, double a_seconds) const;

    DefenseLink<DefenseScaleDown> m_defenseScaleDown;
    ShrinkEffects m_effects;
    engine::Ref<engine::SceneObject> m_idleParticle{};
    float m_actualScale{DEFAULT_SCALE};
};

} // namespace tapgame
