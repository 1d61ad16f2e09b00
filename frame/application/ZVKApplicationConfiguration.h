#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "frame/application/SceneEnvironment.h"

namespace frame {

class INavigator;

// The app's static configuration: the navigator every component reaches, the build's compilation number
// and the forced-update rule, the component that runs routines for code that is not a component, and
// the account identifiers of the environment the active scene names.
//
//   INavigator* navigator = ZVKApplicationConfiguration::Navigator();   // the one navigator, made on first use
//   ZVKApplicationConfiguration::SetNavigator(&stub);                   // tests: another one, observed
//   const std::string id = ZVKApplicationConfiguration::GetAnalyticsTrackingID();
//
// The navigator made on first use lives until the process ends; one that is set is observed, and whoever
// sets it keeps it alive while it is set. Main thread only.
class ZVKApplicationConfiguration {
public:
    ZVKApplicationConfiguration() = delete;

    // Navigation
    // The navigator that was set, else the app's own TemplateBasedNavigator, made on first use.
    [[nodiscard]] static INavigator* Navigator();
    // Null goes back to the app's own navigator.
    static void SetNavigator(INavigator* a_navigator) noexcept;

    // Scene lookups, cached while what they found lives. The camera of the scene object "Main Camera",
    // null when there is none (looked up again on the next call); the light of child 0 of
    // "LightingGeneral", null when there is none.
    [[nodiscard]] static engine::Camera* AppCamera();
    [[nodiscard]] static engine::Light* MainLight();

    // The component on which code that is not a component starts its routines; null until the
    // application controller is created, and once it is gone.
    [[nodiscard]] static engine::Component* DefaultComponentInstance() noexcept;
    static void SetDefaultComponentInstance(engine::Component* a_component) noexcept;

    // Versions. A logged player whose server reports another compilation number must update the app,
    // unless the player is one of the two reserved testers (exact, case-sensitive names, settings).
    static constexpr int COMPILATION_NUMBER = 29;
    static constexpr std::string_view TESTER_1_USERNAME{"qolvex"};
    static constexpr std::string_view TESTER_2_USERNAME{"brisk"};
    // The hosted shop's client: its storefront access token (meant to ship with the app: it opens only the
    // shop's public catalogue and checkout) and the shop's domain on the hosted service.
    static constexpr std::string_view HOSTED_SHOP_ACCESS_TOKEN{"a7c3b09e2f6d4a81c5e0b7f93d2a6c14"};
    static constexpr std::string_view HOSTED_SHOP_DOMAIN{"pimbo-merch.shop.example"};
    // The gateways' request time limit, in milliseconds.
    static constexpr int DefaultMaxResponseTimeInSeconds = 10000;

    [[nodiscard]] static constexpr int CompilationNumber() noexcept { return COMPILATION_NUMBER; }
    // Nobody is exempt when no player is logged.
    [[nodiscard]] static bool IsForceUpdateExempt(const std::optional<std::string>& a_loggedUserName) noexcept;
    [[nodiscard]] static bool MustForceUpdate(int a_serverCompilationNumber,
                                              const std::optional<std::string>& a_loggedUserName) noexcept;

    // Environment; both throw std::logic_error when no runtime is current.
    [[nodiscard]] static bool IsProductionScene();
    [[nodiscard]] static bool IsTestScene();
    [[nodiscard]] static SceneEnvironment ActiveEnvironment();

    // Push. The push service's application identifiers, settings: one for production, one for the rest.
    static constexpr std::string_view PRODUCTION_PUSH_APPLICATION_ID{"pimbo-push-production"};
    static constexpr std::string_view TESTING_PUSH_APPLICATION_ID{"pimbo-push-testing"};
    [[nodiscard]] static std::string GetPushNotificationID();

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
    inline static engine::Ref<engine::Component> s_defaultComponentInstance{};
    inline static engine::Ref<engine::Camera> s_appCamera{};
    inline static engine::Ref<engine::Light> s_mainLight{};
};

} // namespace frame
