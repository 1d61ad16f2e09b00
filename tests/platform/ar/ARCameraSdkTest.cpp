#include "platform/ar/ARCameraSdk.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

using Call = ARCameraSdk::Call;

TEST(ARCameraSdkTest, StartsTheCameraOnlyOnceTheRuntimeIsInitialisedAndRunsTheCallbacksOnEveryStart) {
    ARCameraSdk sdk;
    int started = 0;
    sdk.RegisterCameraStartedCallback([&started] { ++started; });

    const engine::LogCapture capture;
    sdk.StartCamera();
    EXPECT_FALSE(sdk.IsCameraStarted());
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, "the camera cannot start before the runtime is initialised"));

    sdk.InitializeRuntime();
    sdk.StartCamera();
    sdk.StopCamera();
    sdk.StartCamera();
    EXPECT_TRUE(sdk.IsCameraStarted());
    // The refused start ran no callback and the two later ones ran it once each; the refused start
    // is missing from the calls below, too.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(sdk.Calls(),
              (std::vector<Call>{Call::InitializeRuntime, Call::StartCamera, Call::StopCamera, Call::StartCamera}));
}

TEST(ARCameraSdkTest, ADeviceWithoutATorchStaysDark) {
    ARCameraSdk sdk;
    // A new object has a torch until SetHasTorch(false) takes it away.
    EXPECT_TRUE(sdk.SetFlashTorchMode(true));
    EXPECT_TRUE(sdk.IsTorchOn());
    EXPECT_TRUE(sdk.SetFlashTorchMode(false));

    sdk.SetHasTorch(false);
    EXPECT_FALSE(sdk.SetFlashTorchMode(true));
    EXPECT_FALSE(sdk.IsTorchOn());
    // The refused switch is recorded as well, unlike a refused camera start.
    EXPECT_EQ(sdk.Calls(), (std::vector<Call>{Call::SetTorchMode, Call::SetTorchMode, Call::SetTorchMode}));
}

TEST(ARCameraSdkTest, TheDeviceCameraReportsItsVideoAngleOnlyWhilePlaying) {
    ARCameraSdk sdk;
    sdk.SetDeviceVideoRotationAngle(270);
    // The angle set beforehand is kept but reads as 0 until the device camera plays, and again
    // after it stops.
    EXPECT_EQ(sdk.VideoRotationAngle(), 0);
    sdk.PlayDeviceCamera();
    EXPECT_EQ(sdk.VideoRotationAngle(), 270);
    sdk.StopDeviceCamera();
    EXPECT_EQ(sdk.VideoRotationAngle(), 0);
}

TEST(ARCameraSdkTest, IsReachedWhileInstalledAndForgetsItselfWhenItEnds) {
    EXPECT_THROW((void)ARCameraSdk::Current(), std::logic_error);
    {
        ARCameraSdk sdk;
        // Declared after sdk, so it is destroyed first and Current() is withdrawn while the object
        // still exists.
        const ARCameraSdk::Installation installed(sdk);
        EXPECT_EQ(&ARCameraSdk::Current(), &sdk);
        ARCameraSdk::Current().SetFocusMode(ARFocusMode::ContinuousAuto);
        EXPECT_EQ(sdk.FocusMode(), ARFocusMode::ContinuousAuto);
    }
    EXPECT_FALSE(ARCameraSdk::IsInstalled());
}

} // namespace
} // namespace platform
