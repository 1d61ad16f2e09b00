/*
 * Checks the order of calls made to the social SDK when the game starts, read from the list that
 * the SDK object keeps.
 */
#include "frame/localization/SocialSdkExtensions.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/social/SocialSdk.h"

namespace frame {
namespace {

using Call = platform::SocialSdk::Call;

TEST(SocialSdkExtensionsTest, FirstCallInitialisesThenActivatesAndTheSecondActivatesAtOnce) {
    // Built this way, the SDK completes initialisation within the call, so activation is recorded
    // before Initialize returns.
    platform::SocialSdk sdk;

    SocialSdkExtensions::Initialize(sdk, SceneEnvironment::Production);
    EXPECT_EQ(sdk.Calls(), (std::vector<Call>{Call::Init, Call::ActivateApp}));

    SocialSdkExtensions::Initialize(sdk, SceneEnvironment::Production);
    EXPECT_EQ(sdk.Calls(), (std::vector<Call>{Call::Init, Call::ActivateApp, Call::ActivateApp}));
}

TEST(SocialSdkExtensionsTest, ActivationWaitsForTheInitialisationToComplete) {
    // Manual completion holds initialisation open, which shows that activation hangs on its
    // completion and not merely on the call having been made.
    platform::SocialSdk sdk(platform::SocialSdk::InitCompletion::Manual);

    SocialSdkExtensions::Initialize(sdk, SceneEnvironment::Production);
    EXPECT_EQ(sdk.Calls(), (std::vector<Call>{Call::Init}));

    sdk.CompleteInit();
    EXPECT_EQ(sdk.Calls(), (std::vector<Call>{Call::Init, Call::ActivateApp}));
}

TEST(SocialSdkExtensionsTest, DoesNothingOutsideProduction) {
    platform::SocialSdk sdk;
    SocialSdkExtensions::Initialize(sdk, SceneEnvironment::Testing);
    SocialSdkExtensions::Initialize(sdk, SceneEnvironment::Other);
    EXPECT_TRUE(sdk.Calls().empty());
    // Checked besides the call list, so that no initialised state is left behind either.
    EXPECT_FALSE(sdk.IsInitialized());
}

} // namespace
} // namespace frame
