/*
 * Tests a toggle that recolours the image on its own object, and both recolours and changes the
 * font of a label below it. The single test builds a tab from an inline template, switches it to
 * active and then to inactive, and compares the image and the label after each switch.
 */
#include "frame/components/ActivableChangingColorAndSonTypography.h"

#include <gtest/gtest.h>

#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class ActivableChangingColorAndSonTypographyTest : public test::FrameComponentsFixture {};

TEST_F(ActivableChangingColorAndSonTypographyTest, ColoursTheImageAndColoursAndSetsTheFontOfTheCaptionBelowIt) {
    engine::SceneObject& tab = Live(R"({"components": [{"type": "Image"},
        {"type": "ActivableChangingColorAndSonTypography", "fields": {
            "m_activeColor": [1, 0, 0, 1], "m_inactiveColor": [0, 0, 1, 1],
            "m_activeSonColor": [0, 1, 0, 1], "m_inactiveSonColor": [0, 0, 0, 1],
            "m_activeFont": "Fonts/Bold", "m_inactiveFont": "Fonts/Regular"}}],
        "children": [{"name": "Row", "children": [{"name": "Caption", "components": [{"type": "Label"}]}]}]})");
    auto& toggle = *tab.GetComponent<ActivableChangingColorAndSonTypography>();
    const auto& image = *tab.GetComponent<engine::ui::Image>();
    // The label is a grandchild, under Row, so the toggle has to search deeper than its direct
    // children.
    const auto& caption = *tab.Find("Row/Caption")->GetComponent<engine::ui::Label>();

    toggle.Change(Activation::Active);
    EXPECT_EQ(image.GetColor(), engine::Color::Red());
    EXPECT_EQ(caption.GetColor(), engine::Color::Green());
    // The field holds the path Fonts/Bold, while the font's name is just the last part.
    EXPECT_EQ(caption.GetFont().Name(), "Bold");

    toggle.Change(Activation::Inactive);
    EXPECT_EQ(image.GetColor(), engine::Color::Blue());
    EXPECT_EQ(caption.GetColor(), engine::Color::Black());
    EXPECT_EQ(caption.GetFont().Name(), "Regular");
}

} // namespace
} // namespace frame
