#include "tapgame/powerups/PowerUpSound.h"

#include "engine/audio/AudioSource.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {
namespace {

float Draw(PowerUpSound::Range a_range) {
    if (a_range.m_min == a_range.m_max) return a_range.m_min;
    return engine::Random::Shared().Range(a_range.m_min, a_range.m_max);
}

} // namespace

engine::AudioSource* PowerUpSound::Play(MainGameModel& a_game, const Clip& a_clip, Range a_volume, Range a_pitch) {
    if (!a_clip) return nullptr;
    engine::AudioSource* source = a_game.PlaySound()(a_clip);
    if (source == nullptr) return nullptr;
    // The pool hands on sources of earlier sounds, so both are always set.
    source->SetVolume(Draw(a_volume));
    source->SetPitch(Draw(a_pitch));
    return source;
}

} // namespace tapgame
