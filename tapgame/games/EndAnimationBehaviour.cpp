/*
 * Runs a character's closing show on one tween sequence, built when the behaviour is added and
 * killed when it is destroyed. The sequence triggers the end animation and then the caller's
 * actions in order, while its update callback moves the character over a sphere around the origin
 * to a place in front of the camera. Every callback is bound to the behaviour's lifetime because
 * it reaches into the behaviour's members.
 */
#include "tapgame/games/EndAnimationBehaviour.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/SphericalMovement.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"

namespace tapgame {

EndAnimationBehaviour::EndAnimationBehaviour(Action a_onStart, Action a_onHalfSecondleft, Action a_onEnd,
                                             services::IARManager* a_arManager)
    : m_onStart(std::move(a_onStart)), m_onHalfSecondleft(std::move(a_onHalfSecondleft)), m_onEnd(std::move(a_onEnd)),
      m_arManager(a_arManager) {}

EndAnimationBehaviour::~EndAnimationBehaviour() {
    // The tween engine is shared, so the timeline is stopped here with its owner.
    m_timeline.Kill();
}

void EndAnimationBehaviour::OnAdd() {
    engine::Transform* transform = TakeOverTransform();
    // Without a transform no timeline is built, and none of the three actions runs.
    if (transform == nullptr) return;
    m_transform = *transform;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    const engine::Lifetime& lifetime = GetLifetime();
    // The action is captured by reference to the member, which holds because the lifetime binding
    // stops the callback once the behaviour is gone. An empty action is skipped, but its place in
    // the timeline remains.
    const auto run = [&lifetime](const Action& a_action) {
        return engine::BindToLifetime(lifetime, [&a_action] {
            if (a_action) a_action();
        });
    };
    // Intervals are gaps, not absolute times: 2.5 s, then 4.5 - 2.5 = 2 s, then 5 - 4.5 = 0.5 s,
    // which adds up to 5 s.
    m_timeline = tweens.NewSequence()
                     .AppendCallback(engine::BindToLifetime(lifetime,
                                                            [this] {
                                                                if (Pimbo* pimbo = Stack().GetPimbo())
                                                                    pimbo->AnimatorManager().OnEnd();
                                                            }))
                     .AppendInterval(START_TIME)
                     .AppendCallback(run(m_onStart))
                     .AppendInterval(HALF_SECOND_LEFT_TIME - START_TIME)
                     .AppendCallback(run(m_onHalfSecondleft))
                     .AppendInterval(END_TIME - HALF_SECOND_LEFT_TIME)
                     .AppendCallback(engine::BindToLifetime(lifetime, [this] { Finish(); }))
                     .OnUpdate(engine::BindToLifetime(lifetime, [this] { StepTowardsCamera(); }));
}

void EndAnimationBehaviour::StepTowardsCamera() {
    engine::Transform* transform = m_transform.Get();
    if (transform == nullptr) return;
    const engine::Camera* camera = m_arManager != nullptr ? m_arManager->GetCamera() : nullptr;
    const engine::Vector3 forward = camera != nullptr ? camera->GetTransform().Forward() : engine::Vector3::Forward();
    // Start and end are both worked out anew on each update, so the character keeps following a
    // camera that turns during the show.
    const SphericalMovement start =
        SphericalMovementExtensions::PositionAsSphericalMovement(*transform, engine::Vector3::Zero());
    const SphericalMovement end(PIMBO_CAMERA_DISTANCE, engine::Quaternion::LookRotation(forward));
    // A slowdown factor of 0.5 halves the step; the timeline's own marks are not scaled here.
    const float step = Stack().Speed() * engine::Time::DeltaTime() * MainGameModel::SlowdownSpeed();
    transform->SetPosition(SphericalMovement::MoveTowards(start, end, step).Position());
}

void EndAnimationBehaviour::Finish() {
    if (m_onEnd) m_onEnd();
    // Leaving the stack may end this behaviour: nothing may follow.
    Kill();
}

} // namespace tapgame
