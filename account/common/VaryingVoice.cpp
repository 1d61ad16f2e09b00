/*
 * Plays a clip once after giving the source a random volume and pitch.
 */
#include "account/common/VaryingVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace account {
namespace {

constexpr float MIN_VOICE{0.9f};
constexpr float MAX_VOICE{1.1f};

} // namespace

void PlayOnceWithVaryingVoice(engine::AudioSource* a_source, const std::shared_ptr<const engine::AudioClip>& a_clip) {
    // Leaves before any draw, so a skipped sound neither changes the source nor advances the
    // shared generator.
    if (a_source == nullptr || !a_clip) return;
    engine::Random& random = engine::Random::Shared();
    // Volume and pitch are separate draws, so a louder play is not tied to a higher one.
    a_source->SetVolume(random.Range(MIN_VOICE, MAX_VOICE));
    a_source->SetPitch(random.Range(MIN_VOICE, MAX_VOICE));
    a_source->PlayOneShot(a_clip);
}

} // namespace account
