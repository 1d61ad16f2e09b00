#pragma once
// Test helpers for the power-ups in a whole main game: the game's own asset query over bundles of the
// fixture's streaming-assets folder, its view open, its sounds on sources of the fixture, characters
// made by the game's hook, balls that note the hits they take, and frames of a twentieth of a second
// with the game's step after each.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "tapgame/frame/InteractuableObject.h"
#include "services/ar/ARManager.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/powerups/PowerUpManager.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {

class PowerUpGameFixture : public DefenseFixture {
protected:
    static constexpr double GAME_FRAME = 0.05;

    // A main game over these power-ups and defences, loaded and in Intro.
    std::unique_ptr<MainGameModel> LoadedGame(PowerUpGroup a_group,
                                              std::unique_ptr<IDefenseManager> a_defenses = nullptr) {
        auto game = std::make_unique<MainGameModel>(
            m_navigator, std::make_unique<services::ARManager>(), m_authentication, nullptr,
            std::make_unique<PowerUpManager>(std::move(a_group)), std::move(a_defenses), nullptr,
            std::make_unique<services::AssetBundleManager>(), nullptr);
        game->SetTransform(m_gameView.GetTransform());
        BindSounds(*game);
        MainGameModel& bound = *game;
        game->GeneratePimbo().Bind(m_view, [this, &bound] { return Character(bound); });
        for (int frame = 0; frame < 100 && game->GameState().Value() == MainGameState::Preloading; ++frame)
            m_runtime.Step(FRAME);
        EXPECT_EQ(game->GameState().Value(), MainGameState::Intro);
        return game;
    }
    // A character of the game on the sphere ahead, made without a frame of its own, as the view makes one.
    std::shared_ptr<MainGamePimboModel> Character(MainGameModel& a_game) {
        Pimbo& pimbo = NewPimbo(nullptr);
        std::shared_ptr<MainGamePimboModel> character = a_game.PimboModel(pimbo);
        pimbo.Construct(character);
        return character;
    }
    // Frames of play for a_seconds of real time, the game's step after the engine's.
    void PlayGame(MainGameModel& a_game, double a_seconds) {
        const double end = m_gameClock + a_seconds;
        while (m_gameClock < end - 1e-6) {
            m_runtime.Step(GAME_FRAME);
            m_gameClock += GAME_FRAME;
            a_game.Update();
        }
    }
    // How many objects under the game's view carry the name.
    [[nodiscard]] int UnderView(std::string_view a_name) const {
        int count = 0;
        for (std::size_t child = 0; child < m_gameView.ChildCount(); ++child)
            count += !m_gameView.GetChild(child).IsDestroyed() && m_gameView.GetChild(child).Name() == a_name ? 1 : 0;
        return count;
    }

    // A registered ball of the game that notes each hit as "NAME Regular|Slash|Explosive".
    engine::SceneObject& Ball(MainGameModel& a_game, const std::string& a_name, engine::Vector3 a_position,
                              float a_radius = 0.5f) {
        engine::SceneObject& object = ActiveScene().CreateObject(a_name);
        object.GetTransform().SetPosition(a_position);
        engine::SphereCollider& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(a_radius);
        (void)InteractuableObject::Create(
            a_game.InteractuablesList(),
            [this, a_name](DamageType a_type) {
                static constexpr const char* NAMES[] = {"Regular", "Slash", "Explosive"};
                m_hits.push_back(a_name + " " + NAMES[static_cast<int>(a_type)]);
                return true;
            },
            collider, m_balls);
        return object;
    }
    // The screen point of a world point through the rig's camera.
    [[nodiscard]] engine::Vector2 ScreenOf(MainGameModel& a_game, engine::Vector3 a_world) const {
        const engine::Vector3 screen = a_game.ARManager().GetCamera()->WorldToScreenPoint(a_world);
        return {screen.x, screen.y};
    }
    std::vector<std::string> Hits() { return std::exchange(m_hits, {}); }

    engine::SceneObject& m_gameView{ActiveScene().CreateObject("MainGameView")};
    double m_gameClock{};
    frame::ZVKCompositeDisposable m_balls;
    std::vector<std::string> m_hits;
};

} // namespace tapgame::test
