// The Shooter's waves: the opening table, the halved sets, the timed random waves and their growth.
#include "arcade/shooter/ShooterRoundManager.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace arcade {
namespace {

using enum SpaceEnemyType;

// Each test builds its own generator. The fixture supplies the clock, the random source and the
// time measured by the last wait.
class ShooterRoundManagerTest : public tests::EngineRuntimeFixture {
protected:
    static constexpr double FRAME = 0.05;

    // Steps frames until the generator gives a wave, at most a_seconds long; the wave and the time waited.
    std::optional<ShooterWave> WaitForWave(ShooterRoundManager& a_rounds, double a_seconds) {
        m_waited = 0.0;
        // The generator is asked before each step, so a wave that is already due is found with
        // m_waited at 0. The bound is inclusive and leaves a last try at about a_seconds.
        for (; m_waited <= a_seconds; m_waited += FRAME) {
            // A returned wave is used up: the generator has moved on to the next one, so the
            // caller must keep what it gets.
            if (std::optional<ShooterWave> wave = a_rounds.RoundGeneration()) return wave;
            m_runtime.Step(FRAME);
        }
        return std::nullopt;
    }

    // Plays the opening waves, each cleared at once.
    void PlayOpening(ShooterRoundManager& a_rounds) {
        for (int wave = 0; wave < 7; ++wave) {
            // A failed ASSERT leaves this helper only, not the test that called it. The limit of 3
            // s covers the first wave's two seconds.
            ASSERT_TRUE(WaitForWave(a_rounds, 3.0));
            a_rounds.AllEnemiesDestroyed();
        }
    }

    // The fixed seed makes the drawn waves the same in every run.
    engine::Random m_random{7};
    double m_waited{};
};

// The delay counts from the construction of the generator. The two checks, at 1.95 and 2.05 s,
// close in on the two seconds from both sides.
TEST_F(ShooterRoundManagerTest, TheFirstWaveComesTwoSecondsAfterTheGeneratorIsBuilt) {
    ShooterRoundManager rounds{m_random};
    m_runtime.AdvanceSeconds(1.95);
    EXPECT_FALSE(rounds.RoundGeneration());
    m_runtime.AdvanceSeconds(0.1);
    EXPECT_EQ(rounds.RoundGeneration(), (ShooterWave{{Generic, 3}}));
    EXPECT_EQ(rounds.Round(), 1);
}

TEST_F(ShooterRoundManagerTest, OpeningWavesFollowTheTableEachWaitingForTheOneBeforeToBeCleared) {
    ShooterRoundManager rounds{m_random};
    const std::vector<ShooterWave> expected{
        {{Generic, 3}},
        {{Generic, 7}, {Berserker, 3}},
        {{Generic, 5}, {Tank, 1}},
        {{Generic, 2}, {Flash, 2}},
        {{Generic, 4}, {Flash, 4}, {Berserker, 3}, {Tank, 1}},
        {{Generic, 1}, {Healer, 4}},
        {{Generic, 4}, {Healer, 2}, {Berserker, 2}, {Flash, 2}},
    };
    for (const ShooterWave& wave : expected) {
        EXPECT_EQ(WaitForWave(rounds, 3.0), wave);
        // Ten seconds without a wave, far longer than the usual wait, rule out a timer and leave
        // only the clearance as the trigger.
        EXPECT_FALSE(WaitForWave(rounds, 10.0)) << "not before the wave is cleared";
        EXPECT_EQ(rounds.Trigger().GetType(), NewRoundTriggerType::DestroyedEverything);
        rounds.AllEnemiesDestroyed();
    }
}

TEST_F(ShooterRoundManagerTest, TheNextFourWavesAreHalvedSetsAndStillWaitForClearance) {
    const std::vector<ShooterWave> halvedSets{
        {{Generic, 7}},
        {{Berserker, 3}},
        {{Healer, 3}},
        {{Flash, 3}},
        {{Tank, 2}},
        {{Generic, 1}, {Healer, 1}, {Berserker, 1}, {Flash, 1}, {Tank, 1}},
        {{Generic, 6}, {Berserker, 3}},
        {{Berserker, 1}, {Flash, 4}},
        {{Healer, 3}, {Tank, 1}},
        {{Flash, 3}, {Tank, 1}},
        {{Generic, 4}, {Healer, 2}},
        {{Generic, 4}, {Berserker, 3}, {Tank, 1}},
        {{Generic, 5}, {Healer, 1}, {Flash, 3}},
        {{Generic, 3}, {Berserker, 3}, {Flash, 3}},
        {{Generic, 3}, {Berserker, 3}, {Flash, 3}, {Tank, 1}},
    };
    std::vector<ShooterWave> seen;
    // Twelve seeds with four waves each give 48 draws, enough to tell a random choice from a fixed
    // one without relying on a particular seed.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random random{seed};
        ShooterRoundManager rounds{random};
        PlayOpening(rounds);
        // Waves are numbered from 0, so the seven of the opening are 0 to 6 and the first drawn
        // from the sets is 7.
        for (int wave = 7; wave <= 10; ++wave) {
            const std::optional<ShooterWave> drawn = WaitForWave(rounds, 1.0);
            ASSERT_TRUE(drawn) << "wave " << wave;
            EXPECT_NE(std::ranges::find(halvedSets, *drawn), halvedSets.end()) << "wave " << wave;
            // Asking again right away gives nothing, because the wave just drawn has not been
            // cleared yet.
            EXPECT_FALSE(rounds.RoundGeneration());
            rounds.AllEnemiesDestroyed();
            seen.push_back(*drawn);
        }
    }
    // unique only drops neighbouring duplicates, so the waves are sorted first. The distance to
    // its result is the number of different waves, which must be at least six.
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 5) << "the sets are drawn, not fixed";
}

// Waves 7 to 10 are cleared and wave 11 still follows the last clearance. From there on
// AllEnemiesDestroyed is never called, so each later wave can only come from the timer.
TEST_F(ShooterRoundManagerTest, FromWaveElevenRandomWavesComeOnTheirTimerWhetherClearedOrNot) {
    ShooterRoundManager rounds{m_random};
    PlayOpening(rounds);
    for (int wave = 7; wave <= 10; ++wave) {
        ASSERT_TRUE(WaitForWave(rounds, 1.0));
        rounds.AllEnemiesDestroyed();
    }
    const std::optional<ShooterWave> eleven = WaitForWave(rounds, 1.0);
    ASSERT_TRUE(eleven);
    EXPECT_EQ(rounds.Round(), ShooterRoundManager::START_FREE_GAME);
    EXPECT_EQ(rounds.Trigger().GetType(), NewRoundTriggerType::Time);
    EXPECT_FLOAT_EQ(rounds.EnemyQuantification(), 1.025f);
    // A random wave lists all five kinds even when a count is 0. Its size therefore says nothing
    // about whether it holds enemies.
    ASSERT_EQ(eleven->size(), 5u);
    const std::vector<SpaceEnemyType> order{Generic, Berserker, Flash, Tank, Healer};
    // These are upper limits for wave 11 at a growth of 1.025. For Generic, the weight 2.5 gives
    // at most 2.5 * 1.025 = 2.5625, so no more than 2 whole enemies.
    const std::vector<int> largest{2, 1, 1, 0, 0};
    for (std::size_t index = 0; index < order.size(); ++index) {
        EXPECT_EQ((*eleven)[index].first, order[index]);
        EXPECT_LE((*eleven)[index].second, largest[index]);
    }
    for (int wave = 12; wave <= 20; ++wave) {
        const std::optional<ShooterWave> next = WaitForWave(rounds, 6.0);
        ASSERT_TRUE(next) << "wave " << wave << " without any clearance";
        // The period grows with the wave: 3 s up to wave 16 and 4.5 s from wave 17. The wait is
        // measured in whole frames, so it may be off by two of them, 0.1 s.
        const double period = wave <= 16 ? 3.0 : 4.5;
        EXPECT_NEAR(m_waited, period, 2 * FRAME) << "wave " << wave;
        EXPECT_TRUE(std::ranges::any_of(*next, [](const auto& a_entry) { return a_entry.second > 0; }))
            << "wave " << wave << " is never empty";
    }
}

TEST_F(ShooterRoundManagerTest, EndlessGrowthSaturatesAtTheLargestCountInsteadOfOverflowing) {
    ShooterRoundManager rounds{m_random};
    PlayOpening(rounds);
    for (int wave = 7; wave <= 10; ++wave) {
        ASSERT_TRUE(WaitForWave(rounds, 1.0));
        rounds.AllEnemiesDestroyed();
    }
    // 1.025 to the 900th is about 4.6e9: the Generic weight 2.5 draws far past the int range.
    int saturated = 0;
    // The 900 waves take 5 s each, 4500 s of game time, so longer frames keep the number of steps
    // down.
    m_runtime.SetFrameDelta(0.25);
    for (int wave = 11; wave < 911; ++wave) {
        // Five seconds must outlast the timer of each wave, so a single request afterwards is
        // enough and no polling is needed.
        m_runtime.AdvanceSeconds(5.0);
        const std::optional<ShooterWave> drawn = rounds.RoundGeneration();
        ASSERT_TRUE(drawn) << "wave " << wave;
        // A count that ran over the int range could turn negative, so each kind is checked in each
        // wave.
        for (const auto& [kind, count] : *drawn)
            ASSERT_GE(count, 0) << "wave " << wave << ", kind " << static_cast<int>(kind);
        // Generic is the first entry of a random wave and has the weight the comment above works
        // with, so it is the one watched for the largest int.
        if (drawn->front().second == INT_MAX) ++saturated;
    }
    EXPECT_GT(rounds.EnemyQuantification(), 1.0e9f);
    EXPECT_GT(saturated, 0) << "a Generic count drawn past the range stays at its end";
}

} // namespace
} // namespace arcade
