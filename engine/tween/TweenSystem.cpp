/*
 * Feeds the clock's scaled and unscaled deltas to the engine on each run, and clears that engine
 * when the system is destroyed.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Runtime.h"

namespace engine::tween {

TweenSystem::~TweenSystem() {
    m_engine.Clear();
}

TweenSystem& TweenSystem::Install(Runtime& a_runtime, TweenEngine& a_engine) {
    return a_runtime.AddSystem<TweenSystem>({FrameStage::Tweens}, a_runtime.GetClock(), a_engine);
}

void TweenSystem::Run(FrameStage) {
    m_engine.Update(m_clock.DeltaTime(), m_clock.UnscaledDeltaTime());
}

} // namespace engine::tween
