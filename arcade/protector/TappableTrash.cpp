/*
 * Takes a piece from whole to dissolved and back. Destroy leaves the Active state, runs the action
 * and starts a sequence that ends by deactivating the object; Revive stops that sequence and makes
 * the piece whole for another use.
 */
#include "arcade/protector/TappableTrash.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"

namespace arcade {

void TappableTrash::Revive() {
    // Killed first, because the sequence's float step would write its own value over the 0.0 set
    // next.
    m_dissolving.Kill();
    Desintegrate(0.0f);
    if (engine::Collider* collider = TrashCollider()) collider->SetEnabled(true);
    m_state = TrashState::Active;
}

void TappableTrash::Destroy() {
    if (m_state != TrashState::Active) return;
    m_state = TrashState::Dissapearing;
    // The action may clear the field, which destroys this piece again: the state already says no.
    std::function<void()> action = m_onDestroy;
    // Running the copy lets the action call SetOnDestroy without destroying the function in
    // progress.
    action();
    if (engine::Collider* collider = TrashCollider()) collider->SetEnabled(false);
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::Transform& transform = GetTransform();
    const engine::Vector3 scale = transform.LocalScale();
    m_dissolving = tweens.NewSequence()
                       .Append(engine::tween::Scale(tweens, transform, scale * SCALING_DISSAPEAR, TIME_TO_EXPLODE)
                                   .SetEase(engine::tween::Ease::OutSine))
                       .Join(engine::tween::Float(tweens, 0.0f, 1.0f, TIME_TO_EXPLODE,
                                                  [this](float a_value) { Desintegrate(a_value); }))
                       .OnComplete([this] {
                           // Dividing undoes the growth: a piece of scale 2 grew to 3, and 3 / 1.5
                           // gives 2 again.
                           GetTransform().SetLocalScale(GetTransform().LocalScale() / SCALING_DISSAPEAR);
                           Object().SetActive(false);
                       })
                       .SetLiveness(GetLifetime().Token());
}

void TappableTrash::OnCollisionWithTarget() {
    Object().SetActive(false);
}

} // namespace arcade
