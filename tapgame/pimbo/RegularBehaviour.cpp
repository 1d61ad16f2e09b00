/*
 * Drives the character through its stack's movement manager and animator. OnAdd starts the
 * entrance tween, and later jumps reuse the same tween handle, so the entrance counts as travel
 * too. A tap triggers the reaction and may set the pending flag; the animator's hit-end signal
 * then turns that flag into a jump. The slowdown is applied to whichever tween is active on each
 * non-interrupting update.
 */
#include "tapgame/pimbo/RegularBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/PimboConst.h"

namespace tapgame {

void RegularBehaviour::OnAdd() {
    PimboBehaviourManager& stack = Stack();
    Pimbo* pimbo = stack.GetPimbo();
    if (pimbo == nullptr) return;
    m_hitEnd =
        pimbo->AnimatorManager().OnHitEnd().Connect(engine::Delegate<>::Bind<&RegularBehaviour::OnHitEnd>(*this));

    // Level with the camera, straight ahead in its heading now.
    const engine::Camera* camera = stack.ARCamera();
    // Just the yaw is taken, so a camera tilted down by 40° still gets a target at the height of
    // the origin.
    const float heading = camera != nullptr ? camera->GetTransform().Rotation().EulerAngles().y : 0.0f;
    const SphericalMovement target(PimboConst::PIMBO_DISTANCE, engine::Quaternion::Euler(0.0f, heading, 0.0f));
    // The callback is tied to this behaviour's lifetime because it captures this and fires a
    // second later.
    m_movement = stack.MovementManager()
                     ->MoveTo(target, ENTRANCE_SECONDS)
                     .OnComplete(engine::BindToLifetime(GetLifetime(), [this] { FaceCamera(); }));
}

void RegularBehaviour::FaceCamera() const {
    engine::Transform* transform = Stack().PimboTransform();
    if (transform == nullptr) return;
    // Looks at the world origin, the centre of the movement sphere, not at the camera's own
    // position: from (0, 0, 6) it faces along (0, 0, -6).
    transform->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::Zero() - transform->Position()));
}

PimboBehaviour::Callback RegularBehaviour::InterrumptingUpdate() {
    return [this] {
        if (engine::Transform* transform = Stack().PimboTransform()) transform->SetRotation(Stack().LookAtCamera());
    };
}

PimboBehaviour::Callback RegularBehaviour::InterrumptingTap() {
    return [this] { Tap(); };
}

void RegularBehaviour::Tap() {
    // Scored before the character is looked up, so the point counts even when there is none to
    // animate.
    Score();
    Pimbo* pimbo = Stack().GetPimbo();
    if (pimbo == nullptr) return;
    PimboAnimatorManager& animator = pimbo->AnimatorManager();
    // A tap during the reaction starts nothing new; a tap during travel reacts but schedules no jump.
    if (animator.CurrentAnimation() != PimboAnimation::Hit) {
        animator.Hit();
        // Set only here and left alone by a tap in travel, so a second tap never cancels a jump
        // already pending.
        if (!m_movement.IsPlaying()) m_movePending = true;
    }
    pimbo->EmitTapParticle();
    pimbo->PlayRegularTapSound();
}

void RegularBehaviour::NonInterrumptingUpdate() {
    // A slowdown of 0 freezes the character in mid-jump.
    if (m_movement.IsActive()) m_movement.SetTimeScale(MainGameModel::SlowdownSpeed());
}

void RegularBehaviour::OnHitEnd() {
    // Reactions to taps made in travel end here as well; without the flag they would replace the
    // running tween.
    if (!m_movePending) return;
    m_movement = Stack().MovementManager()->MoveTo(GenerateRotation());
    m_movePending = false;
}

SphericalMovement RegularBehaviour::GenerateRotation() const {
    engine::Random& random = Stack().GetRandom();
    const float pitch = random.Range(-MAX_ANGLE_X, MAX_ANGLE_X);
    const float yaw = random.Range(-MAX_ANGLE_Y, MAX_ANGLE_Y);
    // The start heading first, then the pitch about the world's X axis, then the yaw about the vertical.
    return {PimboConst::PIMBO_DISTANCE, engine::Quaternion::Euler(pitch, yaw, 0.0f) * TapperModel::InitGamePoint()};
}

} // namespace tapgame
