/*
 * Plays a random squeak for a tap, pitched by the character's scale. PreloadNeededAssets fills the
 * effect and the clips, NewBehaviour passes the effect and a link to this defence to a behaviour,
 * and OnTap makes the sound. The source of the last squeak is kept between taps so that the next
 * one can stop it.
 */
#include "tapgame/defences/DefenseRubberDuck.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {
namespace {

constexpr std::string_view DUCK_EFFECT_BUNDLE = "geb_c3_s2_i3";
constexpr std::string_view DUCK_EFFECT = "duck_cap_tap";
constexpr std::string_view DUCK_SOUND_BUNDLE = "ab_c3_s2_i3";
constexpr std::array<std::string_view, 6> DUCK_SOUNDS{"Pato_tap_1", "Pato_tap_2", "Pato_tap_3",
                                                      "Pato_tap_4", "Pato_tap_5", "Pato_tap_6"};
// The range of the drawn pitch and volume of a squeak.
constexpr float SQUEAK_DRAW_MIN = 0.9f;
constexpr float SQUEAK_DRAW_MAX = 1.1f;

} // namespace

DefenseRubberDuck::DefenseRubberDuck() = default;

DefenseRubberDuck::~DefenseRubberDuck() = default;

services::AssetBundleQuery& DefenseRubberDuck::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    DefenseAssetRequests::Into<engine::Template>(a_query, GetLifetime(), std::string(DUCK_EFFECT_BUNDLE),
                                                 std::string(DUCK_EFFECT), m_duckTapParticles);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, GetLifetime(), std::string(DUCK_SOUND_BUNDLE),
                                                        DUCK_SOUNDS, m_duckTapSounds);
    return a_query;
}

void DefenseRubberDuck::OnTap(float a_scale) {
    MainGameModel* game = GetMainGameModel();
    if (game == nullptr) return;
    if (engine::AudioSource* last = m_audioSource.Get()) last->Stop();
    engine::Random& random = engine::Random::Shared();
    // Relies on the integer Range leaving out its upper bound: with six clips the index must stay
    // within 0 to 5.
    const auto squeak = static_cast<std::size_t>(random.Range(0, static_cast<int>(m_duckTapSounds.size())));
    const std::shared_ptr<const engine::AudioClip>& clip = m_duckTapSounds[squeak];
    // A squeak whose sound never arrived stays silent.
    engine::AudioSource* source = clip ? game->PlaySound()(clip) : nullptr;
    // Stored even when null, so LastSqueak does not go on returning the source that was just
    // stopped.
    m_audioSource = source;
    if (source == nullptr) return;
    // At a scale of 0.5 the factor is 2, so the pitch falls between 1.8 and 2.2. The scale must
    // not be zero. The volume gets its own draw and does not depend on the scale.
    source->SetPitch(1.0f / a_scale * random.Range(SQUEAK_DRAW_MIN, SQUEAK_DRAW_MAX));
    source->SetVolume(random.Range(SQUEAK_DRAW_MIN, SQUEAK_DRAW_MAX));
}

// The behaviour gets a DefenseLink instead of a plain reference, because a character may outlast
// the game that owns this defence.
std::shared_ptr<RubberDuckBehaviour> DefenseRubberDuck::NewBehaviour() {
    return std::make_shared<RubberDuckBehaviour>(DefenseLink<DefenseRubberDuck>(*this), m_duckTapParticles);
}

} // namespace tapgame
