#include "frame/application/ZVKApplicationConfiguration.h"

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace frame {
namespace {

engine::Ref<engine::Camera> s_appCamera{};

} // namespace

engine::Camera* ZVKApplicationConfiguration::AppCamera() {
    if (s_appCamera == nullptr) {
        if (const engine::SceneObject* mainCamera = engine::FindObject("Main Camera", engine::IncludeInactive::Yes))
            s_appCamera = mainCamera->GetComponent<engine::Camera>();
    }
    return s_appCamera.Get();
}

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
