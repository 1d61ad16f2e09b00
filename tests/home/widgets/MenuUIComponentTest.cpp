// The option menu: one clone per option of its type's template, the cancel option, the background.
#include "home/widgets/MenuUIComponent.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home {
namespace {

using Type = MenuOption::MenuButtonType;

// Builds a small option menu from an inline JSON template and checks which buttons result, what a
// press runs and what BtnClose runs. Open reads the template, instantiates it under the pop-up
// canvas, passes the options to Init and runs one frame; Labels then reads the button texts in
// child order. The option callbacks push into m_pressed, which therefore tells which of them ran
// and in what order. The sample buttons BlackBlue and Hollow sit under the object that the
// buttonsParent field names, one for each option type used here.
constexpr const char* MENU = R"({"layer": "UI", "transform": {"type": "RectTransform"},
  "components": [{"type": "MenuUIComponent", "fields": {"buttonsParent": "Buttons", "customBackground": "Background"}}],
  "children": [
    {"name": "Background", "layer": "UI", "transform": {"type": "RectTransform"}, "components": [{"type": "RawImage"}]},
    {"name": "Buttons", "layer": "UI", "transform": {"type": "RectTransform", "fields": {"m_sizeDelta": [400, 600]}},
     "components": [{"type": "VerticalLayoutGroup"}], "children": [
      {"name": "BlackBlue", "layer": "UI", "transform": {"type": "RectTransform", "fields": {"m_sizeDelta": [400, 100]}},
       "components": [{"type": "Image"}, {"type": "Button", "fields": {"m_targetGraphic": "Buttons/BlackBlue"}}],
       "children": [{"name": "Text", "layer": "UI", "transform": {"type": "RectTransform"},
                     "components": [{"type": "Label"}, {"type": "Localize"}]}]},
      {"name": "Hollow", "layer": "UI", "transform": {"type": "RectTransform", "fields": {"m_sizeDelta": [400, 100]}},
       "components": [{"type": "Image"}, {"type": "Button", "fields": {"m_targetGraphic": "Buttons/Hollow"}}],
       "children": [{"name": "Text", "layer": "UI", "transform": {"type": "RectTransform"},
                     "components": [{"type": "Label"}, {"type": "Localize"}]}]}]}]})";

class MenuUIComponentTest : public test::HomeWidgetScene {
protected:
    MenuUIComponent& Open(const std::vector<std::optional<MenuOption>>& a_options) {
        // The last argument answers a request for another template with null, which is enough
        // because MENU refers to no other template.
        m_tree = engine::TemplateReader::Read(engine::json::Parse(MENU), "Tests/Menu", "Menu", [](std::string_view) {
            return std::shared_ptr<const engine::Template>();
        });
        m_object = &engine::Instantiate(*m_tree, m_popUpCanvas);
        auto& menu = *m_object->GetComponent<MenuUIComponent>();
        // Init comes before the first frame, so the menu already has its options when it runs. The
        // null second argument means no custom background.
        menu.Init(a_options, nullptr);
        m_runtime.Step();
        return menu;
    }
    [[nodiscard]] std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        engine::SceneObject& buttons = FindIn(*m_object, "Buttons");
        // Takes the first child of each button as its label, which holds because Text is the only
        // child of both sample buttons.
        for (std::size_t index = 0; index < buttons.ChildCount(); ++index)
            labels.push_back(buttons.GetChild(index).GetChild(0).GetComponent<engine::ui::Label>()->Text());
        return labels;
    }

    // Owns the parsed tree, while m_object is a plain pointer to the instance made from it.
    std::unique_ptr<engine::SceneObject> m_tree{};
    engine::SceneObject* m_object{};
    std::vector<std::string> m_pressed{};
};

TEST_F(MenuUIComponentTest, ClonesEachOptionFromItsTypeAndRemovesTheTemplates) {
    // Four entries give three buttons, since the empty one adds none. Two options share
    // Black_blue, so its sample has to serve twice, and neither sample may remain, or Labels would
    // return five texts.
    MenuUIComponent& menu =
        Open({MenuOption(Type::Black_blue, "Common_Next", [this] { m_pressed.push_back("next"); }), std::nullopt,
              MenuOption(Type::Black_blue, "Common_Ok", [this] { m_pressed.push_back("ok"); }),
              MenuOption(Type::Hollow, "Common_Cancel", [this] { m_pressed.push_back("cancel"); })});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"NEXT", "OK", "CANCEL"}));
    EXPECT_EQ(m_object->Find("Background"), nullptr) << "no custom background: its object goes";
    // Index 1 is the OK button because the empty entry between the two options takes no place.
    Click(FindIn(*m_object, "Buttons").GetChild(1));
    EXPECT_EQ(m_pressed, std::vector<std::string>{"ok"});
    menu.BtnClose();
    EXPECT_EQ(m_pressed, (std::vector<std::string>{"ok", "cancel"}));
}

TEST_F(MenuUIComponentTest, WithoutACancelOptionCloseDoesNothing) {
    // This option is Hollow, like the cancel option in the test above, yet BtnClose does not run
    // it: the type alone does not make an option the cancel one.
    MenuUIComponent& menu = Open({MenuOption(Type::Hollow, "Common_Ok", [this] { m_pressed.push_back("ok"); })});
    menu.BtnClose();
    EXPECT_TRUE(m_pressed.empty());
}

} // namespace
} // namespace home
