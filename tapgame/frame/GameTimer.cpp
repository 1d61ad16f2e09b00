#include "tapgame/frame/GameTimer.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace tapgame {

GameTimer::GameTimer(std::int64_t a_durationInMiliseconds, Begin a_begin)
    : m_durationInMiliseconds(a_durationInMiliseconds),
      m_gameDurationInSeconds(static_cast<float>(static_cast<double>(a_durationInMiliseconds) / 1000.0)) {
    if (a_begin == Begin::Yes) Start();
}

void GameTimer::Start() {
    m_started = true;
    m_startInSeconds = engine::Time::UnscaledTime();
}

void GameTimer::UpdateTimeLeft() {
    if (!m_started) return;
    const float now = engine::Time::UnscaledTime();
    const float end = EndInSeconds();
    m_timeLeft = end - now + m_extraTimeSeconds;
    if (m_timeLeft > 0.0f) {
        // The fraction follows the base duration only, so extra time shows as a clock that waits at empty.
        m_onUpdateCountdown.Raise(m_timeLeft, 1.0f - engine::Mathf::InverseLerp(m_startInSeconds, end, now));
        return;
    }
    m_onUpdateCountdown.Raise(0.0f, 1.0f);
    m_onCountdownEnded.Raise();
}

void GameTimer::AddExtraTime(float a_seconds) {
    m_extraTimeSeconds += a_seconds;
    UpdateTimeLeft();
    m_onAddExtraTime.Raise(a_seconds);
}

void GameTimer::AddFrozenTime(float a_seconds) {
    // Listeners read the timer before the frozen seconds count.
    m_onFreezedTime.Raise(a_seconds);
    m_extraTimeSeconds += a_seconds;
}

// The game's own division went by whole seconds, which overstates the progress of a duration with a
// fraction of a second and divides by zero below one second; the exact length gives the same figure for
// every game the app has.
float GameTimer::GetGameProgress() const {
    if (m_gameDurationInSeconds <= 0.0f) return 1.0f;
    const float elapsed = engine::Time::UnscaledTime() - m_startInSeconds - m_extraTimeSeconds;
    return elapsed / m_gameDurationInSeconds;
}

bool GameTimer::GetTime() {
    m_timeLeft = EndInSeconds() - engine::Time::UnscaledTime();
    return m_timeLeft <= 0.0f;
}

std::string GameTimer::PrintTime() const {
    const std::int64_t minutes = m_durationInMiliseconds / 60000 % 60;
    const std::int64_t seconds = m_durationInMiliseconds / 1000 % 60;
    return std::to_string(minutes) + " min " + std::to_string(seconds) + " sec";
}

} // namespace tapgame
