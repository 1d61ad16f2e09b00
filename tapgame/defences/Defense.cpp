/*
 * Gives every defence its link to the game, a frame clock and random sounds. Initialize has to
 * come first, because PlayClip reaches the sound pool through the stored game pointer.
 */
#include "tapgame/defences/Defense.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {
namespace {

// The range of a varied sound's volume and pitch.
constexpr float VARIATION_MIN = 0.9f;
constexpr float VARIATION_MAX = 1.1f;

} // namespace

void Defense::Initialize(AccessoryType a_type, MainGameModel& a_mainGameModel) {
    m_initialized = true;
    m_type = a_type;
    m_mainGameModel = &a_mainGameModel;
    // Runs last, so that a derived set-up may already use GetMainGameModel, Type and PlayClip.
    Initialization(a_mainGameModel);
}

float Defense::GameFrameTime() {
    return engine::Time::DeltaTime() * MainGameModel::SlowdownSpeed();
}

engine::AudioSource* Defense::PlayClip(const Clip& a_clip, SoundVariation a_variation) const {
    if (m_mainGameModel == nullptr || !a_clip) return nullptr;
    engine::AudioSource* source = m_mainGameModel->PlaySound()(a_clip);
    if (source == nullptr || a_variation == SoundVariation::AsItComes) return source;
    engine::Random& random = engine::Random::Shared();
    source->SetVolume(random.Range(VARIATION_MIN, VARIATION_MAX));
    source->SetPitch(random.Range(VARIATION_MIN, VARIATION_MAX));
    return source;
}

std::size_t Defense::DrawIndex(std::size_t a_count) {
    // RandomClip indexes its array with this value unchecked, so the draw must stay below a_count,
    // and a_count must not be zero.
    return static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(a_count)));
}

} // namespace tapgame
