#pragma once

#include <memory>

namespace engine {
struct AudioClip;
}

namespace tapgame {
class TapperAudioSources;
}

namespace arcade {

// The arcade games' way of playing a sound effect: once, on a free sound source of the screen's pool, with
// its pitch and its volume each drawn in [0.9, 1.1], so that repeated effects do not sound the same.
//
//   PlayVaried(AudioSources(), RandomClip(sounds.CanThrown()));
//
// Nothing plays for no pool or no clip. Main thread only.
void PlayVaried(tapgame::TapperAudioSources* a_audio, const std::shared_ptr<engine::AudioClip>& a_clip);

} // namespace arcade
