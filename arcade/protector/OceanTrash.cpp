/*
 * Runs the pop-in of pooled trash on each enable and drives the dissolve value of the pieces that
 * have one.
 */
#include "arcade/protector/OceanTrash.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"

namespace arcade {

void OceanTrash::OnEnable() {
    engine::Transform& transform = GetTransform();
    // Taken once, before the scale is set to zero below; read on a later enable, it could catch a
    // half-finished pop-in and the piece would keep the wrong size.
    if (!m_realScaleSet) {
        m_realScale = transform.LocalScale();
        m_realScaleSet = true;
    }
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // A piece enabled again within 0.4 s would otherwise have two sequences writing its scale.
    m_popIn.Kill();
    m_popIn = tweens.NewSequence()
                  .Append(engine::tween::Scale(tweens, transform, m_realScale * 2.0f, POP_IN_SECONDS))
                  .Append(engine::tween::Scale(tweens, transform, m_realScale, POP_IN_SECONDS))
                  .SetLiveness(m_lifetime.Token());
}

void DissolvibleTrash::OnCreate() {
    m_collider = Object().GetComponent<engine::Collider>();
    m_renderer = Object().GetComponentInChildren<engine::Renderer>(engine::IncludeInactive::Yes);
}

void DissolvibleTrash::Desintegrate(float a_value) {
    // The block keeps the value even when there is no renderer to show it.
    m_propBlock.SetFloat(DISSOLVE_PROPERTY, a_value);
    if (m_renderer) m_renderer->SetPropertyBlock(m_propBlock);
}

} // namespace arcade
