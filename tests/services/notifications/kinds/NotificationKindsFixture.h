#pragma once
// Test helper: what every notification kind runs against, a navigator that opens nothing, a session that
// is logged in or not, a tapper gateway whose home-state calls the test answers, analytics and the log
// captured, a preference store of its own, the panels' scene with "PopUpCanvas", and screens built on
// demand as the active one. An open retry pop-up keeps its notification alive, and the notification
// leaves the navigator as it goes: the fixture destroys the pop-ups while its navigator is still there,
// as the app's scene goes before its navigator.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "frame/ui/ZVKMonoPopUpRetry.h"
#include "services/notifications/queue/ZVKINotificable.h"
#include "tests/backend/gateways/FakeTapperGateway.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/support/InstalledPreferences.h"

namespace services::test {

// A row of the opened-push tables: whether a player is logged, the event's pendingResults, and what opens
// and is sent to analytics.
struct PushCase {
    const char* m_name;
    bool m_logged;
    bool m_pendingResults;
    std::vector<std::string> m_opened;
    std::vector<std::string> m_analytics;
};
inline std::string PushCaseName(const testing::TestParamInfo<PushCase>& a_info) {
    return a_info.param.m_name;
}

class NotificationKindsFixture : public frame::test::PanelScene {
protected:
    ~NotificationKindsFixture() override {
        for (frame::ZVKMonoPopUpRetry* popUp : RetryPopUps())
            engine::Destroy(popUp->Object());
        m_runtime.Step();
    }

    // The retry pop-ups under "PopUpCanvas" that are not destroyed, oldest first.
    [[nodiscard]] std::vector<frame::ZVKMonoPopUpRetry*> RetryPopUps() const {
        std::vector<frame::ZVKMonoPopUpRetry*> popUps;
        for (std::size_t index = 0; index < m_popUpCanvas->ChildCount(); ++index) {
            engine::SceneObject& child = m_popUpCanvas->GetChild(index);
            if (child.IsDestroyed()) continue;
            if (auto* popUp = child.GetComponent<frame::ZVKMonoPopUpRetry>()) popUps.push_back(popUp);
        }
        return popUps;
    }

    void Login() { m_session.m_logged = backend::AuthenticatedPlayer(); }

    // Builds a screen object carrying T (a view) and the given extra components, and makes it the active one,
    // opened by the route its object's name stands for (RouteOf).
    template <typename T, typename... Extra> engine::SceneObject& ShowScreen(const std::string& a_name) {
        engine::SceneObject& screen = engine::CreateObject(a_name);
        T& view = screen.AddComponent<T>();
        (screen.AddComponent<Extra>(), ...);
        m_navigator.SetActiveView(&view, RouteOf(a_name));
        return screen;
    }
    // The route a screen object's name stands for: "HomeUIView(Clone)" for "Home", "Game-Classic(Clone)"
    // for "Game-Classic".
    [[nodiscard]] static std::string RouteOf(const std::string& a_name) {
        std::string route = a_name.substr(0, a_name.rfind("(Clone)"));
        if (route.ends_with("UIView")) route.resize(route.size() - std::string_view("UIView").size());
        return route;
    }
    // Opens a screen as a navigation does: the new screen is active and the screen-changed event is raised.
    template <typename T> T& ChangeScreen(const std::string& a_name) {
        engine::SceneObject& screen = engine::CreateObject(a_name);
        T& view = screen.AddComponent<T>();
        m_navigator.ChangeScreen(RouteOf(a_name), view);
        return view;
    }

    // Counts the notification's Finished() calls, as the queue hears them.
    void CountFinished(ZVKINotificable& a_notification) {
        a_notification.SetOnFinished([this](ZVKINotificable&) { ++m_finished; });
    }

    [[nodiscard]] static backend::HomeViewDTO HomeIn(backend::CurrentTapperStatus a_status) {
        return backend::HomeViewDTO(
            3, backend::PreviewTapperDTO("T-now", 0, 0, 0, 0.0f, static_cast<int>(a_status), false, 0),
            backend::NextProgrammedTapperDTO());
    }

    tests::InstalledPreferences m_preferences;
    frame::test::NavigatorStub m_navigator;
    frame::test::Record m_record;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    std::shared_ptr<backend::test::FakeTapperGateway::Calls> m_tapperCalls{
        std::make_shared<backend::test::FakeTapperGateway::Calls>()};
    backend::test::FakeTapperGateway m_tapperGateway{m_tapperCalls};
    frame::test::InstalledAnalytics m_analytics;
    engine::LogCapture m_log;
    int m_finished{};
};

} // namespace services::test
