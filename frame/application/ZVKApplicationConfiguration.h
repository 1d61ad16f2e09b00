#pragma once

#include <string>
#include <string_view>

#include "frame/application/SceneEnvironment.h"

namespace frame {

class INavigator;

// The app's static configuration: the navigator every component reaches, the build's compilation number,
// the reserved tester accounts, and the analytics account of the environment the active scene names.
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

    // Analytics. The tracking identifiers are account identifiers of the analytics service, kept here as
    // settings, one per environment.
    static constexpr std::string_view PRODUCTION_ANALYTICS_TRACKING_ID{"PIMBO-ANALYTICS-PRODUCTION"};
    static constexpr std::string_view TESTING_ANALYTICS_TRACKING_ID{"PIMBO-ANALYTICS-TESTING"};
    static constexpr std::string_view OTHER_ANALYTICS_TRACKING_ID{"PIMBO-ANALYTICS-DEVELOPMENT"};

    [[nodiscard]] static std::string_view AnalyticsTrackingIdOf(SceneEnvironment a_environment) noexcept;
    // The identifier of the active scene's environment; throws std::logic_error when no runtime is current.
    [[nodiscard]] static std::string GetAnalyticsTrackingID();

    // The build. A server that reports another compilation number sends the player to the forced update.
    static constexpr int COMPILATION_NUMBER{29};
    [[nodiscard]] static constexpr int CompilationNumber() noexcept { return COMPILATION_NUMBER; }

    // Reserved tester accounts, kept as settings: a logged player with either user name (exact case) is
    // never sent to the forced update, so that a build can be tried against a newer server.
    static constexpr std::string_view TESTER_1_USERNAME{"qolvex"};
    static constexpr std::string_view TESTER_2_USERNAME{"brisk"};

private:
    inline static INavigator* s_navigator{};
};

} // namespace frame
