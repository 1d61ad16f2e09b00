#pragma once
// Steps the animators and animation components of a runtime once per frame, at the Routines stage: after
// the frame steps and the routines, before the tweens and the after-frame steps, so that what game code
// asked for in its frame step plays in the same frame and its after-frame step sees the result.
//
//   AnimationSystem& animation = engine::AnimationSystem::Of(runtime);   // made on first use
//   // components join in OnEnable and leave in OnDisable by themselves
//
// Animators advance on scaled time, or real time in AnimatorUpdateMode::UnscaledTime; animation
// components on scaled time. A time scale of 0 therefore freezes them. Owned by the runtime.
// Main thread only.

#include "engine/core/ComponentRoster.h"
#include "engine/core/FrameStage.h"

namespace engine {

class Animation;
class Animator;
class Clock;
class Runtime;

class AnimationSystem final : public ISystem {
public:
    explicit AnimationSystem(const Clock& a_clock) : m_clock(a_clock) {}

    // The runtime's animation system, added at the Routines stage when it has none yet.
    [[nodiscard]] static AnimationSystem& Of(Runtime& a_runtime);

    [[nodiscard]] ComponentRoster<Animator>& Animators() { return m_animators; }
    [[nodiscard]] ComponentRoster<Animation>& Animations() { return m_animations; }

    void Run(FrameStage a_stage) override;

private:
    const Clock& m_clock;
    ComponentRoster<Animator> m_animators;
    ComponentRoster<Animation> m_animations;
};

} // namespace engine
