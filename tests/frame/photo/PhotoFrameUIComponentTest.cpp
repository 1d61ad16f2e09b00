/*
 * Presses the photo frame's buttons and checks what the listeners hear and whether the frame's
 * object is active at that moment. The fixture places a frame with two flash images under a canvas
 * and runs Init; a test that wants to hear events calls Listen before pressing anything.
 * PhotoScreen journals events as strings, so one comparison covers both their order and the
 * frame's state when they came.
 */
#include "frame/photo/PhotoFrameUIComponent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

using Strings = std::vector<std::string>;

// What the camera screen hears of the frame.
class PhotoScreen {
public:
    void Take() { m_heard.push_back(Seen("take")); }
    void Cancel() { m_heard.push_back(Seen("cancel")); }
    void Switch() { m_heard.push_back("switch"); }
    void Flash(bool a_on) { m_heard.push_back(a_on ? "flash on" : "flash off"); }

    // The frame's state when an event came, for the ones that show or hide it.
    [[nodiscard]] std::string Seen(const std::string& a_event) const {
        // With m_frame still null an event reads as "(hidden)", so Listen sets the pointer before
        // it registers any handler.
        return a_event + (m_frame != nullptr && m_frame->ActiveSelf() ? " (shown)" : " (hidden)");
    }

    Strings m_heard;
    const engine::SceneObject* m_frame{};
};

class PhotoFrameUIComponentTest : public engine::test::RuntimeFixture {
protected:
    // The body runs after the members below are built, so the objects and the component already
    // exist here. The images are handed over before Init, and the first test checks the state the
    // two calls leave.
    PhotoFrameUIComponentTest() {
        m_frame.SetFlashImages(&m_flashOn, &m_flashOff);
        m_frame.Init(m_canvas);
    }

    void Listen() {
        m_screen.m_frame = &m_frameObject;
        m_frame.AddOnTakePhoto(PhotoFrameUIComponent::TakePhoto::Bind<&PhotoScreen::Take>(m_screen));
        m_frame.AddOnCancelTakePhoto(PhotoFrameUIComponent::CancelTakePhoto::Bind<&PhotoScreen::Cancel>(m_screen));
        m_frame.AddOnSwitchCamera(PhotoFrameUIComponent::SwitchCamera::Bind<&PhotoScreen::Switch>(m_screen));
        m_frame.AddOnActivateFlash(PhotoFrameUIComponent::ActivateFlash::Bind<&PhotoScreen::Flash>(m_screen));
    }

    PhotoScreen m_screen;
    engine::SceneObject& m_canvas{ActiveScene().CreateObject("PopUpCanvas")};
    // Members are built in declaration order, so this object must stay ahead of the two children
    // and the component that are made from it.
    engine::SceneObject& m_frameObject{ActiveScene().CreateObject("PhotoFrame")};
    engine::SceneObject& m_flashOn{m_frameObject.CreateChild("FlashOn")};
    engine::SceneObject& m_flashOff{m_frameObject.CreateChild("FlashOff")};
    PhotoFrameUIComponent& m_frame{m_frameObject.AddComponent<PhotoFrameUIComponent>()};
};

TEST_F(PhotoFrameUIComponentTest, InitShowsTheFrameAtTheParentsOriginWithTheFlashOff) {
    EXPECT_EQ(m_frameObject.Parent(), &m_canvas);
    EXPECT_EQ(m_frameObject.GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(m_frameObject.ActiveSelf());
    EXPECT_FALSE(m_frame.FlashActivated());
    // The images run opposite to the state: FlashOn is active while the flash is off, and FlashOff
    // while it is on.
    EXPECT_TRUE(m_flashOn.ActiveSelf());
    EXPECT_FALSE(m_flashOff.ActiveSelf());
}

TEST_F(PhotoFrameUIComponentTest, TakeTellsTheListenersWhileShownThenHidesTheFrame) {
    Listen();

    m_frame.BtnTakePhoto();

    // "(shown)" proves that the event goes out before the object is deactivated. Cancel uses the
    // reverse order, so its listener hears "(hidden)".
    EXPECT_EQ(m_screen.m_heard, (Strings{"take (shown)"}));
    EXPECT_FALSE(m_frameObject.ActiveSelf());
}

TEST_F(PhotoFrameUIComponentTest, CancelHidesTheFrameThenTellsTheListeners) {
    Listen();

    m_frame.BtnCancel();

    EXPECT_EQ(m_screen.m_heard, (Strings{"cancel (hidden)"}));
    EXPECT_FALSE(m_frameObject.ActiveSelf());
}

TEST_F(PhotoFrameUIComponentTest, SwitchAndFireEventTakePhotoOnlyTellTheListeners) {
    Listen();

    m_frame.BtnSwitch();
    // Raises the same event as BtnTakePhoto but leaves the frame active.
    m_frame.FireEventTakePhoto();

    EXPECT_EQ(m_screen.m_heard, (Strings{"switch", "take (shown)"}));
    EXPECT_TRUE(m_frameObject.ActiveSelf());
}

TEST_F(PhotoFrameUIComponentTest, FlashFlipsTheImagesAndTellsTheNewState) {
    Listen();

    m_frame.BtnActivateFlash();
    EXPECT_TRUE(m_frame.FlashActivated());
    EXPECT_FALSE(m_flashOn.ActiveSelf());
    EXPECT_TRUE(m_flashOff.ActiveSelf());
    m_frame.BtnActivateFlash();

    EXPECT_EQ(m_screen.m_heard, (Strings{"flash on", "flash off"}));
    EXPECT_TRUE(m_flashOn.ActiveSelf());
}

TEST_F(PhotoFrameUIComponentTest, FlashWithoutListenersLeavesTheImagesAsTheyAre) {
    // Listen is not called here. With nobody to tell, the press changes neither the state nor the
    // images, so the flip depends on a listener being registered.
    m_frame.BtnActivateFlash();

    EXPECT_FALSE(m_frame.FlashActivated());
    EXPECT_TRUE(m_flashOn.ActiveSelf());
    EXPECT_FALSE(m_flashOff.ActiveSelf());
}

TEST_F(PhotoFrameUIComponentTest, ButtonsWithoutListenersStillShowAndHideTheFrame) {
    m_frame.BtnSwitch();
    EXPECT_TRUE(m_frameObject.ActiveSelf());
    m_frame.BtnTakePhoto();
    EXPECT_FALSE(m_frameObject.ActiveSelf());
}

} // namespace
} // namespace frame
