/*
 * Checks a panel that shows a title and a description and runs actions from its OK button. Tests
 * call Init, read the labels by their path in the panel and click Window/Ok. A second Init
 * replaces both texts but adds its action to the earlier one.
 */
#include "frame/ui/InfoViewPanelUIComponent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

class InfoViewPanelTest : public test::PanelScene {
protected:
    InfoViewPanelUIComponent& NewPanel() {
        engine::SceneObject& object = InstantiatePopUp("Presentation/Components/InfoViewPanelUIComponent");
        m_runtime.Step();
        return *object.GetComponent<InfoViewPanelUIComponent>();
    }
    // Returns a copy of the text, so a result stays valid whatever happens to the label later. The
    // path must lead to an object with a Label, as the pointer is not checked.
    [[nodiscard]] static std::string TextOf(InfoViewPanelUIComponent& a_panel, std::string_view a_path) {
        return FindIn(a_panel.Object(), a_path).GetComponent<engine::ui::Label>()->Text();
    }

    std::vector<std::string> m_recorded;
};

TEST_F(InfoViewPanelTest, StartsWithBothTextsEmpty) {
    InfoViewPanelUIComponent& panel = NewPanel();
    EXPECT_EQ(TextOf(panel, "Window/Title"), "");
    EXPECT_EQ(TextOf(panel, "Window/Desc"), "");
}

TEST_F(InfoViewPanelTest, InitShowsTheTextsAndAddsTheActionToOk) {
    InfoViewPanelUIComponent& panel = NewPanel();
    panel.Init("Lives", "A new life every hour", [this] { m_recorded.push_back("first"); });
    panel.Init("Lives again", "Still every hour", [this] { m_recorded.push_back("second"); });

    EXPECT_EQ(TextOf(panel, "Window/Title"), "Lives again");
    EXPECT_EQ(TextOf(panel, "Window/Desc"), "Still every hour");
    // One click must run both actions, in the order of the Init calls.
    Click(FindIn(panel.Object(), "Window/Ok"));
    EXPECT_EQ(m_recorded, (std::vector<std::string>{"first", "second"})) << "listeners are added, never removed";
}

} // namespace
} // namespace frame
