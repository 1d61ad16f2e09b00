/*
 * Makes a runtime's animation system on first request, then steps animators before animation
 * components each frame, every step inside its own HookGuard call.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Runtime.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(Runtime& a_runtime) {
    if (AnimationSystem* existing = a_runtime.GetSystem<AnimationSystem>()) return *existing;
    // The system keeps a reference to this clock, so the clock must outlive it.
    return a_runtime.AddSystem<AnimationSystem>({FrameStage::Routines}, a_runtime.GetClock());
}

void AnimationSystem::Run(FrameStage /*a_stage*/) {
    // Both deltas are read before the loops, so one frame's components all advance from the same
    // pair.
    const auto scaled = static_cast<float>(m_clock.DeltaTime());
    const auto real = static_cast<float>(m_clock.UnscaledDeltaTime());
    m_animators.ForEach([&](Animator& a_animator) {
        const float delta = a_animator.UpdateMode() == AnimatorUpdateMode::UnscaledTime ? real : scaled;
        HookGuard::Run("animator step", a_animator, [&] { a_animator.Update(delta); });
    });
    m_animations.ForEach([&](Animation& a_animation) {
        HookGuard::Run("animation step", a_animation, [&] { a_animation.Update(scaled); });
    });
}

} // namespace engine
