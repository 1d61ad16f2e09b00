#pragma once
// Tween shortcuts on audio: the volume of a source, as the music fades of the game do.
//
//   tweens.KillTarget(&music);
//   tween::FadeVolume(tweens, music, 0.2f, 1.5f);
//
// Main thread only. The target key is the source's address; the tween dies with the source's object without
// touching it. The volume stays within 0..1 as the source keeps it.

#include "engine/tween/TweenEngine.h"

namespace engine {
class AudioSource;
}

namespace engine::tween {

Tween FadeVolume(TweenEngine& a_engine, AudioSource& a_source, float a_volume, float a_duration);

} // namespace engine::tween
