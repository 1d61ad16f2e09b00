/*
 * Joins a clip to the game both ways: its events raise the bite, and its playback speed is set on
 * each frame.
 */
#include "tapgame/defences/TeethBiting.h"

#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {
namespace {

constexpr std::string_view BITE = "Bite";

} // namespace

bool TeethBiting::HandleAnimationEvent(const engine::AnimationEvent& a_event) {
    if (a_event.functionName != BITE) return false;
    Bite();
    return true;
}

void TeethBiting::OnFrame() {
    engine::Animation* animation = m_animation.Get();
    if (animation == nullptr) return;
    // Set again each frame because both the modifier and the world's slowdown can change mid-clip.
    if (engine::AnimationState* bite = (*animation)[BITE]) bite->SetSpeed(m_speedMod * MainGameModel::SlowdownSpeed());
}

} // namespace tapgame
