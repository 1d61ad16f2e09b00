/*
 * Plays a character's entrance from one timeline of waits and callbacks. OnAdd takes over the
 * transform and builds the sequence, whose callbacks park the character, start its rise, start its
 * move out and report the end. The two moves are separate tweens that the callbacks launch, so the
 * timeline only waits alongside them. Meanwhile the step given by InterrumptingUpdate keeps the
 * character turned along its position.
 */
#include "tapgame/frame/IntroAnimationBehaviour.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace tapgame {

IntroAnimationBehaviour::IntroAnimationBehaviour(Action a_onStart, Action a_onEnd, services::IARManager* a_arManager)
    : m_onStart(std::move(a_onStart)), m_onEnd(std::move(a_onEnd)), m_arManager(a_arManager) {}

void IntroAnimationBehaviour::OnAdd() {
    engine::Transform* transform = TakeOverTransform();
    // Without a transform no timeline is built, so neither the start nor the end action runs.
    if (transform == nullptr) return;
    m_transform = *transform;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    const engine::Lifetime& lifetime = GetLifetime();
    // Each interval counts from the callback before it, not from the end of that callback's tween.
    // The rise takes 0.25 s of the 2.2 s hold, so the character rests for 1.95 s before it moves
    // out.
    m_timeline = tweens.NewSequence()
                     .AppendInterval(LOAD_TIME)
                     .AppendCallback(engine::BindToLifetime(lifetime, [this] { RiseFromBelow(); }))
                     .AppendInterval(RISE_DELAY)
                     .AppendCallback(engine::BindToLifetime(lifetime, [this] { StartRising(); }))
                     .AppendInterval(HOLD_SECONDS)
                     .AppendCallback(engine::BindToLifetime(lifetime, [this] { MoveOut(); }))
                     .AppendInterval(MOVE_OUT_SECONDS)
                     .AppendCallback(engine::BindToLifetime(lifetime, [this] {
                         if (m_onEnd) m_onEnd();
                     }));
}

void IntroAnimationBehaviour::RiseFromBelow() {
    // Called ahead of the checks below, so the start action runs even when there is no transform
    // or rig to move.
    if (m_onStart) m_onStart();
    engine::Transform* transform = m_transform.Get();
    if (transform == nullptr || m_arManager == nullptr) return;
    // The rig's root, so that the character no longer turns with the camera.
    if (const engine::Camera* camera = m_arManager->GetCamera()) transform->SetParent(camera->GetTransform().Parent());
    // Set after the change of parent, because a local position is read in the parent's space.
    // Turning the offset by the rig's rotation places it relative to the rig's heading.
    transform->SetLocalPosition(m_arManager->TranslateRotation(engine::Quaternion::Identity()) * WAITING_PLACE);
}

void IntroAnimationBehaviour::StartRising() {
    engine::Transform* transform = m_transform.Get();
    if (transform == nullptr) return;
    if (Pimbo* pimbo = Stack().GetPimbo()) pimbo->AnimatorManager().OnIntro();
    const engine::Quaternion turn = m_arManager != nullptr
                                        ? m_arManager->TranslateRotation(engine::Quaternion::Identity())
                                        : engine::Quaternion::Identity();
    (void)engine::tween::LocalMove(engine::tween::TweenEngine::Shared(), *transform, turn * RISEN_PLACE, RISE_SECONDS);
}

// Out to distance 6 along the camera's view, in the space the character now lives in.
void IntroAnimationBehaviour::MoveOut() {
    engine::Transform* transform = m_transform.Get();
    if (transform == nullptr) return;
    const engine::Camera* camera = m_arManager != nullptr ? m_arManager->GetCamera() : nullptr;
    engine::Vector3 forward = camera != nullptr ? camera->GetTransform().Forward() : engine::Vector3::Forward();
    // Forward is a world direction while the tween moves a local position, so the parent's
    // rotation is taken out first. With parent and camera both yawed 90 degrees, the result is (0,
    // 0, 1), straight ahead in the parent's space.
    if (const engine::Transform* parent = transform->Parent())
        forward = engine::Quaternion::Inverse(parent->Rotation()) * forward;
    const SphericalMovement place(PIMBO_CAMERA_DISTANCE, engine::Quaternion::LookRotation(forward));
    (void)engine::tween::LocalMove(engine::tween::TweenEngine::Shared(), *transform, place.Position(),
                                   MOVE_OUT_SECONDS);
}

PimboBehaviour::Callback IntroAnimationBehaviour::InterrumptingUpdate() {
    return [this] { FaceAlongPosition(); };
}

void IntroAnimationBehaviour::FaceAlongPosition() {
    engine::Transform* transform = m_transform.Get();
    if (transform == nullptr || m_arManager == nullptr) return;
    const engine::Vector3 position = transform->Position();
    // A zero vector gives no direction to look along, so at the world origin the character keeps
    // its last rotation.
    if (position == engine::Vector3::Zero()) return;
    transform->SetRotation(engine::Quaternion::LookRotation(position, m_arManager->TransformUp()));
}

} // namespace tapgame
