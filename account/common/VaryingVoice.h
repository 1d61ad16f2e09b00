#pragma once

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace account {

// Plays a clip once on the source with a volume and a pitch each drawn from 0.9 to 1.1, so that a sound
// heard often does not sound the same every time. A missing source or clip plays nothing.
void PlayOnceWithVaryingVoice(engine::AudioSource* a_source, const std::shared_ptr<const engine::AudioClip>& a_clip);

} // namespace account
