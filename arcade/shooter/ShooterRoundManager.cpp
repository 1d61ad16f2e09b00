/*
 * Produces the Shooter's waves one at a time, moving from a fixed table through scaled-down random
 * sets to endless random waves. RoundGeneration is the single entry: it asks the trigger in force,
 * advances the counter, installs the trigger for the following wave and returns the kinds with
 * their counts. In the first two phases the caller must report AllEnemiesDestroyed, or no further
 * wave comes. In the last phase the clock alone decides.
 */
#include "arcade/shooter/ShooterRoundManager.h"

#include <array>
#include <climits>
#include <cstddef>
#include <initializer_list>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace arcade {
namespace {

using enum SpaceEnemyType;

// The opening waves, in order.
const std::array<ShooterWave, 7> FIXED_ROUNDS{{
    {{Generic, 3}},
    {{Generic, 7}, {Berserker, 3}},
    {{Generic, 5}, {Tank, 1}},
    {{Generic, 2}, {Flash, 2}},
    {{Generic, 4}, {Flash, 4}, {Berserker, 3}, {Tank, 1}},
    {{Generic, 1}, {Healer, 4}},
    {{Generic, 4}, {Healer, 2}, {Berserker, 2}, {Flash, 2}},
}};

// The sets the next waves are drawn from, before their size factor.
const std::array<ShooterWave, 16> RANDOM_SETS{{
    {{Generic, 15}},
    {{Berserker, 6}},
    {{Healer, 6}},
    {{Flash, 6}},
    {{Tank, 5}},
    {{Generic, 3}, {Healer, 3}, {Berserker, 3}, {Flash, 3}, {Tank, 2}},
    {{Generic, 12}, {Berserker, 6}},
    {{Berserker, 3}, {Flash, 9}},
    {{Healer, 6}, {Tank, 2}},
    {{Flash, 7}, {Tank, 2}},
    {{Generic, 9}, {Healer, 4}},
    {{Generic, 9}, {Berserker, 6}, {Tank, 2}},
    {{Generic, 10}, {Healer, 2}, {Flash, 6}},
    {{Generic, 6}, {Berserker, 6}, {Flash, 6}},
    {{Generic, 6}, {Berserker, 6}, {Flash, 6}, {Tank, 2}},
    {{Generic, 3}, {Healer, 3}, {Berserker, 3}, {Flash, 3}, {Tank, 2}},
}};

// The weight times the current size factor is the upper bound of that kind's draw.
struct KindWeight {
    SpaceEnemyType m_kind;
    float m_weight;
};

// The random timed waves draw their kinds in this order.
constexpr std::array<KindWeight, 5> RANDOM_WEIGHTS{{
    {Generic, 2.5f},
    {Berserker, 1.25f},
    {Flash, 1.2f},
    {Tank, 0.75f},
    {Healer, 0.35f},
}};

// Truncates towards zero; a size past the int range, which the endless growth reaches at last, stays
// at the largest count instead of overflowing.
[[nodiscard]] int TruncatedCount(float a_value) {
    // INT_MAX itself has no exact float, so the test uses the power of two just above it. Written
    // as a negation, it also sends NaN to INT_MAX rather than into an undefined cast.
    constexpr float pastIntRange = 2147483648.0f; // 2^31
    if (!(a_value < pastIntRange)) return INT_MAX;
    return static_cast<int>(a_value);
}

} // namespace

ShooterRoundManager::ShooterRoundManager(engine::Random& a_random)
    : m_random(a_random), m_newRoundTriggerType(std::make_unique<TimeRoundTrigger>(FIRST_ROUND_SECONDS)) {}

std::optional<ShooterWave> ShooterRoundManager::RoundGeneration() {
    // Returns before any state changes, so it can be polled every frame.
    if (!m_newRoundTriggerType->CanGoToNextRoom()) return std::nullopt;
    const int wave = m_round;
    // Cleared before the new trigger is installed; otherwise the previous wave's flag would open a
    // RoundClearedTrigger at once.
    m_lastRoundCleared = false;
    m_round = wave + 1;
    if (wave < static_cast<int>(FIXED_ROUNDS.size())) {
        m_newRoundTriggerType = std::make_unique<RoundClearedTrigger>(*this);
        return FIXED_ROUNDS[static_cast<std::size_t>(wave)];
    }
    // The counter is already advanced: the fixed waves leave it at 1 to 7, this branch covers 8 to
    // 11, and 12 starts the timed waves.
    if (m_round < START_FREE_GAME) {
        m_newRoundTriggerType = std::make_unique<RoundClearedTrigger>(*this);
        return HalvedRandomSet(m_round);
    }
    if (m_round == START_FREE_GAME) {
        m_timeBetweenRounds = FREE_GAME_SECONDS;
        m_enemyQuantification = 1.0f;
    } else if (wave == LATE_GAME_ROUND) {
        m_timeBetweenRounds = LATE_GAME_SECONDS;
    }
    // The timer counts from its construction, so the pause runs from this wave's generation,
    // whether or not its enemies are gone.
    m_newRoundTriggerType = std::make_unique<TimeRoundTrigger>(m_timeBetweenRounds);
    ShooterWave drawn = RandomTimedWave();
    // Grown after the draw, so the first timed wave uses a factor of 1 and the second 1.025.
    m_enemyQuantification *= ENEMY_QUANTIFICATION_GROWTH;
    return drawn;
}

ShooterWave ShooterRoundManager::HalvedRandomSet(int a_round) {
    // The index relies on Range excluding its upper bound.
    const ShooterWave& set =
        RANDOM_SETS[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(RANDOM_SETS.size())))];
    // Round 11 is the low end of the ramp and gives 0.5. There 5 Tanks become 2, and the sets'
    // smallest count, 2, still leaves 1.
    const float factor =
        engine::Mathf::Lerp(0.5f, 1.0f, engine::Mathf::InverseLerp(11.0f, 19.0f, static_cast<float>(a_round)));
    ShooterWave halved;
    halved.reserve(set.size());
    for (const auto& [kind, count] : set)
        halved.emplace_back(kind, TruncatedCount(static_cast<float>(count) * factor));
    return halved;
}

ShooterWave ShooterRoundManager::RandomTimedWave() {
    ShooterWave drawn;
    drawn.reserve(RANDOM_WEIGHTS.size());
    bool anyEnemy = false;
    // At a factor of 1, Generic draws below 2.5 and so gives 0 to 2, while Tank and Healer give 0.
    // All five can come out as 0, so the whole wave is drawn again until it holds an enemy.
    while (!anyEnemy) {
        drawn.clear();
        for (const KindWeight& entry : RANDOM_WEIGHTS) {
            const int count = TruncatedCount(m_random.Range(0.0f, m_enemyQuantification * entry.m_weight));
            anyEnemy = anyEnemy || count > 0;
            // Kinds with a count of 0 stay in the wave, so the caller must accept them.
            drawn.emplace_back(entry.m_kind, count);
        }
    }
    return drawn;
}

} // namespace arcade
