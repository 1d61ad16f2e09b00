/*
 * Checks the start-up rules of SocialSdk: one Init, its callback once initialisation has
 * completed, and app activation after that. Manual completion lets a test stop between Init and
 * CompleteInit. Calls lists the accepted calls, and ignored ones show up as warnings in the log
 * capture.
 */
#include "platform/social/SocialSdk.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

using Call = SocialSdk::Call;

TEST(SocialSdkTest, InitRunsItsCallbackOnceInitialised) {
    SocialSdk sdk;
    bool initialisedInCallback = false;
    // Without Manual, Init completes within the call, and the initialised flag is already set when
    // the callback runs.
    sdk.Init([&] { initialisedInCallback = sdk.IsInitialized(); });
    EXPECT_TRUE(initialisedInCallback);
}

TEST(SocialSdkTest, SecondInitIsIgnoredWithAWarning) {
    SocialSdk sdk(SocialSdk::InitCompletion::Manual);
    engine::LogCapture capture;
    int first = 0;
    int second = 0;

    sdk.Init([&] { ++first; });
    sdk.Init([&] { ++second; });
    sdk.CompleteInit();
    sdk.CompleteInit();
    sdk.Init([&] { ++second; });

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(sdk.Calls(), (std::vector<Call>{Call::Init}));
    // The two entries come from the second and third Init, one before and one after completion.
    // The repeated CompleteInit logs nothing and does not run the callback again.
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Init called again"));
}

TEST(SocialSdkTest, ActivationBeforeInitialisationIsIgnoredWithAWarning) {
    SocialSdk sdk(SocialSdk::InitCompletion::Manual);
    engine::LogCapture capture;

    sdk.ActivateApp();
    sdk.Init({});
    sdk.ActivateApp();

    EXPECT_EQ(sdk.Calls(), (std::vector<Call>{Call::Init}));
    // Both activations are refused: the first comes before Init, the second while Init still waits
    // for CompleteInit.
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "ActivateApp before initialisation"));
}

} // namespace
} // namespace platform
