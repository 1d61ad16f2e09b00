/*
 * Checks the OK button of a panel that takes nothing but an action. The fixture instantiates the
 * panel in a test scene, and each test passes actions to Init, clicks Window/Ok and looks at what
 * was recorded. Actions add up over repeated Init calls, and closing the panel is left to the
 * caller.
 */
#include "frame/ui/InfoGenericViewPanelUIComponent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

class InfoGenericViewPanelTest : public test::PanelScene {
protected:
    InfoGenericViewPanelUIComponent& NewPanel() {
        engine::SceneObject& object = InstantiatePopUp("Presentation/Components/InfoGenericViewPanelUIComponent");
        // Runs one step before the panel is handed to a test, so Init is called on a panel that
        // has already been through a step.
        m_runtime.Step();
        return *object.GetComponent<InfoGenericViewPanelUIComponent>();
    }
    void ClickOk(InfoGenericViewPanelUIComponent& a_panel) { Click(FindIn(a_panel.Object(), "Window/Ok")); }

    std::vector<std::string> m_recorded;
};

TEST_F(InfoGenericViewPanelTest, OkRunsEveryActionEverGiven) {
    InfoGenericViewPanelUIComponent& panel = NewPanel();
    panel.Init([this] { m_recorded.push_back("first"); });
    panel.Init([this] { m_recorded.push_back("second"); });
    ClickOk(panel);
    EXPECT_EQ(m_recorded, (std::vector<std::string>{"first", "second"}));
}

TEST_F(InfoGenericViewPanelTest, WithoutAnActionOkDoesNothing) {
    InfoGenericViewPanelUIComponent& panel = NewPanel();
    panel.Init(nullptr);
    ClickOk(panel);
    EXPECT_TRUE(m_recorded.empty());
    EXPECT_TRUE(panel.Object().ActiveSelf()) << "the panel is left to its maker";
}

TEST_F(InfoGenericViewPanelTest, AnActionThatDestroysThePanelEndsIt) {
    InfoGenericViewPanelUIComponent& panel = NewPanel();
    // A Ref can still be tested after its object is destroyed, when it reads as false. The action
    // captures its own copy.
    const engine::Ref<engine::SceneObject> shown(panel.Object());
    panel.Init([this, shown] {
        engine::Destroy(shown);
        // Recorded after the Destroy call, so the entry shows that the action ran on to its end.
        m_recorded.push_back("closed");
    });
    ClickOk(panel);
    EXPECT_EQ(m_recorded, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(shown);
}

} // namespace
} // namespace frame
