#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

namespace frame {

// The audio pools of the screens with sound: a list of sources in which any source that is not playing
// (stopped, finished or paused) is free, grown by a new source on the owner's object when every source
// is busy. A source destroyed by someone else is neither free nor busy: it is passed over.
//
//   engine::AudioSource& source = AudioSourcePool::FirstFree(m_soundSources, Object());
//
// A new source has the engine's default settings. Main thread only.
class AudioSourcePool {
public:
    AudioSourcePool() = delete;

    [[nodiscard]] static engine::AudioSource& FirstFree(std::vector<engine::Ref<engine::AudioSource>>& a_pool,
                                                        engine::SceneObject& a_owner);
};

} // namespace frame
