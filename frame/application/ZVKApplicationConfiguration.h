#pragma once

#include <string>
#include <string_view>

#include "frame/application/SceneEnvironment.h"

namespace engine {
class Camera;
}

namespace frame {

class INavigator;

// The app's static configuration: the navigator every component reaches, and the analytics account of
// the environment the active scene names.
//
//   ZVKApplicationConfiguration::SetNavigator(&navigator);          // at start, before the scene loads
//   INavigator* navigator = ZVKApplicationConfiguration::Navigator();
//   const std::string id = ZVKApplicationConfiguration::GetAnalyticsTrackingID();
//
// The navigator is observed, not owned: whoever sets it keeps it alive while it is set. Main thread only.
class ZVKApplicationConfiguration {
public:
    ZVKApplicationConfiguration() = delete;

    // Navigation
    // Null until a navigator is set.
    [[nodiscard]] static INavigator* Navigator() noexcept;
    static void SetNavigator(INavigator* a_navigator) noexcept;

    // Cameras
    // The camera of the scene object named "Main Camera", which draws while the AR rig sleeps; kept once
    // found, and looked up again on every call while there is none (null then).
    [[nodiscard]] static engine::Camera* AppCamera();

    // Analytics. The tracking identifiers are account identifiers of the analytics service, kept here as
    // settings, one per environment.
    static constexpr std::string_view PRODUCTION_ANALYTICS_TRACKING_ID{"PIMBO-ANALYTICS-PRODUCTION"};
    static constexpr std::string_view TESTING_ANALYTICS_TRACKING_ID{"PIMBO-ANALYTICS-TESTING"};
    static constexpr std::string_view OTHER_ANALYTICS_TRACKING_ID{"PIMBO-ANALYTICS-DEVELOPMENT"};

    [[nodiscard]] static std::string_view AnalyticsTrackingIdOf(SceneEnvironment a_environment) noexcept;
    // The identifier of the active scene's environment; throws std::logic_error when no runtime is current.
    [[nodiscard]] static std::string GetAnalyticsTrackingID();

private:
    inline static INavigator* s_navigator{};
};

} // namespace frame
