/*
 * Checks the gate that lets a device with a gyroscope go on and puts a panel in front of one
 * without. The call returns at once with the answer; the callback runs later, when the panel's
 * button is pressed, and not at all if a gyroscope is there. Two tests use the callback to start a
 * logout, whose answer the fake session gives when told, and the navigator stub records what was
 * opened.
 */
#include "frame/device/CustomInput.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frame/device/LogoutToWelcome.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "tests/frame/device/SessionLogoutFake.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

class CustomInputTest : public test::PanelScene {
protected:
    // Changes the simulated device's state, so it must come before the call under test.
    void RemoveGyroscope() { m_systems.m_input.State().Gyro().SetPresent(false); }

    [[nodiscard]] std::vector<engine::SceneObject*> Panels() const {
        std::vector<engine::SceneObject*> panels;
        for (std::size_t index = 0; index < m_popUpCanvas->ChildCount(); ++index) {
            engine::SceneObject& child = m_popUpCanvas->GetChild(index);
            // Destroyed children are skipped, so the list can be checked right after a press
            // without running a frame. Children without the panel component do not count.
            if (!child.IsDestroyed() && child.GetComponent<NotificationPanelUIComponent>() != nullptr)
                panels.push_back(&child);
        }
        return panels;
    }
    [[nodiscard]] static std::string TextOf(engine::SceneObject& a_panel, std::string_view a_path) {
        return FindIn(a_panel, a_path).GetComponent<engine::ui::Label>()->Text();
    }
    void PressAccept(engine::SceneObject& a_panel) { Click(FindIn(a_panel, "Window/Buttons/TextButton")); }

    std::vector<std::string> m_recorded;
};

TEST_F(CustomInputTest, ADeviceWithAGyroscopeGoesOnAndSeesNothing) {
    EXPECT_TRUE(CustomInput::HasGyro());
    EXPECT_TRUE(CustomInput::HasGyro_IfNotBlockAccess([this] { m_recorded.push_back("accepted"); }));
    m_runtime.Step();
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(m_recorded.empty());
}

TEST_F(CustomInputTest, ADeviceWithoutOneGetsTheBlockingPanelUntilItsButtonIsPressed) {
    RemoveGyroscope();
    // Filled in only after the call, which the callback still sees because it captures by
    // reference. A Ref tests false once its object is destroyed, so the recorded text tells
    // whether the panel went before the callback ran.
    engine::Ref<engine::SceneObject> shown;
    EXPECT_FALSE(CustomInput::HasGyro_IfNotBlockAccess(
        [this, &shown] { m_recorded.push_back(shown ? "panel still there" : "panel gone"); }));

    ASSERT_EQ(Panels().size(), 1u);
    engine::SceneObject& panel = *Panels().front();
    shown = panel;
    EXPECT_EQ(TextOf(panel, "Window/Title"), "Gyroscope needed");
    EXPECT_EQ(TextOf(panel, "Window/Desc0"), "Pimbo plays in augmented reality and needs a phone with a gyroscope.");
    EXPECT_EQ(TextOf(panel, "Window/Desc1"), "This device has none, so the game cannot start on it.");
    EXPECT_EQ(TextOf(panel, "Window/Buttons/TextButton/Text"), "OK");
    EXPECT_FALSE(FindIn(panel, "Window/ExitCross").ActiveSelf()) << "the only way out is the button";
    m_runtime.RunFrames(30);
    EXPECT_TRUE(m_recorded.empty()) << "the panel waits for its button";

    PressAccept(panel);
    EXPECT_EQ(m_recorded, (std::vector<std::string>{"panel gone"}));
    EXPECT_TRUE(Panels().empty());
}

TEST_F(CustomInputTest, EachCallShowsAPanelOfItsOwn) {
    RemoveGyroscope();
    EXPECT_FALSE(CustomInput::HasGyro_IfNotBlockAccess());
    EXPECT_FALSE(CustomInput::HasGyro_IfNotBlockAccess());
    EXPECT_EQ(Panels().size(), 2u);
}

TEST_F(CustomInputTest, TheBlockingPanelsButtonLogsOutAndOpensWelcome) {
    RemoveGyroscope();
    test::SessionLogoutFake session;
    test::NavigatorStub navigator;
    LogoutToWelcome logoutToWelcome(session, navigator);
    ASSERT_FALSE(CustomInput::HasGyro_IfNotBlockAccess([&logoutToWelcome] { logoutToWelcome.Run(); }));
    // Showing the panel must not log out yet; that waits for the press.
    EXPECT_EQ(session.Calls(), 0);

    PressAccept(*Panels().front());
    // This is an ASSERT because Succeed() below calls the stored answer, which exists only after a
    // logout has begun.
    ASSERT_EQ(session.Calls(), 1);
    EXPECT_TRUE(navigator.Opened().empty()) << "Welcome waits for the logout's answer";
    session.Succeed();
    EXPECT_EQ(navigator.Opened(), (std::vector<std::string>{"Welcome"}));
}

TEST_F(CustomInputTest, AFailedLogoutIsOnlyLogged) {
    RemoveGyroscope();
    test::SessionLogoutFake session;
    test::NavigatorStub navigator;
    LogoutToWelcome logoutToWelcome(session, navigator);
    ASSERT_FALSE(CustomInput::HasGyro_IfNotBlockAccess([&logoutToWelcome] { logoutToWelcome.Run(); }));
    PressAccept(*Panels().front());

    // Capturing starts after the press, so the text must come from the failure.
    const engine::LogCapture log;
    session.Fail("Player_Logout timeout");
    EXPECT_TRUE(log.Contains("Player_Logout timeout"));
    EXPECT_TRUE(navigator.Opened().empty());
    EXPECT_TRUE(Panels().empty()) << "the panel went before the logout";
}

TEST_F(CustomInputTest, ASceneWithoutPopUpCanvasCannotPlaceThePanel) {
    RemoveGyroscope();
    // The canvas must be gone before the call, and DestroyImmediate removes it without waiting for
    // a frame.
    engine::DestroyImmediate(*m_popUpCanvas);
    EXPECT_THROW((void)CustomInput::HasGyro_IfNotBlockAccess(), engine::MissingReferenceError);
}

} // namespace
} // namespace frame
