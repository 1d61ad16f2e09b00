#pragma once
// Advances the audio sources of a runtime once per frame by real time, at the Routines stage, and holds
// the listener's pause and volume. Sound follows the device, not the game: a time scale of 0 does not
// stop it; pausing the listener does.
//
//   engine::AudioSystem& audio = engine::AudioSystem::Of(runtime);   // made on first use
//   audio.SetListenerPaused(true);                                    // AudioListener::SetPause does this
//
// Owned by the runtime. Main thread only.

#include "engine/core/ComponentRoster.h"
#include "engine/core/FrameStage.h"

namespace engine {

class AudioSource;
class Clock;
class Runtime;

class AudioSystem final : public ISystem {
public:
    explicit AudioSystem(const Clock& a_clock) : m_clock(a_clock) {}

    // The runtime's audio system, added at the Routines stage when it has none yet.
    [[nodiscard]] static AudioSystem& Of(Runtime& a_runtime);

    [[nodiscard]] ComponentRoster<AudioSource>& Sources() { return m_sources; }

    // The listener. While paused no source advances; the volume (0..1) scales what every source sounds.
    [[nodiscard]] bool ListenerPaused() const { return m_listenerPaused; }
    void SetListenerPaused(bool a_paused) { m_listenerPaused = a_paused; }
    [[nodiscard]] float ListenerVolume() const { return m_listenerVolume; }
    void SetListenerVolume(float a_volume);

    void Run(FrameStage a_stage) override;

private:
    const Clock& m_clock;
    ComponentRoster<AudioSource> m_sources;
    float m_listenerVolume{1.0f};
    bool m_listenerPaused{};
};

} // namespace engine
