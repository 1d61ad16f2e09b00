/*
 * Drives the animator looked up on the first run; the handle is tested every frame, so a missing
 * animator is skipped.
 */
#include "frame/components/testScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"

namespace frame {

void testScript::OnFirstRun() {
    m_anim = Object().GetComponent<engine::Animator>();
}

void testScript::OnFrame() {
    if (!m_anim) return;
    m_anim->SetInteger("id", m_id);
    m_anim->SetSpeed(engine::Random::Shared().Range(MIN_SPEED, MAX_SPEED));
}

} // namespace frame
