#include "tapgame/defences/Defense.h"

#include "engine/core/Time.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {

void Defense::Initialize(AccessoryType a_type, MainGameModel& a_mainGameModel) {
    m_initialized = true;
    m_type = a_type;
    m_mainGameModel = &a_mainGameModel;
    Initialization(a_mainGameModel);
}

float Defense::GameFrameTime() {
    return engine::Time::DeltaTime() * MainGameModel::SlowdownSpeed();
}

} // namespace tapgame
