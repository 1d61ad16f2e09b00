#include "frame/localization/SocialSdkExtensions.h"

#include "platform/social/SocialSdk.h"

namespace frame {

void SocialSdkExtensions::Initialize(platform::SocialSdk& a_sdk, SceneEnvironment a_environment) {
    if (a_environment != SceneEnvironment::Production) return;
    if (a_sdk.IsInitialized()) {
        a_sdk.ActivateApp();
        return;
    }
    // The SDK keeps the callback itself, so the callback never runs after the SDK is gone.
    a_sdk.Init([&a_sdk] { a_sdk.ActivateApp(); });
}

} // namespace frame
