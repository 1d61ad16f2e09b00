/*
 * Checks which two of its three colours RadialGradientControl blends and that the result reaches
 * the material. Each test sets the transitions, steps the runtime once so the control writes its
 * colour, and reads that colour back from the material. The control also keeps the blend in a
 * public field, a different one for each of the three modes.
 */
#include "frame/graphics/RadialGradientControl.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

using engine::Color;

// A background image with its own material, and the control beside it with the colours red, blue, green.
class RadialGradientControlTest : public engine::test::RuntimeFixture {
protected:
    // Runs after the control has been added but before any frame, so the first step already sees
    // the material and the colours.
    RadialGradientControlTest() {
        m_image.SetMaterial(m_material);
        m_control.ColorA = Color::Red();
        m_control.ColorB = Color::Blue();
        m_control.ColorC = Color::Green();
    }

    // Reads the material itself and not the control, so it proves that the colour was written
    // there.
    [[nodiscard]] Color Written() const { return m_material->GetColor(RadialGradientControl::kColorProperty); }

    std::shared_ptr<engine::Material> m_material{std::make_shared<engine::Material>("RadialGradient")};
    engine::SceneObject& m_object{engine::ui::CreateUiObject("Background")};
    engine::ui::Image& m_image{m_object.AddComponent<engine::ui::Image>()};
    RadialGradientControl& m_control{m_object.AddComponent<RadialGradientControl>()};
};

TEST_F(RadialGradientControlTest, BeforeTheFirstTransitionEndsItBlendsAToB) {
    m_control.ColorTransition1 = 0.25f;

    m_runtime.Step();

    EXPECT_EQ(Written(), Color::Lerp(Color::Red(), Color::Blue(), 0.25f));
    EXPECT_EQ(m_control.BackgroundColor1, Written());
}

TEST_F(RadialGradientControlTest, OnceTheFirstTransitionIsCompleteItBlendsBToC) {
    // At 1 the first transition is complete and the second takes over; 0.5 then gives the midpoint
    // of blue and green.
    m_control.ColorTransition1 = 1.0f;
    m_control.ColorTransition2 = 0.5f;

    m_runtime.Step();

    EXPECT_EQ(Written(), Color::Lerp(Color::Blue(), Color::Green(), 0.5f));
    EXPECT_EQ(m_control.BackgroundColor2, Written());
}

TEST_F(RadialGradientControlTest, PingPongBlendsAToBClampedWhateverTheTransitions) {
    m_control.PingPong = true;
    // Beyond the end on purpose: 1.5 is clamped to 1, which is pure blue. The 0.25 below would
    // give a mostly red blend if it had a say.
    m_control.PingPongTransition = 1.5f;
    m_control.ColorTransition1 = 0.25f;

    m_runtime.Step();

    EXPECT_EQ(Written(), Color::Blue());
    EXPECT_EQ(m_control.PingPongColor, Color::Blue());
}

TEST_F(RadialGradientControlTest, FollowsTheTransitionFrameByFrame) {
    // With the transitions untouched the blend stands at its start, colour A.
    m_runtime.Step();
    EXPECT_EQ(Written(), Color::Red());

    m_control.ColorTransition1 = 0.5f;
    m_runtime.Step();

    EXPECT_EQ(Written(), Color::Lerp(Color::Red(), Color::Blue(), 0.5f));
}

} // namespace
} // namespace frame
