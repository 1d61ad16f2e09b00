/*
 * Passes the slowdown factor on each frame, so changes reach a running animation.
 */
#include "tapgame/defences/BitePet.h"

#include "tapgame/games/MainGameModel.h"

namespace tapgame {

void BitePet::OnFrame() {
    if (engine::Animator* animator = m_anim.Get()) animator->SetSpeed(MainGameModel::SlowdownSpeed());
}

} // namespace tapgame
