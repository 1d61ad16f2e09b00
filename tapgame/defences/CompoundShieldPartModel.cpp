/*
 * Holds a part's state and passes its hits on, with a game variant that can be hit and that
 * dances. Shooting stores the character and switches the state, which the view follows. In a game,
 * the collider's hit function leads to OnHit, which informs the part's own handlers, then the
 * launcher, and finally shows the effect. The hit registration and the dance listener are kept in
 * the model's disposables and end with them.
 */
#include "tapgame/defences/CompoundShieldPartModel.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/tween/PunchPlugin.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "frame/reactive/IDisposable.h"
#include "tapgame/frame/InteractuableObject.h"
#include "tapgame/powerups/PowerUpDance.h"

namespace tapgame {

CompoundShieldPartModel::~CompoundShieldPartModel() = default;

void CompoundShieldPartModel::Shoot(engine::Transform& a_pimboTransform) {
    // Stored before the state changes, because the view's launch reads it in answer to that
    // change.
    m_pimboTransform = a_pimboTransform;
    m_state.SetValue(CompoundShieldPartState::Launching);
}

void CompoundShieldPartModel::RaisePartHit() {
    // The part's own handlers go first: the view hides the part here, so the launcher already
    // finds it out of use, and a relaunch by the launcher is not hidden again afterwards.
    m_onPartHit(*this);
    // Moved out first: the launcher may launch this part again, which replaces it.
    if (HitHandler launcher = m_launcher) launcher(*this);
}

CompoundShieldPartGameModel::CompoundShieldPartGameModel(const std::shared_ptr<InteractuableList>& a_interactuableList,
                                                         engine::Collider& a_collider,
                                                         engine::TemplateRef a_explosionParticle)
    : m_transform(a_collider.GetTransform()), m_explosionParticle(std::move(a_explosionParticle)) {
    // The hit function lives no longer than this model: disposing the model takes the object out.
    InteractuableObject::Create(
        a_interactuableList, [this](DamageType a_type) { return OnHit(a_type); }, a_collider, Disposables());
    // The listener may be null, in which case there is nothing to keep.
    if (std::shared_ptr<frame::IDisposable> dance = PowerUpDance::GenerateListener(
            &a_collider.GetTransform(), engine::BindToLifetime(GetLifetime(), [this] { OnBeginDance(); }),
            engine::BindToLifetime(GetLifetime(), [this] { OnEndDance(); })))
        Disposables().Add(std::move(dance));
}

CompoundShieldPartGameModel::~CompoundShieldPartGameModel() {
    m_dancingMovement.Kill();
}

void CompoundShieldPartGameModel::OnBeginDance() {
    engine::Transform* part = m_transform.Get();
    if (part == nullptr) return;
    // A second begin without an end restarts the movement instead of running two on the same
    // rotation.
    m_dancingMovement.Kill();
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::tween::PunchOptions punch;
    punch.m_vibrato = DANCE_PUNCH_VIBRATO;
    punch.m_elasticity = 1.0f;
    // One loop lasts 0.9 + 1.8 = 2.7 s, the same as one dance step of the shield's ring, so the
    // punch falls into the ring's rest after its quarter turn. It repeats without end until
    // OnEndDance or the end of the model's lifetime.
    m_dancingMovement =
        tweens.NewSequence()
            .AppendInterval(DANCE_WAIT)
            .Append(engine::tween::PunchRotation(tweens, *part, {0.0f, 0.0f, DANCE_PUNCH_DEGREES}, DANCE_PUNCH, punch))
            .SetLoops(-1)
            .SetLiveness(GetLifetime().Token());
}

void CompoundShieldPartGameModel::OnEndDance() {
    m_dancingMovement.Kill();
}

bool CompoundShieldPartGameModel::OnHit(DamageType /*a_type*/) {
    // A part that is popping up, waiting or launching refuses the hit.
    if (State().Value() != CompoundShieldPartState::Active) return false;
    RaisePartHit();
    const engine::Transform* part = m_transform.Get();
    // Looked up after the handlers have run, since they may have removed the part.
    if (m_explosionParticle && part != nullptr) {
        // Placed under the part's parent, because the part was just hidden and would hide a child
        // with it.
        engine::SceneObject& effect = engine::Instantiate(m_explosionParticle, part->Object().Parent());
        effect.GetTransform().SetPosition(part->Position());
        engine::Destroy(effect, EXPLOSION_SECONDS);
    }
    return true;
}

} // namespace tapgame
