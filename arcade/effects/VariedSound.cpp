/*
 * Starts the clip on the pool first, because that call yields the source, then sets pitch and
 * volume on it from two independent draws.
 */
#include "arcade/effects/VariedSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "tapgame/frame/TapperAudioSources.h"

namespace arcade {
namespace {

constexpr float VARIATION_MIN = 0.9f;
constexpr float VARIATION_MAX = 1.1f;

} // namespace

void PlayVaried(tapgame::TapperAudioSources* a_audio, const std::shared_ptr<engine::AudioClip>& a_clip) {
    // Checked before the shared generator is used, so a skipped sound draws no random numbers.
    if (a_audio == nullptr || !a_clip) return;
    engine::Random& random = engine::Random::Shared();
    engine::AudioSource& source = a_audio->PlaySound(a_clip);
    source.SetPitch(random.Range(VARIATION_MIN, VARIATION_MAX));
    source.SetVolume(random.Range(VARIATION_MIN, VARIATION_MAX));
}

} // namespace arcade
