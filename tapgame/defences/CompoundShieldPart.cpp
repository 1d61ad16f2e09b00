/*
 * Moves a shield part as its model's state tells it. PoppingUp and Launching each start a tween
 * whose completion writes the next state, Waiting or Active, back to the model. Once Active, the
 * physics step takes over and moves the part towards the target held in the model. The model must
 * be set before the part first runs, and the hole before it is placed.
 */
#include "tapgame/defences/CompoundShieldPart.h"

#include <stdexcept>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "frame/reactive/Listener.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"

namespace tapgame {

void CompoundShieldPart::OnFirstRun() {
    CompoundShieldPartModel& model = Model();
    // The part is hidden and not destroyed, so that its pool can hand it out again.
    model.OnPartHit().Add(engine::BindToLifetime(GetLifetime(), [this](CompoundShieldPartModel&) {
        SetColliderEnabled(false);
        Object().SetActive(false);
    }));
    model.OnDestroy().Add([object = engine::Ref<engine::SceneObject>(Object())] {
        if (engine::SceneObject* part = object.Get()) engine::Destroy(*part);
    });
    m_started = true;
    // Notifying at once picks up a state set before the part started: a fresh part begins its rise
    // here, and one already shot goes straight to its launch.
    Disposables().Add(model.State().Subscribe(
        frame::Listener<CompoundShieldPartState>::Bind<&CompoundShieldPart::OnChangeState>(*this),
        frame::NotifyOnSubscribe::Yes));
}

void CompoundShieldPart::UniqueDisposing() {
    m_animation.Kill();
}

// Needs a hole; both callers check for one first. The point is found in world space along the
// hole's up axis, so a negative height lies inside the hole, and is then converted because the
// tweens and PlaceInHole set local positions.
engine::Vector3 CompoundShieldPart::AboveHole(float a_height) const {
    const engine::Transform& hole = *m_holePosition.Get();
    const engine::Vector3 world = hole.Position() + hole.Up() * a_height;
    const engine::Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

void CompoundShieldPart::PlaceInHole() {
    const engine::Transform* hole = m_holePosition.Get();
    if (hole == nullptr) return;
    GetTransform().SetLocalPosition(AboveHole(-OFFSET_INIT));
    GetTransform().SetRotation(hole->Rotation());
}

void CompoundShieldPart::OnChangeState(const CompoundShieldPartState& a_state) {
    switch (a_state) {
    case CompoundShieldPartState::PoppingUp:
        PopUp();
        return;
    case CompoundShieldPartState::Launching:
        Launch();
        return;
    case CompoundShieldPartState::Waiting:
    // Neither state starts a tween: a waiting part rests where the pop-up left it, and an active
    // one is moved by OnPhysicsStep.
    case CompoundShieldPartState::Active:
        return;
    }
    throw std::out_of_range("a_state");
}

void CompoundShieldPart::PopUp() {
    SetColliderEnabled(false);
    // Orbit gives the part the character's scale, which a reused part would otherwise bring back
    // into the hole.
    GetTransform().SetLocalScale(engine::Vector3::One());
    if (m_holePosition == nullptr) return;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    m_animation.Kill();
    // The targets are local, so the rise stays in line with the hole while the hat moves. At
    // normal speed Waiting follows after 1 + 0.2 = 1.2 s.
    m_animation =
        tweens.NewSequence()
            .Append(engine::tween::LocalMove(tweens, GetTransform(), AboveHole(POP_UP_HEIGHT), POP_UP_RISE_SECONDS))
            .Append(engine::tween::LocalMove(tweens, GetTransform(), AboveHole(0.0f), POP_UP_SETTLE_SECONDS))
            .OnComplete(engine::BindToLifetime(GetLifetime(),
                                               [this] { Model().State().SetValue(CompoundShieldPartState::Waiting); }));
}

void CompoundShieldPart::Launch() {
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    (void)tweens.KillTarget(&GetTransform());
    // A part can be shot while it is still popping up; the rest of that rise would pull against
    // the launch.
    m_animation.Kill();
    const engine::Transform* hole = m_holePosition.Get();
    const engine::Transform* pimbo = Model().PimboTransform();
    // Beside the character instead of under the hat, the part no longer follows the hat's
    // movements.
    if (pimbo != nullptr) GetTransform().SetParent(pimbo->Parent());
    // A world point fixed at launch. Without a hole it is the part's own position, so the part
    // stays put for the launch time and still becomes Active.
    const engine::Vector3 out =
        hole != nullptr ? hole->Position() + hole->Up().Normalized() * LAUNCH_HEIGHT : GetTransform().Position();
    m_animation =
        tweens.NewSequence()
            .Append(
                engine::tween::Move(tweens, GetTransform(), out, LAUNCH_SECONDS).SetEase(engine::tween::Ease::OutCubic))
            .OnComplete(engine::BindToLifetime(GetLifetime(), [this] {
                // The collider has been off since the pop-up and comes on together with the state
                // in which the game model accepts hits.
                SetColliderEnabled(true);
                Model().State().SetValue(CompoundShieldPartState::Active);
            }));
}

void CompoundShieldPart::OnPhysicsStep() {
    if (!m_started) return;
    const float slowdown = MainGameModel::SlowdownSpeed();
    // The tween follows the game's slowdown as the orbit does: at 0.5 the 0.4 s launch takes 0.8
    // s.
    if (m_animation.IsActive()) m_animation.SetTimeScale(slowdown);
    if (Model().State().Value() == CompoundShieldPartState::Active) Orbit();
}

void CompoundShieldPart::Orbit() {
    const engine::Transform* pimbo = Model().PimboTransform();
    if (pimbo == nullptr) return;
    engine::Transform& transform = GetTransform();
    const float step = engine::Time::FixedDeltaTime() * MainGameModel::SlowdownSpeed();
    // Read afresh from the transform each step, so the orbit carries on from wherever the launch
    // ended and adapts when the character moves.
    m_actualSphericalMovementPos =
        SphericalMovementExtensions::PositionAsSphericalMovement(transform, pimbo->Position(), transform.Position());
    const SphericalMovement moved = SphericalMovement::MoveTowards(
        m_actualSphericalMovementPos, Model().TargetSphericalMovement(), step * DISPL_SPEED);
    m_medPos = pimbo->Position() + moved.Position();
    transform.SetPosition(m_medPos);
    // The forward direction is the part's world position itself, so it turns away from the world's
    // origin, not from the character. With a 0.02 s step at full speed it turns at most 0.8
    // degrees.
    transform.SetRotation(engine::Quaternion::RotateTowards(
        transform.Rotation(), engine::Quaternion::LookRotation(m_medPos), step * TURN_SPEED));
    transform.SetLocalScale(pimbo->LocalScale());
}

void CompoundShieldPart::SetColliderEnabled(bool a_enabled) const {
    if (engine::Collider* collider = m_collider.Get()) collider->SetEnabled(a_enabled);
}

} // namespace tapgame
