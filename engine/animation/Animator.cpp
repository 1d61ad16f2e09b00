#include "engine/animation/Animator.h"

#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Animator::Animator(const AnimatorBehaviourRegistry& a_behaviours) : AnimatorStateMachine(a_behaviours) {
    SetEventSink(&m_events);
}

Animator::Animator(std::shared_ptr<const AnimatorController> a_controller,
                   const AnimatorBehaviourRegistry& a_behaviours)
    : AnimatorStateMachine(std::move(a_controller), a_behaviours) {
    SetEventSink(&m_events);
}

Animator::Animator(const Animator& a_other)
    : CopyableComponent<Animator>(a_other), AnimatorStateMachine(a_other), m_controller(a_other.m_controller),
      m_updateMode(a_other.m_updateMode), m_keepStateOnDisable(a_other.m_keepStateOnDisable) {
    SetEventSink(&m_events);
    // A template holds its controller as an asset only; its copies are the animators that run it.
    if (Controller() == nullptr && m_controller) SetController(m_controller.Shared());
}

void Animator::OnEnable() {
    m_system = &AnimationSystem::Of(Object().GetScene()->GetRuntime());
    m_system->Animators().Add(*this);
}

void Animator::OnDisable() {
    if (m_system != nullptr) m_system->Animators().Remove(*this);
    m_system = nullptr;
    // Only the object's deactivation starts the animator over; disabling the component alone pauses it.
    if (!m_keepStateOnDisable && !Object().ActiveInHierarchy()) Rebind();
}

} // namespace engine
