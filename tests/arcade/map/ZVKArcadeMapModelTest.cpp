// The arcade map's model: the progress request, the start of each game and the seen flags.
#include "arcade/map/ZVKArcadeMapModel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/arcade/map/ArcadeScreenScene.h"

namespace arcade {
namespace {

using tapgame::ZVKMiniGames;

// Drives the map's model without a view: the fixture builds it over the navigator stub, the logged
// player and a player manager that answers on demand. Tests call the model, let the manager answer
// where a request was made, and read what was opened, sent, published or stored. The parameterised
// start test inherits the fixture, so each row has a new model and empty records.
class ZVKArcadeMapModelTest : public test::ArcadeScreenScene {
protected:
    ZVKArcadeMapModelTest() {
        auto player = std::make_unique<test::ArcadePlayerManager>();
        // The pointer is taken before the move, because the model then owns the manager; it is
        // valid only while m_model lives.
        m_player = player.get();
        m_model = std::make_unique<ZVKArcadeMapModel>(m_navigator, std::move(player), m_authentication);
    }

    // As a member of the derived fixture it is destroyed before the navigator and the
    // authentication it was built with.
    std::unique_ptr<ZVKArcadeMapModel> m_model;
};

struct StartCase {
    const char* m_name;
    ZVKMiniGames m_game;
    const char* m_route;
    const char* m_action;
};

// The scene already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class ArcadeStartTest : public ZVKArcadeMapModelTest, public testing::WithParamInterface<StartCase> {};

TEST_P(ArcadeStartTest, SendsTheGamesEventThenOpensIt) {
    const StartCase& row = GetParam();
    m_model->StartGame(row.m_game);
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Arcade", row.m_action)});
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{row.m_route});
}

// Booster opens MinigameMachinegun, so a route cannot be built from the name of the game.
INSTANTIATE_TEST_SUITE_P(
    Table, ArcadeStartTest,
    testing::Values(StartCase{"Classic", ZVKMiniGames::Classic, "Classic", "BotonJugarJuego1"},
                    StartCase{"Protector", ZVKMiniGames::Protector, "MinigameProtector", "BotonJugarJuego2"},
                    StartCase{"Recycle", ZVKMiniGames::Recycle, "MinigameRecycle", "BotonJugarJuego3"},
                    StartCase{"Booster", ZVKMiniGames::Booster, "MinigameMachinegun", "BotonJugarJuego4"},
                    StartCase{"Shooter", ZVKMiniGames::Shooter, "MinigameShooter", "BotonJugarJuego5"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKArcadeMapModelTest, TheChestsEmptyGameStartsNothingAndOtherNumbersThrowNamingTheArgument) {
    m_model->StartGame(ZVKMiniGames::Empty);
    // Unlike Empty, which returns quietly, these must throw before anything is opened or sent. The
    // cast is needed to pass a number as an enum class value.
    for (const ZVKMiniGames game : {ZVKMiniGames::Main, ZVKMiniGames::Tutorial, static_cast<ZVKMiniGames>(6)}) {
        try {
            m_model->StartGame(game);
            ADD_FAILURE() << "game " << static_cast<int>(game) << " started";
        } catch (const std::out_of_range& a_error) {
            EXPECT_NE(std::string(a_error.what()).find("a_value"), std::string::npos) << a_error.what();
        }
    }
    EXPECT_TRUE(m_navigator.Opened().empty());
    EXPECT_TRUE(m_analytics.Lines().empty());
}

TEST_F(ZVKArcadeMapModelTest, PublishesTheProgressAndOnlyLogsAFailure) {
    int published = 0;
    // The listener is bound to this object, so it is declared before the subscription and outlives
    // it.
    struct Counter {
        int* m_count;
        void Published(const backend::MyArcadeProfileDTO&) { ++*m_count; }
    } counter{&published};
    const auto subscription = m_model->ArcadeProfileDTO().Subscribe(
        frame::Listener<backend::MyArcadeProfileDTO>::Bind<&Counter::Published>(counter));
    m_model->GetMyArcadeProfile();
    m_player->AnswerProfile(R"({"worlds":[{"world":1,"levelUnlocked":3}]})");
    EXPECT_EQ(published, 1);
    EXPECT_EQ(m_model->ArcadeProfileDTO().Value().Worlds().at(0).LevelUnlocked(), 3);

    // The second request goes through the same subscription, so a count still at 1 shows that a
    // failure publishes nothing.
    m_model->GetMyArcadeProfile();
    engine::LogCapture expectedErrors;
    m_player->FailProfile("no arcade today");
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "no arcade today"));
    EXPECT_EQ(published, 1);
}

TEST_F(ZVKArcadeMapModelTest, SeenFlagsNameTheWorldTheLevelAndTheUser) {
    EXPECT_FALSE(m_model->LevelUnlockedHasBeenWatched(1, 2));
    m_model->SetLevelUnlockedAsWatched(1, 2);
    m_model->SetChestUnlockedAsWatched(1);
    m_model->SetArcadeAsWatched();
    EXPECT_TRUE(engine::Preferences::HasKey("World_1_Level_2_mika"));
    EXPECT_TRUE(engine::Preferences::HasKey("WorldChest_1_mika"));
    EXPECT_TRUE(engine::Preferences::HasKey("InfoArcadeWatched"));
    EXPECT_TRUE(m_model->LevelUnlockedHasBeenWatched(1, 2));
    // The model is not rebuilt, so it has to read the user name at each call. The level and chest
    // keys end in that name and are unseen for noa, while the info key has no name and stays seen.
    LogIn("noa");
    EXPECT_FALSE(m_model->LevelUnlockedHasBeenWatched(1, 2));
    EXPECT_FALSE(m_model->ChestUnlockedHasBeenWatched(1));
    EXPECT_TRUE(m_model->InfoArcadeHasBeenWatched());
}

TEST_F(ZVKArcadeMapModelTest, HomeIsReachedAsFromTheArcade) {
    m_model->ReturnHome();
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Arcade);
}

} // namespace
} // namespace arcade
