/*
 * Runs a behaviour's owning step or hit through the callback its virtual method returns, and gives
 * derived behaviours checked access to their stack.
 */
#include "tapgame/pimbo/PimboBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "frame/utils/InvalidOperationError.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"

namespace tapgame {

void PimboBehaviour::DoInterrumptingUpdate() {
    // The stack's search has already asked for this callback once, so an override is called twice
    // per step and should only build the callback, not act.
    if (const Callback update = InterrumptingUpdate()) update();
}

void PimboBehaviour::DoInterrumptingHit(DamageType /*a_type*/) {
    if (const Callback tap = InterrumptingTap()) tap();
}

PimboBehaviourManager& PimboBehaviour::Stack() const {
    if (m_manager == nullptr) throw frame::InvalidOperationError("PimboBehaviour: the behaviour is in no stack yet");
    return *m_manager;
}

engine::Transform* PimboBehaviour::TakeOverTransform() const {
    engine::Transform* transform = Stack().PimboTransform();
    if (transform != nullptr) (void)engine::tween::TweenEngine::Shared().KillTarget(transform);
    return transform;
}

} // namespace tapgame
