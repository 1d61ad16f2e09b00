/*
 * Tests PhotoManager against a fake AR SDK and a fake screen recorder found on the rig that
 * ARManager builds. Photos are requested through the recorder the manager was given, while torch
 * and focus changes are read back from the SDK. The torch must be off when a PhotoManager starts,
 * when it is disposed and when it is destroyed.
 */
#include "services/media/PhotoManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Texture2D.h"
#include "platform/ar/ARCameraSdk.h"
#include "services/ar/ARManager.h"
#include "tests/services/ar/ARTestSupport.h"

namespace services {
namespace {

class PhotoManagerTest : public test::ARFixture {
protected:
    PhotoManagerTest() {
        // The rig has to be initialized before the next line can look up the recorder on it.
        m_manager.InitializeCamera(m_rigTemplate);
        m_recorder = ARManager::Rig()->Object().GetComponent<test::FakeScreenRecorder>();
    }

    ARManager m_manager;
    test::FakeScreenRecorder* m_recorder{};
};

TEST_F(PhotoManagerTest, StartsWithTheTorchOff) {
    // The torch is lit beforehand, so finding it off shows that the constructor switched it off.
    m_sdk.SetFlashTorchMode(true);
    const PhotoManager photos(m_manager.ScreenRecorder());
    EXPECT_FALSE(m_sdk.IsTorchOn());
    EXPECT_FALSE(photos.IsFlashOn());
}

TEST_F(PhotoManagerTest, TakesThePhotoThroughTheRigsRecorderWithItsOwnCameraAndHiddenObject) {
    PhotoManager photos(m_manager.ScreenRecorder());
    const std::shared_ptr<engine::Texture2D> photo = photos.TakePhoto(1080, 1920);

    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 1080);
    EXPECT_EQ(photo->Height(), 1920);
    ASSERT_EQ(m_recorder->m_photos.size(), 1u);
    // Both are null because TakePhoto names no camera or object of its own and leaves the choice
    // to the recorder.
    EXPECT_EQ(m_recorder->m_photos[0].m_camera, nullptr);
    EXPECT_EQ(m_recorder->m_photos[0].m_objectToHide, nullptr);
}

TEST_F(PhotoManagerTest, SwitchesTheTorchAndSetsContinuousAutofocus) {
    PhotoManager photos(m_manager.ScreenRecorder());
    photos.SetAutoFocus();
    EXPECT_EQ(m_sdk.FocusMode(), platform::ARFocusMode::ContinuousAuto);

    photos.SetFlashCamera(true);
    EXPECT_TRUE(m_sdk.IsTorchOn());
    EXPECT_TRUE(photos.IsFlashOn());
    photos.SetFlashCamera(false);
    EXPECT_FALSE(m_sdk.IsTorchOn());
    EXPECT_FALSE(photos.IsFlashOn());
}

TEST_F(PhotoManagerTest, DisposingOrGoingAwayLeavesTheTorchOff) {
    {
        PhotoManager photos(m_manager.ScreenRecorder());
        photos.SetFlashCamera(true);
        photos.Dispose();
        EXPECT_FALSE(m_sdk.IsTorchOn());
        EXPECT_FALSE(photos.IsFlashOn());
    }
    {
        // This block never calls Dispose, so the destructor alone has to put out the torch.
        PhotoManager photos(m_manager.ScreenRecorder());
        photos.SetFlashCamera(true);
    }
    EXPECT_FALSE(m_sdk.IsTorchOn());
}

TEST_F(PhotoManagerTest, ADeviceWithoutATorchStaysDark) {
    m_sdk.SetHasTorch(false);
    PhotoManager photos(m_manager.ScreenRecorder());
    photos.SetFlashCamera(true);
    EXPECT_FALSE(m_sdk.IsTorchOn());
}

TEST_F(PhotoManagerTest, GivesNoPhotoOnceItsRecorderIsDestroyed) {
    PhotoManager photos(m_manager.ScreenRecorder());
    // The recorder is destroyed while the PhotoManager still refers to it. TakePhoto must notice
    // this, log an error and return null, and it also returns null when built with no recorder at
    // all.
    engine::Destroy(*m_recorder);
    const engine::LogCapture capture;
    EXPECT_EQ(photos.TakePhoto(100, 100), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "there is no screen recorder"));

    PhotoManager none(nullptr);
    EXPECT_EQ(none.TakePhoto(100, 100), nullptr);
}

} // namespace
} // namespace services
