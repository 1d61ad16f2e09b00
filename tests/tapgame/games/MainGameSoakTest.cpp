// A hundred main games in one process, each against a rival's three defences with four cooldown power-ups
// and ten taps a second, on the shipped bundles: what one game leaves behind must not pile up. The resident
// memory after game 100 is within 1 MiB of that after game 10, and every pool the games use stays within
// its bound:
// - the tweens: none outlives its game (the shared tween engine's active count is back at the count
//   before the first game);
// - the scene: every object a game made is gone with it, its screen's view closed (the scene's object
//   count is back);
// - the sound sources: one pool across the games, as the screen keeps it, grown only to the most sounds
//   played at once (its size after game 100 is its size after game 10);
// - the per-game pools (the mines', the shield parts', the boomerang's impacts') live under the game's own
//   objects and go with them, which the object count covers; within a game they grow only to the most used
//   at once.
// A game is played at frames of a twentieth of a second, the fixture's step: the whole 90 seconds, in
// about 1800 frames.

#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenEngine.h"
#include "frame/audio/AudioSourcePool.h"
#include "tapgame/defences/DefenseBite.h"
#include "tapgame/defences/DefenseCompoundShield.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/defences/DefenseZombie.h"
#include "tapgame/powerups/IPowerUp.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"

namespace tapgame::test {
namespace {

constexpr int GAMES = 100;
constexpr int SETTLED_GAME = 10;
constexpr double GAME_SECONDS = MainGameModel::GAME_TIME / 1000.0;
// Ten taps a second at frames of a twentieth of a second.
constexpr int FRAMES_PER_TAP = 2;
// The last tap's effect is destroyed TAP_PARTICLE_SECONDS after it, a frame after the game at the latest.
constexpr int AFTER_GAME_FRAMES = static_cast<int>(Pimbo::TAP_PARTICLE_SECONDS / 0.05) + 2;
constexpr long MIB = 1024 * 1024;

// The resident set of this process in bytes, from /proc/self/statm; nothing where it cannot be read.
std::optional<long> ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return std::nullopt;
    return resident * 4096L;
}

constexpr bool UNDER_ADDRESS_SANITIZER =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

class MainGameSoakTest : public PowerUpGameFixture {
protected:
    MainGameSoakTest() {
        engine::Resources::SetRoot(PIMBO_SOURCE_DIR);
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
    }
    ~MainGameSoakTest() override { engine::Resources::SetRoot({}); }

    // One whole game: loaded, started, played to its end with taps and every power-up used when ready, and
    // closed as the screen closes it.
    void PlayOneGame() {
        std::unique_ptr<MainGameModel> game = LoadedGame(
            PowerUpGroup(PowerUps::PowerUpSamurai, PowerUps::Boomerang, PowerUps::PowerUpFrozenTime,
                         PowerUps::PowerUpMines),
            std::make_unique<DefenseManager>(std::make_unique<DefenseCompoundShield>(),
                                             std::make_unique<DefenseZombie>(), std::make_unique<DefenseBite>()));
        PlayFromPool(*game);
        // The rival's character in front of the player, as the intro leaves it; the first tap starts the game.
        Character(*game)->Transform()->SetPosition({0.0f, 0.0f, 5.0f});
        game->GameState().SetValue(MainGameState::WaitingForStart);
        int frame = 0;
        while (game->GameState().Value() != MainGameState::End && m_gameClock < GAME_SECONDS * 2) {
            if (frame++ % FRAMES_PER_TAP == 0) TapCharacter(*game);
            UseReadyPowerUps(*game);
            PlayGame(*game, GAME_FRAME);
        }
        EXPECT_EQ(game->GameState().Value(), MainGameState::End);
        EXPECT_GT(game->Score().Value(), 0) << "the taps scored";
        game->DestroyCharacters();
        game.reset();
        // The screen's view goes with the screen, and with it what the game put under it.
        for (std::size_t child = 0; child < m_gameView.ChildCount(); ++child)
            engine::Destroy(m_gameView.GetChild(child));
        // The deferred destroys, and the effects that run out after the game.
        for (int frame = 0; frame < AFTER_GAME_FRAMES; ++frame)
            m_runtime.Step(GAME_FRAME);
        m_gameClock = 0.0;
    }

    // The game's sounds on a pool of sources, as the game screen plays them.
    void PlayFromPool(MainGameModel& a_game) {
        a_game.PlaySound().Bind(m_view, [this](std::shared_ptr<const engine::AudioClip> a_clip) {
            engine::AudioSource& source = frame::AudioSourcePool::FirstFree(m_sources, m_speaker);
            source.SetClip(std::move(a_clip));
            source.Play();
            return &source;
        });
    }

    // Every object of the scene, inactive ones included.
    [[nodiscard]] std::size_t SceneObjectCount() {
        std::size_t objects = 0;
        for (std::size_t root = 0; root < ActiveScene().RootCount(); ++root)
            (void)ActiveScene().GetRoot(root).VisitDepthFirst(engine::IncludeInactive::Yes,
                                                              [&objects](const engine::SceneObject&) {
                                                                  ++objects;
                                                                  return true;
                                                              });
        return objects;
    }

    std::vector<engine::Ref<engine::AudioSource>> m_sources;

private:
    // The defences' hints count their showings in the preferences.
    tests::InstalledPreferences m_preferences;

    void TapCharacter(MainGameModel& a_game) {
        if (a_game.PimboList().GetList().Empty()) return;
        const engine::Transform* character = a_game.PimboList().GetList()[0]->Transform();
        if (character == nullptr) return;
        const engine::Collider* collider = character->Object().GetComponent<engine::Collider>();
        if (collider == nullptr) return;
        const engine::Vector3 centre = character->TransformPoint(collider->Center());
        const engine::Vector3 screen = a_game.ARManager().GetCamera()->WorldToScreenPoint(centre);
        if (screen.z > 0.0f) Script().Tap(0, {screen.x, screen.y});
    }
    // What a ready button does when it is clicked.
    static void UseReadyPowerUps(MainGameModel& a_game) {
        for (const std::shared_ptr<IPowerUp>& powerUp : a_game.PowerUpManager()->PowerUps())
            if (powerUp && powerUp->GetCooldown().Value() == 1.0f) powerUp->Activate();
    }
};

TEST_F(MainGameSoakTest, AHundredGamesLeaveNoMoreMemoryAndNoMoreTweensOrObjectsThanTen) {
    const std::size_t objectsBefore = SceneObjectCount();
    const std::size_t tweensBefore = engine::tween::TweenEngine::Shared().ActiveCount();
    std::optional<long> settled;
    std::size_t settledSources = 0;
    // Under the address sanitizer the memory is not measured (below), and a fifth of the games still shows
    // objects, tweens or sources piling up, in a fifth of the time.
    const int games = UNDER_ADDRESS_SANITIZER ? GAMES / 5 : GAMES;
    for (int game = 1; game <= games; ++game) {
        PlayOneGame();
        ASSERT_EQ(SceneObjectCount(), objectsBefore) << "game " << game << " left objects behind";
        ASSERT_EQ(engine::tween::TweenEngine::Shared().ActiveCount(), tweensBefore)
            << "game " << game << " left tweens running";
        if (game == SETTLED_GAME) {
            settled = ResidentBytes();
            settledSources = m_sources.size();
        }
    }
    EXPECT_EQ(m_sources.size(), settledSources) << "the sound sources grow only to the most sounds at once";
    if (UNDER_ADDRESS_SANITIZER)
        GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine, so the resident set grows by design";
    const std::optional<long> last = ResidentBytes();
    ASSERT_TRUE(settled && last) << "/proc/self/statm cannot be read";
    EXPECT_LT(*last - *settled, MIB) << "after game " << SETTLED_GAME << ": " << *settled << " bytes; after game "
                                     << GAMES << ": " << *last << " bytes";
}

} // namespace
} // namespace tapgame::test
