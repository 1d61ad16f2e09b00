#pragma once

#include "frame/application/SceneEnvironment.h"

namespace platform {
class SocialSdk;
}

namespace frame {

// Reports the app's activation to the social network, in production only.
//
//   SocialSdkExtensions::Initialize(socialSdk, SceneEnvironmentOf(activeSceneName));
class SocialSdkExtensions {
public:
    SocialSdkExtensions() = delete;

    // Outside production nothing happens. An initialised SDK gets the activation at once; otherwise the
    // SDK is initialised with the activation as the callback that runs when initialisation completes.
    static void Initialize(platform::SocialSdk& a_sdk, SceneEnvironment a_environment);
};

} // namespace frame
