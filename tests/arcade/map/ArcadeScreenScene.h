#pragma once
// Test helper: the arcade screens over their shipped templates in a running scene, with a navigator stub,
// analytics collected, a preference store of the test's own, a logged player "mika" and a player manager
// whose arcade answers the test gives.
//
//   ZVKArcadeMapView& map = OpenMap();
//   m_player->AnswerProfile(NEW_PLAYER);
//   Click(FindIn(map.Object(), "Levels/Level1/Button"));

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arcade/ArcadeScreens.h"
#include "arcade/map/ZVKArcadeMapModel.h"
#include "arcade/map/ZVKArcadeMapView.h"
#include "arcade/map/ZVKInfoMiniGameEndModel.h"
#include "arcade/map/ZVKInfoMiniGameEndView.h"
#include "engine/core/Objects.h"
#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "frame/FrameComponents.h"
#include "tests/arcade/map/ArcadePlayerManager.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/HomeWidgetScene.h"
#include "tests/support/InstalledPreferences.h"

namespace arcade::test {

class ArcadeScreenScene : public home::test::HomeWidgetScene {
protected:
    static constexpr const char* USER{"mika"};

    ArcadeScreenScene() {
        frame::RegisterFrameComponents();
        RegisterArcadeScreens();
        LogIn(USER);
    }

    void LogIn(const std::string& a_userName) {
        m_authentication.m_logged = engine::json::FromJson<backend::AuthenticatedPlayer>(
            engine::json::Parse(R"({"userName":")" + a_userName + R"("})"));
    }

    ZVKArcadeMapView& OpenMap() {
        auto player = std::make_unique<ArcadePlayerManager>();
        m_player = player.get();
        return OpenScreen<ZVKArcadeMapView>(
            "Presentation/Views/ArcadeMapUIView",
            std::make_unique<ZVKArcadeMapModel>(m_navigator, std::move(player), m_authentication));
    }

    ZVKInfoMiniGameEndView& OpenResult(tapgame::ZVKMiniGames a_game, int a_score) {
        auto player = std::make_unique<ArcadePlayerManager>();
        m_player = player.get();
        return OpenScreen<ZVKInfoMiniGameEndView>(
            "Presentation/Views/InfoMinigameEndUIView",
            std::make_unique<ZVKInfoMiniGameEndModel>(m_navigator, m_authentication, std::move(player), 1, a_game,
                                                      a_score));
    }

    // Leaves the screen as the navigator does, so that the next one opens on its own.
    void Leave(engine::Component& a_view) {
        engine::Destroy(a_view.Object());
        m_runtime.Step();
    }

    [[nodiscard]] std::string TextAt(engine::SceneObject& a_root, std::string_view a_path) {
        return FindIn(a_root, a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] bool IsShown(engine::SceneObject& a_root, std::string_view a_path) {
        return FindIn(a_root, a_path).ActiveInHierarchy();
    }

    tests::InstalledPreferences m_preferences;
    frame::test::NavigatorStub m_navigator;
    frame::test::InstalledAnalytics m_analytics;
    frame::test::Record m_record;
    frame::test::FakeAuthenticationManager m_authentication{m_record,
                                                            [this]() -> frame::INavigator& { return m_navigator; }};
    ArcadePlayerManager* m_player{};
};

} // namespace arcade::test
