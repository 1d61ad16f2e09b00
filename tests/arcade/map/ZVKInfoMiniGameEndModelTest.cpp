// The arcade result screen's model: the report it sends and the ways on.
#include "arcade/map/ZVKInfoMiniGameEndModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/arcade/map/ArcadeScreenScene.h"

namespace arcade {
namespace {

using tapgame::ZVKMiniGames;

// Builds the result model for a game and a score in world 1, then checks the report it sends, the
// answer it publishes and the screens it opens. The model owns the player manager, so m_player is
// valid only after Model has been called and while the returned model lives.
class ZVKInfoMiniGameEndModelTest : public test::ArcadeScreenScene {
protected:
    std::unique_ptr<ZVKInfoMiniGameEndModel> Model(ZVKMiniGames a_game, int a_score) {
        auto player = std::make_unique<test::ArcadePlayerManager>();
        m_player = player.get();
        return std::make_unique<ZVKInfoMiniGameEndModel>(m_navigator, m_authentication, std::move(player), 1, a_game,
                                                         a_score);
    }
};

TEST_F(ZVKInfoMiniGameEndModelTest, ReportsTheWorldTheGameAsItsLevelAndTheScore) {
    const auto model = Model(ZVKMiniGames::Shooter, 480);
    model->GetMyEndGameArcadeProfile();
    // The level in the report is the number of the game, 5 for Shooter.
    EXPECT_EQ(m_player->Reports(), (std::vector<test::ArcadePlayerManager::Report>{{1, 5, 480}}));
    m_player->AnswerReport(R"({"dudid": 40, "maxScore": 480, "medalType": 3})");
    EXPECT_EQ(model->ArcadeLevelCompletedDTO().Value().Dudid(), 40);
    EXPECT_EQ(model->ArcadeLevelCompletedDTO().Value().MedalType(), backend::MedalType::Gold);
}

TEST_F(ZVKInfoMiniGameEndModelTest, TheWaysOutLeadToTheMapAndHome) {
    const auto model = Model(ZVKMiniGames::Classic, 10);
    model->GoArcadeMap();
    model->GoHome();
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"ArcadeMap", "Home"}));
    // Only the last navigation is kept, which is the one to Home. It names no origin, whereas the
    // map's ReturnHome passes Arcade.
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Undefined);
}

} // namespace
} // namespace arcade
