/*
 * Takes photos with a camera that clears to a solid colour, so a single pixel tells which camera
 * rendered and with which sky. The first fixture checks the photo itself, the render buffer kept
 * between photos, the choice of camera, the object hidden during the render and the delayed
 * animation. The second adds a temporary data folder and checks how file names are numbered from
 * the files found there. The recorder keeps state between calls, such as its buffer, the last
 * object to hide and the next number, so the order of calls within a test matters.
 */
#include "frame/photo/ScreenRecorder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "frame/utils/InvalidOperationError.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

using engine::Color32;
using Strings = std::vector<std::string>;

// A recorder on a rig whose camera below it clears to a solid colour, which is what a photo shows.
class ScreenRecorderTest : public engine::test::RuntimeFixture {
protected:
    ScreenRecorderTest() {
        m_camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        SetSky({10, 20, 30, 255});
    }

    void SetSky(Color32 a_color) { m_camera.SetBackgroundColor(a_color.ToColor()); }
    // The first pixel is enough, because a camera that draws nothing but its clear colour fills
    // the whole photo with it.
    [[nodiscard]] static Color32 Corner(const engine::Texture2D& a_photo) { return a_photo.GetPixels32().front(); }

    engine::SceneObject& m_rig{ActiveScene().CreateObject("ARCameraRig")};
    ScreenRecorder& m_recorder{m_rig.AddComponent<ScreenRecorder>()};
    // The camera sits on a child and not on the recorder's own object, so a photo without a given
    // camera works only if the recorder searches below itself.
    engine::Camera& m_camera{m_rig.CreateChild("ARCamera").AddComponent<engine::Camera>()};
};

TEST_F(ScreenRecorderTest, APhotoShowsWhatTheDefaultCameraBelowTheRecorderRendered) {
    // The first null asks for the default camera, the second means that no object has to be
    // hidden.
    const auto photo = m_recorder.TakePhoto(8, 4, nullptr, nullptr);

    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 8);
    EXPECT_EQ(photo->Height(), 4);
    EXPECT_EQ(photo->Format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(Corner(*photo), (Color32{10, 20, 30, 255}));
    // Neither the camera nor the global active texture may still point at the recorder's buffer,
    // or later rendering would go into it instead of the screen.
    EXPECT_EQ(m_camera.TargetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
}

TEST_F(ScreenRecorderTest, TheRigFindsItAsTheScreenRecorderOfThePhotoService) {
    // The lookup goes by the interface type, so it succeeds only while ScreenRecorder derives from
    // it.
    services::IScreenRecorder* recorder = m_rig.GetComponent<services::IScreenRecorder>();
    ASSERT_EQ(recorder, &m_recorder);

    const auto photo = recorder->TakePhoto(2, 2, nullptr, nullptr);

    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(Corner(*photo), (Color32{10, 20, 30, 255}));
}

TEST_F(ScreenRecorderTest, EveryPhotoIsANewTextureSoAnEarlierOneIsNotOverwritten) {
    const auto first = m_recorder.TakePhoto(75, 133, nullptr, nullptr);
    // Remembers the buffer's address, to compare it after the second photo of the same size.
    const engine::RenderTexture* buffer = m_recorder.KeptRenderTexture();
    // A new sky makes the two photos differ, so an overwritten first photo would show 200, 0, 0
    // instead of 10, 20, 30.
    SetSky({200, 0, 0, 255});

    const auto second = m_recorder.TakePhoto(75, 133, nullptr, nullptr);

    EXPECT_NE(first, second);
    EXPECT_EQ(Corner(*first), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(Corner(*second), (Color32{200, 0, 0, 255}));
    EXPECT_EQ(m_recorder.KeptRenderTexture(), buffer) << "the same size reuses the kept buffer";
}

TEST_F(ScreenRecorderTest, ALaterPhotoOfAnotherSizeGetsABufferOfThatSize) {
    const auto small = m_recorder.TakePhoto(100, 100, nullptr, nullptr);
    SetSky({0, 90, 0, 255});

    const auto large = m_recorder.TakePhoto(200, 120, nullptr, nullptr);

    EXPECT_EQ(large->Width(), 200);
    EXPECT_EQ(large->Height(), 120);
    // The far corner too shows the new render, not pixels the old buffer never had.
    EXPECT_EQ(large->GetPixels32().back(), (Color32{0, 90, 0, 255}));
    // The kept buffer now has the new size, 200 wide instead of 100, while the small photo keeps
    // its own size and pixels.
    ASSERT_NE(m_recorder.KeptRenderTexture(), nullptr);
    EXPECT_EQ(m_recorder.KeptRenderTexture()->Width(), 200);
    EXPECT_EQ(small->Width(), 100);
    EXPECT_EQ(Corner(*small), (Color32{10, 20, 30, 255}));
}

TEST_F(ScreenRecorderTest, WithoutOptimizingEachPhotoIsNewAndNoBufferIsKept) {
    // Set before the first photo, so no buffer has been kept yet when the null check below runs.
    m_recorder.optimizeForManyScreenshots = false;

    const auto first = m_recorder.TakePhoto(4, 4, nullptr, nullptr);
    const auto second = m_recorder.TakePhoto(4, 4, nullptr, nullptr);

    // Both photos are still held here, so two different addresses really mean two textures and not
    // one address used again.
    EXPECT_NE(first, second);
    EXPECT_EQ(m_recorder.KeptRenderTexture(), nullptr);
}

TEST_F(ScreenRecorderTest, AGivenCameraIsUsedInsteadOfTheDefault) {
    // This camera is on an object of its own, outside the rig, and clears to 1, 2, 3, so the pixel
    // shows that it was used and not the rig's camera with 10, 20, 30.
    engine::Camera& canvasCamera = ActiveScene().CreateObject("CanvasCamera").AddComponent<engine::Camera>();
    canvasCamera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    canvasCamera.SetBackgroundColor(Color32{1, 2, 3, 255}.ToColor());

    const auto photo = m_recorder.TakePhoto(2, 2, &canvasCamera, nullptr);

    EXPECT_EQ(Corner(*photo), (Color32{1, 2, 3, 255}));
}

TEST_F(ScreenRecorderTest, WithNoCameraAnywhereTheCaptureIsRefused) {
    // The scene does hold the rig's camera, but it is not below this object. The default is
    // therefore not just any camera in the scene, and the capture throws.
    ScreenRecorder& bare = ActiveScene().CreateObject("Gallery").AddComponent<ScreenRecorder>();

    EXPECT_THROW(static_cast<void>(bare.TakePhoto(2, 2, nullptr, nullptr)), InvalidOperationError);
}

TEST_F(ScreenRecorderTest, TheObjectToHideIsHiddenDuringTheRenderAndBackActiveAfterwards) {
    engine::SceneObject& hud = ActiveScene().CreateObject("Hud");
    AddRecorder(hud);
    // Takes out what adding the component recorded, so the next Take returns only what the photo
    // caused.
    static_cast<void>(m_record.Take());

    static_cast<void>(m_recorder.TakePhoto(2, 2, nullptr, &hud));

    // The object ends as active as it began, so only this pair of events proves that it was
    // switched off in between.
    EXPECT_EQ(m_record.Take(), (Strings{"Hud.OnDisable", "Hud.OnEnable"}));
    EXPECT_TRUE(hud.ActiveSelf());
}

TEST_F(ScreenRecorderTest, AnObjectThatWasAlreadyHiddenStaysHidden) {
    engine::SceneObject& hud = ActiveScene().CreateObject("Hud");
    hud.SetActive(false);

    static_cast<void>(m_recorder.TakePhoto(2, 2, nullptr, &hud));

    // The recorder must bring back the earlier state and not simply activate the object: one that
    // was inactive before the photo stays inactive.
    EXPECT_FALSE(hud.ActiveSelf());
}

TEST_F(ScreenRecorderTest, TheLastObjectGivenIsHiddenAgainByALaterPhotoWithoutOne) {
    engine::SceneObject& hud = ActiveScene().CreateObject("Hud");
    static_cast<void>(m_recorder.TakePhoto(2, 2, nullptr, &hud));
    // The recording component is added only after the first photo, so the events checked below can
    // come only from the second one, which names no object.
    AddRecorder(hud);
    static_cast<void>(m_record.Take());

    static_cast<void>(m_recorder.TakePhoto(2, 2, nullptr, nullptr));

    EXPECT_EQ(m_record.Take(), (Strings{"Hud.OnDisable", "Hud.OnEnable"}));
}

TEST_F(ScreenRecorderTest, HalfASecondAfterBeingEnabledItPlaysTheAnimationOfItsObject) {
    engine::SceneObject& flash = ActiveScene().CreateObject("Flash");
    // The object stays inactive while it is put together, so the half second starts at the
    // SetActive call below and not when the recorder is added.
    flash.SetActive(false);
    auto& animation = flash.AddComponent<engine::Animation>();
    // With automatic play off, activating the object does not start the clip by itself, so playing
    // must come from the recorder.
    animation.SetPlayAutomatically(false);
    animation.AddClip(std::make_shared<const engine::AnimationClip>(
        engine::AnimationClip{"Shutter", 1.0f, engine::AnimationWrapMode::Loop, {}}));
    flash.AddComponent<ScreenRecorder>();
    // Steps of 0.1 keep both checks clear of the limit: 0.4 seconds is still before the half
    // second, and 0.4 + 0.2 = 0.6 is past it.
    m_runtime.SetFrameDelta(0.1);

    flash.SetActive(true);
    m_runtime.AdvanceSeconds(0.4);
    EXPECT_FALSE(animation.IsPlaying());
    m_runtime.AdvanceSeconds(0.2);
    EXPECT_TRUE(animation.IsPlaying());
}

class ScreenRecorderFileNameTest : public ScreenRecorderTest {
protected:
    // An output stream creates no folders, so m_screenshots must exist before this is called. The
    // text matters too: a later test reads back its first letter, 'p', to see that the file is
    // untouched.
    void Touch(const std::string& a_name) const { std::ofstream(m_screenshots / a_name) << "photo"; }

    tests::TemporaryFolder m_data;
    // Built from m_data, which therefore has to be declared first.
    std::filesystem::path m_screenshots{m_data.Path() / "screenshots"};
};

TEST_F(ScreenRecorderFileNameTest, NumbersCountOnFromTheMatchingFilesAlreadyThere) {
    std::filesystem::create_directories(m_screenshots);
    Touch("screen_750x1334_0.ppm");
    Touch("screen_750x1334_1.ppm");
    // This file and the next must not count: one has another size, the other another extension.
    // That leaves numbers 0 and 1, so the first free number is 2.
    Touch("screen_100x100_0.ppm");
    Touch("screen_750x1334_0.png");
    m_recorder.SetApplicationDataFolder(m_data.Path());

    EXPECT_EQ(m_recorder.UniqueFilename(750, 1334), m_screenshots / "screen_750x1334_2.ppm");
    // No file was written for number 2, yet the next name has 3, so the recorder counts on by
    // itself after the first look at the folder.
    EXPECT_EQ(m_recorder.UniqueFilename(750, 1334), m_screenshots / "screen_750x1334_3.ppm");
}

TEST_F(ScreenRecorderFileNameTest, AGapInTheNumberingNeverGivesTheNameOfAnExistingFile) {
    std::filesystem::create_directories(m_screenshots);
    Touch("screen_750x1334_0.ppm");
    // With 0 and 2 present there are two matching files, and a plain count would give 2, the name
    // of an existing photo. The expected first name is 3, one past the highest number, and the gap
    // at 1 is not filled.
    Touch("screen_750x1334_2.ppm");
    m_recorder.SetApplicationDataFolder(m_data.Path());

    const std::filesystem::path first = m_recorder.UniqueFilename(750, 1334);
    const std::filesystem::path second = m_recorder.UniqueFilename(750, 1334);

    EXPECT_EQ(first, m_screenshots / "screen_750x1334_3.ppm");
    EXPECT_EQ(second, m_screenshots / "screen_750x1334_4.ppm");
    EXPECT_EQ(std::ifstream(m_screenshots / "screen_750x1334_2.ppm").get(), 'p') << "the existing photo is kept";
}

TEST_F(ScreenRecorderFileNameTest, TheFolderIsMadeAndTheFormatGivesTheExtension) {
    m_recorder.format = ScreenRecorder::Format::JPG;
    m_recorder.SetApplicationDataFolder(m_data.Path());

    EXPECT_EQ(m_recorder.UniqueFilename(10, 20), m_screenshots / "screen_10x20_0.jpg");
    // Nothing in this test makes the folder, so asking for a name must have created it.
    EXPECT_TRUE(std::filesystem::is_directory(m_screenshots));
}

TEST_F(ScreenRecorderFileNameTest, WithoutAnyFolderTheNameIsRefused) {
    // SetApplicationDataFolder is not called and no other folder is given, so there is nowhere to
    // put the file and the call throws.
    EXPECT_THROW(static_cast<void>(m_recorder.UniqueFilename(10, 20)), InvalidOperationError);
}

} // namespace
} // namespace frame
