/*
 * Decides when the next wave may start: one trigger compares the game clock with its own moment of
 * construction, the other asks the round manager afresh on each call.
 */
#include "arcade/shooter/NewRoundTriggers.h"

#include "arcade/shooter/ShooterRoundManager.h"
#include "engine/core/Time.h"

namespace arcade {

TimeRoundTrigger::TimeRoundTrigger(float a_timeBetweenRounds)
    : m_timeLastRound(engine::Time::TimeSinceStart()), m_timeBetweenRounds(a_timeBetweenRounds) {}

bool TimeRoundTrigger::CanGoToNextRoom() const {
    return engine::Time::TimeSinceStart() > m_timeLastRound + m_timeBetweenRounds;
}

bool RoundClearedTrigger::CanGoToNextRoom() const {
    return m_shooterRoundManager.LastRoundCleared();
}

} // namespace arcade
