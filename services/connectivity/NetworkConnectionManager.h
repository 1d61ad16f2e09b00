#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "platform/backendsdk/ListenerList.h"
#include "services/connectivity/INetworkConnectionManager.h"

namespace engine {
class Template;
}

namespace frame {
class INavigator;
class LoadedScene;
class WaitingForConnectionUIComponent;
} // namespace frame

namespace platform::backendsdk {
class BackendSdk;
}

namespace services {

class IConnectionSession;

// Watches the device's internet reachability and the backend's availability, decides when the app has
// lost its connection and when it has it back, and drives the app-wide waiting-for-connection overlay.
//
//   NetworkConnectionManager network(backendManagerTemplate, overlayTemplate, navigator, sdk);
//   network.OnLostNetworkConnection().Add(Delegate<>::Bind<&ApplicationController::OnLost>(controller));
//   network.Check();                       // after every frame
//   network.OnFocus(session);              // on every focus change after start-up
//
// States: connected (from construction), lost-not-yet-told (the backend went away; the next Check raises
// the lost event) and lost (until the backend reports itself available again with internet, which
// raises the recovered event at once, inside the backend's callback). The overlay hides by itself once
// internet, backend and overlay have held together for 1.0 s of the game clock in consecutive checks;
// any break restarts that second. Reachability is sampled only while the active screen allows the
// overlay. Lives as long as the app; never removes its handlers, which are bound to its lifetime. Main
// thread only; identity type.
class NetworkConnectionManager final : public INetworkConnectionManager {
public:
    static constexpr double SECONDS_TO_HIDE = 1.0;

    // Instantiates the overlay (which starts hidden) and the backend-manager object as scene roots, and
    // follows the backend's availability and the navigator's screen changes. Throws std::invalid_argument
    // when the overlay template carries no WaitingForConnectionUIComponent. The SDK and the navigator
    // must outlive the manager. A null backend-manager template instantiates nothing.
    NetworkConnectionManager(const engine::Template* a_backendManagerTemplate,
                             const engine::Template& a_overlayTemplate, frame::INavigator& a_navigator,
                             platform::backendsdk::BackendSdk& a_sdk);
    ~NetworkConnectionManager() override;

    // Events, raised only to listeners present
    [[nodiscard]] ConnectionEvent OnRecoveredNetworkConnection() override { return m_onRecovered.Sink(); }
    [[nodiscard]] ConnectionEvent OnLostNetworkConnection() override { return m_onLost.Sink(); }

    // Steps
    void Check() override;
    void OnFocus(IConnectionSession& a_session) override;

    // The overlay
    [[nodiscard]] bool ActiveScreen() const;
    void LostConectionScreen() override;
    void ReconectingScreen() override;
    void HideScreen() override;

    // Connectivity
    [[nodiscard]] bool InternetWorks() const noexcept override { return m_internetWorks; }
    void SetInternetWorks(bool a_works) noexcept { m_internetWorks = a_works; }
    [[nodiscard]] bool IsFullyNetworkConnectionAvaiable() const;
    [[nodiscard]] bool IsBackendAvailable() const;
    [[nodiscard]] bool IsBackendAuthenticated() const;
    void Disconnect();

private:
    void BackendAvailableHandler(bool a_available);
    void NavigatorOnActiveSceneChanged(const frame::LoadedScene* a_previous, const frame::LoadedScene& a_current);
    [[nodiscard]] static bool SampleReachability();
    void AutoHide();
    void RaiseLost();
    [[nodiscard]] frame::WaitingForConnectionUIComponent* Overlay() const;

    frame::INavigator& Navigator;
    platform::backendsdk::BackendSdk& m_sdk;
    engine::Ref<frame::WaitingForConnectionUIComponent> m_waitingForConnection;
    engine::Event<> m_onRecovered{};
    engine::Event<> m_onLost{};
    platform::backendsdk::ListenerId m_availabilityListener{};
    bool m_lostConnectionToNotify{};
    bool m_sceneCanShowLoadingScreen{};
    bool m_isfirstTime{true};
    bool m_isConnected{true};
    // When internet, backend and overlay were first seen together in the present run of checks.
    std::optional<double> m_startTimeToHide{};
    bool m_internetWorks{};
    engine::Lifetime m_lifetime;
};

} // namespace services
