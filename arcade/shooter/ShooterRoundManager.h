#pragma once

#include <memory>
#include <optional>

#include "arcade/shooter/NewRoundTriggers.h"
#include "arcade/shooter/SpaceEnemyType.h"

namespace engine {
class Random;
}

namespace arcade {

// The Shooter's wave generator: seven fixed opening waves, each waiting for the one before to be cleared;
// four waves drawn from sixteen sets and halved, likewise; then random waves on a timer of 3 s (4.5 s from
// wave 16), whose size grows by 2.5 % per wave without end, which is the game's difficulty.
//
//   ShooterRoundManager rounds{engine::Random::Shared()};    // wave 0 may start 2 s from now
//   if (std::optional<ShooterWave> wave = rounds.RoundGeneration()) Spawn(*wave);
//   rounds.AllEnemiesDestroyed();                            // when the view has no enemy left
//
// Main thread only (it reads the game clock).
class ShooterRoundManager {
public:
    // The first random timed wave is the one that brings the counter to this.
    static constexpr int START_FREE_GAME = 12;
    static constexpr float FIRST_ROUND_SECONDS = 2.0f;
    static constexpr float FREE_GAME_SECONDS = 3.0f;
    static constexpr float LATE_GAME_SECONDS = 4.5f;
    static constexpr int LATE_GAME_ROUND = 16;
    static constexpr float ENEMY_QUANTIFICATION_GROWTH = 1.025f;

    explicit ShooterRoundManager(engine::Random& a_random);
    ShooterRoundManager(const ShooterRoundManager&) = delete;
    ShooterRoundManager& operator=(const ShooterRoundManager&) = delete;

    // The next wave, or nothing while the trigger in force holds it back.
    [[nodiscard]] std::optional<ShooterWave> RoundGeneration();
    void AllEnemiesDestroyed() noexcept { m_lastRoundCleared = true; }

    // Reading
    [[nodiscard]] bool LastRoundCleared() const noexcept { return m_lastRoundCleared; }
    void SetLastRoundCleared(bool a_cleared) noexcept { m_lastRoundCleared = a_cleared; }
    // Waves generated so far.
    [[nodiscard]] int Round() const noexcept { return m_round; }
    [[nodiscard]] const INewRoundTrigger& Trigger() const noexcept { return *m_newRoundTriggerType; }
    [[nodiscard]] float TimeBetweenRounds() const noexcept { return m_timeBetweenRounds; }
    [[nodiscard]] float EnemyQuantification() const noexcept { return m_enemyQuantification; }

private:
    [[nodiscard]] ShooterWave HalvedRandomSet(int a_round);
    [[nodiscard]] ShooterWave RandomTimedWave();

    engine::Random& m_random;
    std::unique_ptr<INewRoundTrigger> m_newRoundTriggerType{};
    int m_round{};
    float m_timeBetweenRounds{};
    float m_enemyQuantification{};
    bool m_lastRoundCleared{};
};

} // namespace arcade
