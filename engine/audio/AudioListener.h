#pragma once
// The audio listener component, the ears of the scene (on the camera that hears), and the static
// switches the engine gives every listener: pause and volume of all sound.
//
//   camera.AddComponent<engine::AudioListener>();
//   engine::AudioListener::SetPause(true);          // every source holds its place
//   engine::AudioListener::SetVolume(0.5f);
//
// The statics act on the current runtime's AudioSystem (throwing std::logic_error without a current
// runtime); the component itself carries no settings. Main thread only.

#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public CopyableComponent<AudioListener> {
public:
    AudioListener() = default;

    [[nodiscard]] static bool Pause();
    static void SetPause(bool a_paused);
    [[nodiscard]] static float Volume();
    static void SetVolume(float a_volume);
};

} // namespace engine
