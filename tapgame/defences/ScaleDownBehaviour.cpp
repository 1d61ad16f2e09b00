/*
 * Animates one number, the scale, which is handed out through Scale and from which Speed is
 * derived. OnAdd runs the puff and shrink and leaves an idle effect behind; ScaleUpAndKill removes
 * that effect, plays the way back and then takes the behaviour off. The tween callbacks capture
 * this, so both sequences are tied to the behaviour's lifetime token.
 */
#include "tapgame/defences/ScaleDownBehaviour.h"

#include <algorithm>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/defences/DefenseScaleDown.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"

namespace tapgame {

ScaleDownBehaviour::ScaleDownBehaviour(DefenseLink<DefenseScaleDown> a_defenseScaleDown, ShrinkEffects a_effects)
    : m_defenseScaleDown(a_defenseScaleDown), m_effects(std::move(a_effects)) {}

ScaleDownBehaviour::~ScaleDownBehaviour() = default;

float ScaleDownBehaviour::Speed() const {
    // At 0.7 the quotient is 0.3 / 0.6 = 0.5, which gives a speed of 1.1. At the peak of the puff,
    // 1.2, it is about -0.33, and the clamp keeps the speed at 1.
    const float shrunk = std::clamp((DEFAULT_SCALE - m_actualScale) / (DEFAULT_SCALE - SCALE_DOWN_VALUE), 0.0f, 1.0f);
    return 1.0f + MAX_SPEED_GAIN * shrunk;
}

engine::SceneObject* ScaleDownBehaviour::ShowEffect(const std::shared_ptr<const engine::Template>& a_effect,
                                                    double a_seconds) const {
    const PimboBehaviourManager* stack = Manager();
    // OnPimboDestroyed clears the manager while the behaviour may live on, so a callback of a
    // running sequence can find no stack here.
    engine::Transform* pimbo = stack != nullptr ? stack->PimboTransform() : nullptr;
    if (!a_effect || pimbo == nullptr) return nullptr;
    engine::SceneObject& effect = engine::Instantiate(*a_effect, &pimbo->Object());
    // Zero seconds leaves the effect standing, as the idle one needs; ScaleUpAndKill destroys it.
    if (a_seconds > 0.0) engine::Destroy(effect, a_seconds);
    return &effect;
}

void ScaleDownBehaviour::OnAdd() {
    engine::tween::TweenEngine& tweens = Stack().Tweens();
    const auto getScale = [this] { return m_actualScale; };
    const auto setScale = [this](float a_scale) { m_actualScale = a_scale; };
    tweens.NewSequence()
        .Append(tweens.To(getScale, setScale, MAX_SCALE, SCALE_STEP_SECONDS))
        .AppendCallback([this] { ShowEffect(m_effects.m_activation, EFFECT_SECONDS); })
        .Append(tweens.To(getScale, setScale, SCALE_DOWN_VALUE, SCALE_STEP_SECONDS))
        .AppendCallback([this] { m_idleParticle = ShowEffect(m_effects.m_idle, 0.0); })
        .SetLiveness(GetLifetime().Token());
}

void ScaleDownBehaviour::ScaleUpAndKill() {
    const PimboBehaviourManager* stack = Manager();
    // With the character gone there is no tween engine to reach and nothing to grow back, so Kill
    // is not called either.
    if (stack == nullptr) return;
    if (engine::SceneObject* idle = m_idleParticle.Get()) engine::Destroy(*idle);
    m_idleParticle = nullptr;
    engine::tween::TweenEngine& tweens = stack->Tweens();
    const auto getScale = [this] { return m_actualScale; };
    const auto setScale = [this](float a_scale) { m_actualScale = a_scale; };
    // Kill waits for the scale to be back at 1, so the character does not jump in size when the
    // behaviour leaves.
    tweens.NewSequence()
        .Append(tweens.To(getScale, setScale, MAX_SCALE, SCALE_STEP_SECONDS))
        .AppendCallback([this] { ShowEffect(m_effects.m_deactivation, EFFECT_SECONDS); })
        .Append(tweens.To(getScale, setScale, DEFAULT_SCALE, SCALE_STEP_SECONDS))
        .OnComplete([this] { Kill(); })
        .SetLiveness(GetLifetime().Token());
}

std::shared_ptr<IPimboBehaviour> ScaleDownBehaviour::CloneOnDuplicate() {
    DefenseScaleDown* defense = m_defenseScaleDown.Get();
    // The defence makes the clone itself; once it is gone, the duplicate gets no shrink behaviour.
    return defense != nullptr ? defense->AddClone() : nullptr;
}

} // namespace tapgame
