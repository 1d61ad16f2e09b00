/*
 * Tests the panel shown when the camera permission is missing: when it appears, and that its
 * button asks the app to quit. The permission answer is set by hand before ShowIfPermissionMissing
 * reads it, and results are seen as children of a stand-alone "Screen" object and as the device's
 * quit flag.
 */
#include "frame/ui/ZVKNoCameraPermision.h"

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/TemplateRef.h"
#include "engine/device/DeviceSystem.h"
#include "platform/nativeplugins/NativePermissions.h"
#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

using platform::nativeplugins::NativePermission;
using platform::nativeplugins::NativePermissions;
using platform::nativeplugins::PermissionState;

constexpr std::string_view PANEL_PATH{"Presentation/Components/ZVKNoCameraPermision"};

class ZVKNoCameraPermisionTest : public test::PanelScene {
protected:
    // The permission answers are static and would otherwise carry over into the next test.
    ~ZVKNoCameraPermisionTest() override { NativePermissions::Reset(); }

    // The base constructor has already created the pop-up canvas when this initialiser runs, so
    // m_popUpCanvas can serve as the parent.
    engine::SceneObject& m_screen{engine::ui::CreateUiObject("Screen", m_popUpCanvas)};
};

TEST_F(ZVKNoCameraPermisionTest, ItsOnlyButtonQuitsTheApp) {
    engine::SceneObject& object = engine::Instantiate(*LoadTemplate(PANEL_PATH), &m_screen);
    object.GetComponent<ZVKNoCameraPermision>()->Construct(std::make_shared<ZVKNoCameraPermisionModel>());
    m_runtime.Step();
    // Rules out a request made by constructing or showing the panel, so the one checked below
    // comes from the click.
    ASSERT_FALSE(m_systems.m_device.State().Application().QuitRequested());

    Click(FindIn(object, "Window/BtnSettings"));
    EXPECT_TRUE(m_systems.m_device.State().Application().QuitRequested());
}

TEST_F(ZVKNoCameraPermisionTest, AScreenWithoutTheCameraPermissionShowsTheConstructedPanel) {
    NativePermissions::SetAnswer(NativePermission::Camera, PermissionState::Denied);
    ZVKNoCameraPermision::ShowIfPermissionMissing(engine::TemplateRef(LoadTemplate(PANEL_PATH)), m_screen);
    m_runtime.Step();
    // Stops here if there is no panel, because GetChild(0) below needs one.
    ASSERT_EQ(m_screen.ChildCount(), 1u);

    Click(FindIn(m_screen.GetChild(0), "Window/BtnSettings"));
    EXPECT_TRUE(m_systems.m_device.State().Application().QuitRequested());
}

// Each call lacks one of the two conditions: first the permission is granted with a valid
// template, then it is denied with an empty reference. A single count at the end covers both, as a
// panel from either call would remain as a child.
TEST_F(ZVKNoCameraPermisionTest, AScreenWithTheCameraPermissionOrWithoutTheTemplateShowsNoPanel) {
    NativePermissions::SetAnswer(NativePermission::Camera, PermissionState::Granted);
    ZVKNoCameraPermision::ShowIfPermissionMissing(engine::TemplateRef(LoadTemplate(PANEL_PATH)), m_screen);
    NativePermissions::SetAnswer(NativePermission::Camera, PermissionState::Denied);
    ZVKNoCameraPermision::ShowIfPermissionMissing(engine::TemplateRef(), m_screen);

    EXPECT_EQ(m_screen.ChildCount(), 0u);
}

} // namespace
} // namespace frame
