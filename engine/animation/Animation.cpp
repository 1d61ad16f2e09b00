#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Animation::Animation(const Animation& a_other)
    : CopyableComponent<Animation>(a_other), AnimationPlayer(a_other), m_clip(a_other.m_clip),
      m_clips(a_other.m_clips) {
    // A template holds its clips as assets only; its copies are the players that run them.
    if (ClipCount() > 0) return;
    if (m_clip) AddClip(m_clip.Shared());
    for (const AssetRef<AnimationClip>& clip : m_clips)
        if (clip) AddClip(clip.Shared());
}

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
