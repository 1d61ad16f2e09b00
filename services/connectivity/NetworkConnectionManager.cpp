/*
 * Turns two signals, the sampled internet reachability and the SDK's availability reports, into
 * lost and recovered events and into the state of the overlay. A loss is only noted in the SDK's
 * callback and raised by the next Check, while a recovery is raised straight from the callback.
 * Check also samples reachability and runs the timer that hides the overlay, so it has to run
 * steadily. The navigator's screen changes decide whether sampling and the lost screen are
 * allowed.
 */
#include "services/connectivity/NetworkConnectionManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/LoadedScene.h"
#include "frame/ui/WaitingForConnectionUIComponent.h"
#include "platform/backendsdk/BackendConnectionKeeper.h"
#include "platform/backendsdk/BackendSdk.h"
#include "services/connectivity/IConnectionSession.h"

namespace services {
namespace {

using ScreenChangedHandler = engine::Delegate<const frame::LoadedScene*, const frame::LoadedScene&>;

} // namespace

NetworkConnectionManager::NetworkConnectionManager(const engine::Template* a_backendManagerTemplate,
                                                   const engine::Template& a_overlayTemplate,
                                                   frame::INavigator& a_navigator,
                                                   platform::backendsdk::BackendSdk& a_sdk)
    : Navigator(a_navigator), m_sdk(a_sdk) {
    engine::SceneObject& overlayObject = engine::Instantiate(a_overlayTemplate);
    auto* overlay = overlayObject.GetComponent<frame::WaitingForConnectionUIComponent>();
    // This test comes before any handler is registered, and the new object is destroyed by hand,
    // because the destructor does not run when a constructor throws.
    if (overlay == nullptr) {
        engine::Destroy(overlayObject);
        throw std::invalid_argument("NetworkConnectionManager: the overlay template " + a_overlayTemplate.Path() +
                                    " carries no WaitingForConnectionUIComponent");
    }
    m_waitingForConnection = *overlay;
    if (a_backendManagerTemplate != nullptr) {
        engine::SceneObject& backendManager = engine::Instantiate(*a_backendManagerTemplate);
        if (auto* keeper = backendManager.GetComponentInChildren<platform::backendsdk::BackendConnectionKeeper>())
            keeper->Keep(m_sdk);
    }

    m_availabilityListener = m_sdk.AddAvailabilityListener(
        engine::BindToLifetime(m_lifetime, [this](bool a_available) { BackendAvailableHandler(a_available); }));
    Navigator.OnActiveScenceChanged().Add(
        ScreenChangedHandler::Bind<&NetworkConnectionManager::NavigatorOnActiveSceneChanged>(*this));

    m_isfirstTime = true;
    m_internetWorks = SampleReachability();
}

NetworkConnectionManager::~NetworkConnectionManager() {
    // The app keeps its manager for its whole run; a shorter-lived one must not leave handlers behind.
    m_sdk.RemoveAvailabilityListener(m_availabilityListener);
    // No handle was kept for this handler, so the delegate is rebuilt from the same method and
    // object that the constructor added.
    Navigator.OnActiveScenceChanged().Remove(
        ScreenChangedHandler::Bind<&NetworkConnectionManager::NavigatorOnActiveSceneChanged>(*this));
}

void NetworkConnectionManager::Check() {
    // The first call samples again, since reachability may have changed since construction, and
    // raises a loss directly without the pending flag. With internet but no backend it raises
    // nothing and m_isConnected stays true. It returns early, so the overlay timer starts with the
    // second call at the soonest.
    if (m_isfirstTime) {
        m_isfirstTime = false;
        m_internetWorks = SampleReachability();
        if (!m_internetWorks) {
            m_isConnected = false;
            RaiseLost();
        } else if (m_sdk.IsAvailable()) {
            m_isConnected = true;
        }
        return;
    }

    if (m_sceneCanShowLoadingScreen) {
        const bool reachable = SampleReachability();
        if (reachable && !m_internetWorks) {
            m_internetWorks = true;
        } else if (!reachable && m_internetWorks) {
            // Cleared before Disconnect, so that the availability handler accepts the loss even if
            // the SDK still calls itself available while it reports.
            m_internetWorks = false;
            // The SDK's unavailable report then becomes a pending loss in the availability handler.
            if (m_sdk.IsAvailable()) m_sdk.Disconnect();
        }
    }

    if (m_lostConnectionToNotify) {
        // Cleared before raising; clearing it afterwards would wipe out a new loss noted while the
        // listeners run.
        m_lostConnectionToNotify = false;
        RaiseLost();
    }

    AutoHide();
}

// Example: all three conditions first hold at 10.0, so the start is 10.0; at 10.5 only 0.5 s have
// passed and the overlay stays; at 11.0 it hides. If a check at 10.5 finds one missing, the start
// is dropped and the next good check begins a new second.
void NetworkConnectionManager::AutoHide() {
    if (!(m_internetWorks && m_sdk.IsAvailable() && ActiveScreen())) {
        m_startTimeToHide.reset();
        return;
    }
    const double now = engine::Time::TimeAsDouble();
    if (!m_startTimeToHide) m_startTimeToHide = now;
    if (now - *m_startTimeToHide < SECONDS_TO_HIDE) return;
    engine::Log::Message(
        "NetworkConnectionManager: internet and backend are back, hiding the waiting-for-connection screen");
    HideScreen();
    m_startTimeToHide.reset();
}

// Tests run from the widest cause to the narrowest: internet, backend, then the app's number,
// which is asked for only with a stored player and an authenticated SDK. Internet is the last
// value held, not a fresh sample. A failed request is only logged.
void NetworkConnectionManager::OnFocus(IConnectionSession& a_session) {
    if (!m_internetWorks) {
        LostConectionScreen();
        return;
    }
    if (!m_sdk.IsAvailable()) {
        ReconectingScreen();
        return;
    }
    if (!a_session.HasLoggedPlayer() || !m_sdk.IsAuthenticated()) return;
    // The session outlives the manager: both live as long as the app.
    a_session.GetCompilationNumber([&a_session](int a_number) { (void)a_session.CheckIfForceUpdateApp(a_number); },
                                   [](const std::string& a_error) { engine::Log::Error(a_error); });
}

bool NetworkConnectionManager::ActiveScreen() const {
    const frame::WaitingForConnectionUIComponent* overlay = Overlay();
    return overlay != nullptr && overlay->Active();
}

void NetworkConnectionManager::LostConectionScreen() {
    if (!m_sceneCanShowLoadingScreen) return;
    if (frame::WaitingForConnectionUIComponent* overlay = Overlay()) overlay->LostConnection();
}

void NetworkConnectionManager::ReconectingScreen() {
    if (frame::WaitingForConnectionUIComponent* overlay = Overlay()) overlay->Reconnecting();
}

void NetworkConnectionManager::HideScreen() {
    if (frame::WaitingForConnectionUIComponent* overlay = Overlay()) overlay->Hide();
}

bool NetworkConnectionManager::IsFullyNetworkConnectionAvaiable() const {
    return m_internetWorks && m_sdk.IsAvailable();
}

bool NetworkConnectionManager::IsBackendAvailable() const {
    return m_sdk.IsAvailable();
}

bool NetworkConnectionManager::IsBackendAuthenticated() const {
    return m_sdk.IsAuthenticated();
}

void NetworkConnectionManager::Disconnect() {
    if (m_sdk.IsAvailable()) m_sdk.Disconnect();
}

void NetworkConnectionManager::BackendAvailableHandler(bool a_available) {
    if (!a_available) {
        // Repeated reports of one loss stop at m_isConnected, and a report that the current state
        // contradicts, with internet and SDK both up, is ignored.
        if (!m_isConnected || (m_internetWorks && m_sdk.IsAvailable())) return;
        m_lostConnectionToNotify = true;
        m_isConnected = false;
        return;
    }
    if (m_isConnected || !m_internetWorks || !m_sdk.IsAvailable()) return;
    // Drops a loss that no Check has told yet, so the lost event cannot follow the recovered one.
    m_lostConnectionToNotify = false;
    m_isConnected = true;
    if (m_onRecovered.Count() > 0) m_onRecovered.Raise();
}

void NetworkConnectionManager::NavigatorOnActiveSceneChanged(const frame::LoadedScene*,
                                                             const frame::LoadedScene& a_current) {
    const frame::ZVKViewBase<>* view = a_current.View();
    // A screen without a view counts as not allowing the overlay. While this is false, Check
    // leaves m_internetWorks at its last value.
    m_sceneCanShowLoadingScreen = view != nullptr && view->ShowLostConection();
}

bool NetworkConnectionManager::SampleReachability() {
    return engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void NetworkConnectionManager::RaiseLost() {
    if (m_onLost.Count() > 0) m_onLost.Raise();
}

frame::WaitingForConnectionUIComponent* NetworkConnectionManager::Overlay() const {
    return m_waitingForConnection.Get();
}

} // namespace services
