/*
 * Tests a label animation that cycles through one, two and three visible dots, and that the
 * animation ends with its object. Both tests build the label from an inline template and step the
 * runtime clock to chosen moments.
 */
#include "frame/components/DotAnimation.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "engine/tween/TweenEngine.h"
#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class DotAnimationTest : public test::FrameComponentsFixture {};

TEST_F(DotAnimationTest, ShowsOneTwoAndThreeDotsEverySecondWithHiddenDotsKeptTransparent) {
    engine::SceneObject& waiting = Live(R"({"transform": {"type": "RectTransform"},
        "components": [{"type": "Label", "fields": {"m_color": [1, 0, 0, 1]}}, {"type": "DotAnimation"}]})");
    const auto& label = *waiting.GetComponent<engine::ui::Label>();
    const std::string shown = "<color=#FF0000FF>.</color>";
    // A hidden dot stays in the text with zero alpha, so it still takes up its width.
    const std::string hidden = "<color=#00000000>.</color>";

    m_runtime.AdvanceSeconds(0.2);
    EXPECT_EQ(label.Text(), shown + hidden + hidden);
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_EQ(label.Text(), shown + shown + hidden);
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_EQ(label.Text(), shown + shown + shown);
    EXPECT_EQ(label.VisibleText(), "...") << "three characters at every step: the width stays";
    // The steps add up to 1.2 seconds, which is 0.2 into the second one-second cycle, so the text
    // matches the first check.
    m_runtime.AdvanceSeconds(0.4);

    EXPECT_EQ(label.Text(), shown + hidden + hidden) << "the cycle starts again";
}

TEST_F(DotAnimationTest, TheCycleEndsWithTheComponent) {
    engine::SceneObject& waiting = Live(R"({"transform": {"type": "RectTransform"},
        "components": [{"type": "Label"}, {"type": "DotAnimation"}]})");
    m_runtime.AdvanceSeconds(0.2);
    // The tween engine is shared, so the test compares against this count: destroying the object
    // must remove exactly one tween.
    const std::size_t running = engine::tween::TweenEngine::Shared().ActiveCount();

    engine::Destroy(waiting);
    m_runtime.AdvanceSeconds(0.2);

    EXPECT_EQ(engine::tween::TweenEngine::Shared().ActiveCount(), running - 1);
}

} // namespace
} // namespace frame
