/*
 * Exercises the hub between the native plug-in and the app: how its one instance is made, guarded
 * and replaced, and how it reports keyboard heights. Instance() makes a hub when there is none,
 * while Existing() only looks. Tests that destroy a hub or add a second one step the runtime
 * before they check the outcome.
 */
#include "account/nativeinput/PluginMsgHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/account/nativeinput/NativeInputScene.h"

namespace account {
namespace {

class PluginMsgHandlerTest : public test::NativeInputScene {
public:
    // Public because the test bodies are derived classes, and C++ does not let them form a pointer
    // to a protected member through the base class name.
    void OnShowKeyboard(bool a_show, int a_height) { m_reports.emplace_back(a_show, a_height); }

protected:
    std::vector<std::pair<bool, int>> m_reports;
};

TEST_F(PluginMsgHandlerTest, IsMadeOnFirstUseOnItsOwnObjectAndInitialisesThePlugin) {
    PluginMsgHandler& hub = PluginMsgHandler::Instance();
    EXPECT_EQ(hub.Object().Name(), "NativeEditPluginHandler");
    EXPECT_EQ(&PluginMsgHandler::Instance(), &hub);
    EXPECT_EQ(Plugin().HandlerObjectName(), "NativeEditPluginHandler");
    ASSERT_NE(hub.Keyboard(), nullptr);
    EXPECT_TRUE(hub.Keyboard()->PluginInitialized());
}

TEST_F(PluginMsgHandlerTest, ASecondHubDestroysItsOwnObject) {
    PluginMsgHandler& first = PluginMsgHandler::Instance();
    engine::SceneObject& other = engine::CreateObject("OtherHub");
    // The first hub already exists, so the newcomer gives way and takes its whole object with it,
    // not just the component.
    other.AddComponent<PluginMsgHandler>();
    m_runtime.Step();
    EXPECT_EQ(engine::FindObject("OtherHub"), nullptr);
    EXPECT_EQ(&PluginMsgHandler::Instance(), &first);
}

TEST_F(PluginMsgHandlerTest, ADestroyedHubClosesThePluginAndANewOneIsMadeOnTheNextUse) {
    engine::Destroy(PluginMsgHandler::Instance().Object());
    m_runtime.Step();
    EXPECT_FALSE(Plugin().IsInitialized());
    // Existing() is used here because Instance() would make a new hub and hide the result.
    EXPECT_EQ(PluginMsgHandler::Existing(), nullptr);
    (void)PluginMsgHandler::Instance();
    EXPECT_TRUE(Plugin().IsInitialized());
}

TEST_F(PluginMsgHandlerTest, ReportsTheKeyboardHeightInPixels) {
    PluginMsgHandler::Instance().OnShowKeyboard().Add(
        engine::Delegate<bool, int>::Bind<&PluginMsgHandlerTest::OnShowKeyboard>(*this));
    // The screen is 1920 pixels high, so 0.25 is reported as 480. A message handed straight to the
    // hub is reported without a frame step.
    PluginMsgHandler::Instance().OnMsgFromPlugin(R"({"msg":"ShowKeyboard","show":true,"keyheight":0.25})");
    PluginMsgHandler::Instance().OnMsgFromPlugin(R"({"msg":"ShowKeyboard","show":false,"keyheight":0})");
    EXPECT_EQ(m_reports, (std::vector<std::pair<bool, int>>{{true, 480}, {false, 0}}));
}

TEST_F(PluginMsgHandlerTest, ThePluginsKeyboardMessagesArriveInTheNextFrame) {
    PluginMsgHandler::Instance().OnShowKeyboard().Add(
        engine::Delegate<bool, int>::Bind<&PluginMsgHandlerTest::OnShowKeyboard>(*this));
    ZVKNativeInputFieldBus& field = MakeField("Field", {0, 0, 100, 100});
    m_runtime.Step();
    // The keyboard message that follows from Show waits in the plug-in until the next frame, so
    // nothing is reported yet. The 768 pixels seen after the step are 0.4 of 1920.
    field.Show();
    EXPECT_TRUE(m_reports.empty());
    m_runtime.Step();
    EXPECT_EQ(m_reports, (std::vector<std::pair<bool, int>>{{true, 768}}));
}

} // namespace
} // namespace account
