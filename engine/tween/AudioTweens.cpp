/*
 * Fades a source's volume by handing its own getter and setter to ToProperty, which also sets the
 * target key.
 */
#include "engine/tween/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/PropertyTweens.h"

namespace engine::tween {

Tween FadeVolume(TweenEngine& a_engine, AudioSource& a_source, float a_volume, float a_duration) {
    return ToProperty(a_engine, a_source, &AudioSource::Volume, &AudioSource::SetVolume, a_volume, a_duration);
}

} // namespace engine::tween
