#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Animation::Animation(const Animation& a_other)
    : CopyableComponent<Animation>(a_other), AnimationPlayer(a_other) {}

void Animation::OnEnable() {
    m_system = &AnimationSystem::Of(Object().GetScene()->GetRuntime());
    m_system->Animations().Add(*this);
    if (PlayAutomatically()) Play();
}

void Animation::OnDisable() {
    if (m_system != nullptr) m_system->Animations().Remove(*this);
    m_system = nullptr;
    Stop();
}

} // namespace engine
