#include "frame/application/ZVKApplicationConfiguration.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace frame {

INavigator* ZVKApplicationConfiguration::Navigator() noexcept {
    return s_navigator;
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
    return OTHER_ANALYTICS_TRACKING_ID;
}

std::string ZVKApplicationConfiguration::GetAnalyticsTrackingID() {
    const std::string& sceneName = engine::Runtime::Current().ActiveScene().Name();
    return std::string(AnalyticsTrackingIdOf(SceneEnvironmentOf(sceneName)));
}

} // namespace frame
