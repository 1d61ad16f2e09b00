/*
 * Tests a toggle that colours the graphic on its own object and reports whether it is active. One
 * test switches an image both ways, and the other leaves the image out to fix the result when
 * there is nothing to colour.
 */
#include "frame/components/ActivableChangingColorResource.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class ActivableChangingColorResourceTest : public test::FrameComponentsFixture {};

TEST_F(ActivableChangingColorResourceTest, ColoursItsGraphicAndReadsWhichColourItShows) {
    engine::SceneObject& button = Live(R"({"components": [{"type": "Image"},
        {"type": "ActivableChangingColorResource", "fields": {"m_activeColor": [1, 0, 0, 1], "m_inactiveColor": [0, 0, 1, 1]}}]})");
    auto& toggle = *button.GetComponent<ActivableChangingColorResource>();
    const auto& image = *button.GetComponent<engine::ui::Image>();

    toggle.Change(Activation::Active);
    EXPECT_EQ(image.GetColor(), engine::Color::Red());
    EXPECT_TRUE(toggle.isActive());

    toggle.Change(Activation::Inactive);
    EXPECT_EQ(image.GetColor(), engine::Color::Blue());
    EXPECT_FALSE(toggle.isActive());
}

TEST_F(ActivableChangingColorResourceTest, WithoutAGraphicItChangesNothingAndReadsInactive) {
    engine::SceneObject& bare = Live(R"({"components": [{"type": "ActivableChangingColorResource"}]})");
    auto& toggle = *bare.GetComponent<ActivableChangingColorResource>();

    toggle.Change(Activation::Active);

    // Activation was requested, but no graphic shows the active colour, so the answer stays false:
    // the last request alone does not decide it.
    EXPECT_FALSE(toggle.isActive());
}

} // namespace
} // namespace frame
