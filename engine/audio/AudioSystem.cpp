/*
 * Creates a runtime's audio system on demand and, in Run, hands every registered source the same
 * unscaled frame time. That time is not capped by the clock's maximum delta, so after a 2 s frame
 * sources move on by 2 s times their pitch.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioSystem& AudioSystem::Of(Runtime& a_runtime) {
    if (AudioSystem* existing = a_runtime.GetSystem<AudioSystem>()) return *existing;
    return a_runtime.AddSystem<AudioSystem>({FrameStage::Routines}, a_runtime.GetClock());
}

void AudioSystem::SetListenerVolume(float a_volume) {
    if (!std::isnan(a_volume)) m_listenerVolume = Mathf::Clamp01(a_volume);
}

void AudioSystem::Run(FrameStage /*a_stage*/) {
    if (m_listenerPaused) return;
    const auto real = static_cast<float>(m_clock.UnscaledDeltaTime());
    m_sources.ForEach([&](AudioSource& a_source) { a_source.Advance(real); });
}

} // namespace engine
