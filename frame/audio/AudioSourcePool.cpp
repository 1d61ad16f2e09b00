/*
 * Reuses the earliest idle source in the list, so the pool grows only when none can be reused.
 */
#include "frame/audio/AudioSourcePool.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace frame {

engine::AudioSource& AudioSourcePool::FirstFree(std::vector<engine::Ref<engine::AudioSource>>& a_pool,
                                                engine::SceneObject& a_owner) {
    for (const engine::Ref<engine::AudioSource>& source : a_pool)
        if (source && !source->IsPlaying()) return *source;
    engine::AudioSource& added = a_owner.AddComponent<engine::AudioSource>();
    // Kept for reuse; until the caller starts it, the next call can return this same source.
    a_pool.emplace_back(added);
    return added;
}

} // namespace frame
