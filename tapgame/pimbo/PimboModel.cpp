/*
 * Pairs a raw game pointer with a weak token of its lifetime, so reading it after the game has
 * gone gives null.
 */
#include "tapgame/pimbo/PimboModel.h"

#include "tapgame/frame/TapperModel.h"

namespace tapgame {

TapperModel* PimboModel::GetTapperModel() const {
    return m_tapperModelAlive.expired() ? nullptr : m_tapperModel;
}

void PimboModel::SetTapperModel(TapperModel& a_tapperModel) {
    m_tapperModel = &a_tapperModel;
    m_tapperModelAlive = a_tapperModel.GetLifetime().Token();
}

} // namespace tapgame
