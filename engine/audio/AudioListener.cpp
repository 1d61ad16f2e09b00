/*
 * Each call looks up the current runtime's audio system afresh and keeps nothing here, so a first
 * call, even a read, can add that system to the runtime.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

bool AudioListener::Pause() {
    return AudioSystem::Of(Runtime::Current()).ListenerPaused();
}

void AudioListener::SetPause(bool a_paused) {
    AudioSystem::Of(Runtime::Current()).SetListenerPaused(a_paused);
}

float AudioListener::Volume() {
    return AudioSystem::Of(Runtime::Current()).ListenerVolume();
}

void AudioListener::SetVolume(float a_volume) {
    AudioSystem::Of(Runtime::Current()).SetListenerVolume(a_volume);
}

} // namespace engine
