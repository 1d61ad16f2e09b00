/*
 * Builds UI trees from JSON templates and checks that the described values reach the components.
 * The fixture registers the component types, then its reader turns text into a detached tree that
 * the tests inspect directly or wrap in a template and instantiate under a canvas. The
 * instantiated copy goes through layout and real pointer input, which shows that references inside
 * the tree still work there. The last test covers a template that is refused.
 */
#include "engine/ui/UiComponents.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateError.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// A panel with a button and a name field, described as the templates describe UI.
constexpr std::string_view kPanel = R"({
  "transform": {"type": "RectTransform", "fields": {"m_sizeDelta": [600, 400], "m_anchoredPosition": [0, 0]}},
  "components": [{"type": "HorizontalLayoutGroup", "fields": {"m_padding": [10, 20, 5, 15], "m_spacing": 8, "m_childAlignment": "MiddleCenter"}}],
  "children": [
    {"name": "Play", "layer": "UI",
     "transform": {"type": "RectTransform", "fields": {"m_anchorMin": [1, 1], "m_anchorMax": [1, 1], "m_pivot": [1, 1],
                                                       "m_sizeDelta": [200, 80], "m_anchoredPosition": [-10, -20]}},
     "components": [{"type": "Image", "fields": {"m_color": [0.2, 0.4, 0.6, 1]}},
                    {"type": "Button", "fields": {"m_targetGraphic": "Play", "m_interactable": false,
                                                  "m_colors": {"pressedColor": [0.5, 0.5, 0.5], "fadeDuration": 0}}}],
     "children": [{"name": "Caption", "transform": {"type": "RectTransform"},
                   "components": [{"type": "Label", "fields": {"m_text": "<b>PLAY</b>", "m_fontSize": 32, "m_font": "Fonts/Montserrat-Bold",
                                                               "m_alignment": "MiddleCenter"}}]}]},
    {"name": "Name", "transform": {"type": "RectTransform"},
     "components": [{"type": "InputField", "fields": {"m_contentType": "IntegerNumber", "m_characterLimit": 3, "m_text": "12a345",
                                                      "m_textComponent": {"path": "Name/Text", "component": "Label"}}}],
     "children": [{"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Label"}]}]}
  ]
})";

class UiComponentsTest : public test::UiTestScene {
protected:
    // Templates name their components by type, so the types have to be registered before the first
    // read.
    UiComponentsTest() { RegisterEngineComponents(); }

    // The caller owns the returned tree. Assets named in the text, such as the caption's font, are
    // fetched through the loader passed last.
    static std::unique_ptr<SceneObject> Read(std::string_view a_text) {
        return TemplateReader::Read(json::Parse(a_text), "Tests/Panel", "Panel", &Resources::Load);
    }
};

TEST_F(UiComponentsTest, TemplatesBuildUiWithTheirFields) {
    const std::unique_ptr<SceneObject> panel = Read(kPanel);
    const RectTransform& play = GetRectTransform(*panel->Find("Play"));
    EXPECT_TRUE(Near(play.AnchoredPosition(), {-10.0f, -20.0f}));
    // The panel's top-right corner is (300, 200); the button hangs 10 and 20 in from it.
    EXPECT_TRUE(Near(play.LocalPosition(), {290.0f, 180.0f, 0.0f}));
    // The rectangle is relative to the pivot. With the pivot at the top-right corner (1, 1), a 200
    // × 80 button spans -200 to 0 across and -80 to 0 upwards.
    EXPECT_TRUE(RectNear(play.GetRect(), {-200, -80, 200, 80}));

    const auto& button = *panel->Find("Play")->GetComponent<Button>();
    // The template gives this reference as the bare object name "Play"; the field's type decides
    // that the Image on that object is meant.
    EXPECT_EQ(button.TargetGraphic(), panel->Find("Play")->GetComponent<Image>());
    EXPECT_FALSE(button.Interactable());
    // The template lists three colour components, and the missing alpha becomes 1.
    EXPECT_EQ(button.Colors().m_pressedColor, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(button.Colors().m_fadeDuration, 0.0f);

    const auto& caption = *panel->Find("Play/Caption")->GetComponent<Label>();
    EXPECT_EQ(caption.Text(), "<b>PLAY</b>");
    EXPECT_EQ(caption.FontSize(), 32);
    // The font's name is the last part of its resource path, without the folder.
    EXPECT_EQ(caption.GetFont().Name(), "Montserrat-Bold");
    EXPECT_EQ(caption.Alignment(), TextAnchor::MiddleCenter);

    const auto& group = *panel->GetComponent<HorizontalLayoutGroup>();
    // An array of four paddings is read as left, right, top, bottom.
    EXPECT_EQ(group.Padding(), (RectOffset{.m_left = 10, .m_right = 20, .m_top = 5, .m_bottom = 15}));
    EXPECT_FLOAT_EQ(group.Spacing(), 8.0f);
}

TEST_F(UiComponentsTest, AFieldFromATemplateObeysItsContentTypeAndLimit) {
    const std::unique_ptr<SceneObject> panel = Read(kPanel);
    const auto& field = *panel->Find("Name")->GetComponent<InputField>();
    // Refused characters do not use up the limit. From "12a345" the letter is dropped and the
    // first three digits remain; cutting to three characters first would have left "12".
    EXPECT_EQ(field.Text(), "123");
    EXPECT_EQ(field.GetLineType(), InputField::LineType::SingleLine);
    // This reference uses the longer form, which spells out both the object's path and the
    // component type.
    EXPECT_EQ(field.TextComponent(), panel->Find("Name/Text")->GetComponent<Label>());
}

TEST_F(UiComponentsTest, AnInstantiatedTemplateTakesClicksThroughTheEventSystem) {
    // The template takes over the tree that was read, and Instantiate builds a separate object
    // from it under the canvas.
    const Template panel("Tests/Panel", Read(kPanel));
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& copy = Instantiate(panel, &canvas);
    Button& play = *copy.Find("Play")->GetComponent<Button>();
    // The template describes the button as not interactable, so the copy has to be switched on
    // before it can be clicked.
    play.SetInteractable(true);
    int clicks = 0;
    play.OnClick().AddListener([&clicks] { ++clicks; });
    // The panel's layout group places the button at the end of the first frame.
    m_runtime.Step();
    const Rect onScreen = RectTransformUtility::ScreenRectangle(GetRectTransform(play.Object()));
    // Sized by the group: (600 − 30 padding − 8 spacing) / 2.
    EXPECT_FLOAT_EQ(onScreen.width, 281.0f);
    // The tap uses the rectangle read after the layout ran, because the group moves the button
    // away from the place its template gives.
    Tap(onScreen.Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiComponentsTest, AnUnknownPaddingKeyNamesTheField) {
    // Caught by hand because the message matters as well as the type: it must name both the field
    // and the bad key. FAIL covers the case where the read returns normally.
    try {
        (void)Read(R"({"components": [{"type": "VerticalLayoutGroup", "fields": {"m_padding": {"middle": 3}}}]})");
        FAIL() << "the template was accepted";
    } catch (const TemplateError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("m_padding"), std::string::npos) << text;
        EXPECT_NE(text.find("unknown key \"middle\""), std::string::npos) << text;
    }
}

} // namespace
} // namespace engine::ui
