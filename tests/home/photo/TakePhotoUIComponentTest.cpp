// The camera component over its shipped template: the shutter, the torch, the gallery shortcut and back.
#include "home/photo/TakePhotoUIComponent.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "services/media/IPhotoManager.h"
#include "tests/home/photo/PhotoScene.h"

namespace home {
namespace {

using platform::nativeplugins::NativeGallery;

// A camera whose torch and captures the test reads; it outlives the component that owns it.
struct CameraState {
    bool m_torch{};
    bool m_autoFocus{};
    // A count and not a flag, since the component may dispose of its camera more than once.
    int m_disposals{};
    // Width and height of each photo asked for, in order.
    std::vector<std::pair<int, int>> m_captures{};
};

// Stands in for the device camera and writes everything it is told into the fixture's CameraState.
// The component owns this object, so a test that destroys the component can still read what
// happened from that state.
class RecordingPhotoManager final : public services::IPhotoManager {
public:
    explicit RecordingPhotoManager(CameraState& a_state) : m_state(a_state) {}
    std::shared_ptr<engine::Texture2D> TakePhoto(int a_width, int a_height) override {
        m_state.m_captures.emplace_back(a_width, a_height);
        // The picture has exactly the size asked for, which lets tests tell a camera photo from a
        // gallery one by its width.
        return std::make_shared<engine::Texture2D>(a_width, a_height);
    }
    [[nodiscard]] bool IsFlashOn() const override { return m_state.m_torch; }
    void SetFlashCamera(bool a_enable) override { m_state.m_torch = a_enable; }
    void SetAutoFocus() override { m_state.m_autoFocus = true; }
    void Dispose() override {
        // Disposal puts the torch out by itself, so a torch found off may come from here or from
        // SetFlashCamera(false).
        m_state.m_torch = false;
        ++m_state.m_disposals;
    }

private:
    CameraState& m_state;
};

class TakePhotoUIComponentTest : public test::PhotoScene {
protected:
    TakePhotoUIComponent& Open(bool a_withClose = true) {
        engine::SceneObject& object =
            engine::Instantiate(*LoadTemplate("Presentation/Components/TakePhotoComponent"), m_popUpCanvas);
        m_object = engine::Ref<engine::SceneObject>(object);
        auto& camera = *object.GetComponent<TakePhotoUIComponent>();
        camera.Init(std::make_unique<RecordingPhotoManager>(m_camera), m_owner.OnSelected(),
                    a_withClose ? m_owner.OnClose() : nullptr);
        // One frame runs before the reference is returned, so tests look at controls that have
        // been started.
        m_runtime.Step();
        return camera;
    }
    // Looks the path up from the live object, so it must not be called once the component has
    // ended.
    [[nodiscard]] engine::SceneObject& At(std::string_view a_path) { return FindIn(*m_object, a_path); }

    CameraState m_camera;
    engine::Ref<engine::SceneObject> m_object;
};

TEST_F(TakePhotoUIComponentTest, TheShutterHandsOverAScreenSizedPhotoWithTheTorchOff) {
    Open();
    EXPECT_TRUE(m_camera.m_autoFocus);
    EXPECT_TRUE(At("PrePhoto").ActiveSelf());
    // The torch is lit first, otherwise finding it off after the shutter would prove nothing.
    Click(At("MainUI/Flash/Button"));
    EXPECT_TRUE(m_camera.m_torch);

    Click(At("MainUI/Shutter"));
    ASSERT_EQ(m_owner.m_pictures.size(), 1U);
    // Comparing the whole list also shows that one tap takes one photo.
    EXPECT_EQ(m_camera.m_captures,
              (std::vector<std::pair<int, int>>{{engine::Screen::Width(), engine::Screen::Height()}}));
    EXPECT_FALSE(m_camera.m_torch) << "the torch goes off after the shutter";
    m_runtime.Step();
    EXPECT_FALSE(m_object) << "the component ends itself";
}

TEST_F(TakePhotoUIComponentTest, BackClosesWithTheTorchOff) {
    Open();
    Click(At("MainUI/Flash/Button"));
    Click(At("MainUI/Back"));
    EXPECT_FALSE(m_camera.m_torch);
    EXPECT_EQ(m_owner.m_closes, 1);
    EXPECT_TRUE(m_owner.m_pictures.empty());
}

TEST_F(TakePhotoUIComponentTest, DestroyingTheComponentTurnsTheTorchOff) {
    Open();
    Click(At("MainUI/Flash/Button"));
    // Neither Back nor the shutter is used here, so it is the component's own teardown that has to
    // put the torch out.
    engine::Destroy(*m_object);
    m_runtime.Step();
    EXPECT_FALSE(m_camera.m_torch);
    EXPECT_GE(m_camera.m_disposals, 1);
}

TEST_F(TakePhotoUIComponentTest, WithoutACloseCallbackBackIsHiddenAndTheShutterStillWorks) {
    Open(false);
    EXPECT_FALSE(At("MainUI/Back").ActiveSelf());
    Click(At("MainUI/Shutter"));
    // The missing close callback must not stop a picture from reaching the owner.
    EXPECT_EQ(m_owner.m_pictures.size(), 1U);
}

TEST_F(TakePhotoUIComponentTest, TheGalleryShortcutHandsOverItsPictureAndItsCloseBringsTheControlsBack) {
    Open();
    Click(At("MainUI/Gallery"));
    EXPECT_FALSE(At("MainUI").ActiveSelf()) << "the controls hide while the gallery is open";
    // The camera handles the gallery's close itself and shows its controls again, so the owner
    // hears nothing. The second round below opens the gallery anew from the restored controls.
    ASSERT_TRUE(NativeGallery::AnswerCancelled());
    m_runtime.Step();
    EXPECT_TRUE(At("MainUI").ActiveSelf());
    EXPECT_EQ(m_owner.m_closes, 0) << "closing the gallery does not close the camera";

    Click(At("MainUI/Gallery"));
    ASSERT_TRUE(NativeGallery::AnswerPicked(800, 600));
    ASSERT_EQ(m_owner.m_pictures.size(), 1U);
    EXPECT_EQ(m_owner.m_pictures[0]->Width(), 750) << "the gallery's size, not the screen's";
    // The picture came through the gallery alone, with no photo asked of the camera.
    EXPECT_TRUE(m_camera.m_captures.empty());
}

} // namespace
} // namespace home
