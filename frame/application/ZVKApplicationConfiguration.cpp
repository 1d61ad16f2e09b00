/*
 * Answers app-wide questions from static state and from the active scene's name. The environment
 * is worked out afresh on each call, so the push and analytics identifiers follow a scene change.
 * The camera and the light are instead looked up by object name and kept in references until what
 * they found is gone. The navigator and the default component are handed in from outside through
 * their setters.
 */
#include "frame/application/ZVKApplicationConfiguration.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "frame/navigation/TemplateBasedNavigator.h"

namespace frame {

INavigator* ZVKApplicationConfiguration::Navigator() {
    // A navigator that was set wins before the static below is reached, so the app's own one is
    // not even built while a test keeps its stub in place.
    if (s_navigator != nullptr) return s_navigator;
    // Made on first use and kept for the process: components and models read it at any time.
    static const std::unique_ptr<TemplateBasedNavigator> s_own = std::make_unique<TemplateBasedNavigator>();
    return s_own.get();
}

void ZVKApplicationConfiguration::SetNavigator(INavigator* a_navigator) noexcept {
    s_navigator = a_navigator;
}

std::string_view ZVKApplicationConfiguration::AnalyticsTrackingIdOf(SceneEnvironment a_environment) noexcept {
    switch (a_environment) {
    case SceneEnvironment::Production:
        return PRODUCTION_ANALYTICS_TRACKING_ID;
    case SceneEnvironment::Testing:
        return TESTING_ANALYTICS_TRACKING_ID;
    case SceneEnvironment::Other:
        break;
    }
    // Reached by Other, and by a value outside the enumerators; without a default case the
    // compiler can still warn when a new enumerator is not handled.
    return OTHER_ANALYTICS_TRACKING_ID;
}

std::string ZVKApplicationConfiguration::GetAnalyticsTrackingID() {
    return std::string(AnalyticsTrackingIdOf(ActiveEnvironment()));
}

engine::Camera* ZVKApplicationConfiguration::AppCamera() {
    // The reference reads null again once the camera is destroyed, which starts a new search; a
    // miss is not remembered, so each call searches while there is no camera.
    if (s_appCamera == nullptr)
        if (engine::SceneObject* found = engine::FindObject("Main Camera"))
            s_appCamera = found->GetComponent<engine::Camera>();
    return s_appCamera.Get();
}

engine::Light* ZVKApplicationConfiguration::MainLight() {
    // The child count is checked before GetChild(0), so a "LightingGeneral" without children gives
    // null.
    if (s_mainLight == nullptr)
        if (engine::SceneObject* found = engine::FindObject("LightingGeneral");
            found != nullptr && found->ChildCount() > 0)
            s_mainLight = found->GetChild(0).GetComponent<engine::Light>();
    return s_mainLight.Get();
}

engine::Component* ZVKApplicationConfiguration::DefaultComponentInstance() noexcept {
    return s_defaultComponentInstance.Get();
}

void ZVKApplicationConfiguration::SetDefaultComponentInstance(engine::Component* a_component) noexcept {
    s_defaultComponentInstance = a_component;
}

bool ZVKApplicationConfiguration::IsForceUpdateExempt(const std::optional<std::string>& a_loggedUserName) noexcept {
    return a_loggedUserName && (*a_loggedUserName == TESTER_1_USERNAME || *a_loggedUserName == TESTER_2_USERNAME);
}

bool ZVKApplicationConfiguration::MustForceUpdate(int a_serverCompilationNumber,
                                                  const std::optional<std::string>& a_loggedUserName) noexcept {
    // Any difference counts, not just a newer server: against 29, both 28 and 30 force the update,
    // unless the user is exempt.
    return a_serverCompilationNumber != COMPILATION_NUMBER && !IsForceUpdateExempt(a_loggedUserName);
}

SceneEnvironment ZVKApplicationConfiguration::ActiveEnvironment() {
    return SceneEnvironmentOf(engine::Runtime::Current().ActiveScene().Name());
}

bool ZVKApplicationConfiguration::IsProductionScene() {
    return ActiveEnvironment() == SceneEnvironment::Production;
}

bool ZVKApplicationConfiguration::IsTestScene() {
    // Searches the name itself instead of asking ActiveEnvironment, so a name holding both words
    // is true here and in IsProductionScene.
    return engine::Runtime::Current().ActiveScene().Name().find("Testing") != std::string::npos;
}

std::string ZVKApplicationConfiguration::GetPushNotificationID() {
    // Other shares the testing identifier here, whereas analytics gives it one of its own.
    return std::string(IsProductionScene() ? PRODUCTION_PUSH_APPLICATION_ID : TESTING_PUSH_APPLICATION_ID);
}

} // namespace frame
