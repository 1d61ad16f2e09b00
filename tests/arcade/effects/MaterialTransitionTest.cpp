// The ping-pong blend between two materials and the scrolling texture, on the game clock.
#include "arcade/effects/MaterialTransition.h"

#include <memory>

#include <gtest/gtest.h>

#include "arcade/effects/TextureOffset.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/engine/core/RecordingComponent.h"

namespace arcade {
namespace {

// Checks two effects that change a renderer's materials as the game clock runs: a blend that
// swings between two colours, and a texture that scrolls. Each fixture puts a renderer and the
// effect on one object and steps the clock by quarter seconds. Besides the values, the tests check
// which material is written, because a change to a shared one would show wherever else it is used.
std::shared_ptr<engine::Material> Tinted(engine::Color a_color) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetMainColor(a_color);
    return material;
}

class MaterialTransitionTest : public engine::test::RuntimeFixture {
protected:
    MaterialTransitionTest() {
        // A quarter second is exact in binary, so the frames add up to whole seconds without error
        // and the colours can be compared for equality.
        m_runtime.SetFrameDelta(0.25);
        m_transition.SetMaterials(m_first, m_second);
    }

    // The renderer's colour once the game clock reads a_seconds; the first frame runs at 0.
    [[nodiscard]] engine::Color ColorAt(double a_seconds) {
        // A first frame of zero length lets the components run at time 0 before the clock moves.
        // Later calls advance only by the difference from the last time, so the times in a test
        // must not go down.
        if (!m_started) m_runtime.Step(0.0);
        m_started = true;
        m_runtime.AdvanceSeconds(a_seconds - m_elapsed);
        m_elapsed = a_seconds;
        return m_renderer.GetMaterial()->GetMainColor();
    }

    std::shared_ptr<engine::Material> m_first{Tinted(engine::Color::Red())};
    std::shared_ptr<engine::Material> m_second{Tinted(engine::Color::Blue())};
    // The references below depend on this order: the object comes first, then its renderer, then
    // the effect that uses the renderer.
    engine::SceneObject& m_object{ActiveScene().CreateObject("Glow")};
    engine::Renderer& m_renderer{m_object.AddComponent<engine::Renderer>()};
    MaterialTransition& m_transition{m_object.AddComponent<MaterialTransition>()};
    double m_elapsed{};
    bool m_started{};
};

TEST_F(MaterialTransitionTest, SwingsFromTheFirstMaterialToTheSecondAndBackEveryTwoDurations) {
    EXPECT_EQ(ColorAt(0.0), engine::Color::Red());
    EXPECT_EQ(m_renderer.GetSharedMaterials().size(), 1u);
    EXPECT_EQ(m_renderer.GetMaterial()->Name(), " (Instance)") << "the renderer blends its own copy";
    // One swing takes 2 s by default, so 1 s is halfway: half red and half blue. At 3 s the blend
    // is on its way back at the same half, and 6 s is 2 s into the second round, so blue again.
    EXPECT_EQ(ColorAt(1.0), (engine::Color{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(ColorAt(2.0), engine::Color::Blue());
    EXPECT_EQ(ColorAt(3.0), (engine::Color{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(ColorAt(4.0), engine::Color::Red());
    EXPECT_EQ(ColorAt(6.0), engine::Color::Blue());
    EXPECT_EQ(m_first->GetMainColor(), engine::Color::Red()) << "the shared material is never written";
}

TEST_F(MaterialTransitionTest, AnotherDurationChangesThePeriod) {
    // The duration is one way only; with 1 s the colour is blue at 1 s and red again at 2 s, a
    // full period of 2 s.
    m_transition.SetDuration(1.0f);
    EXPECT_EQ(ColorAt(1.0), engine::Color::Blue());
    EXPECT_EQ(ColorAt(2.0), engine::Color::Red());
}

class TextureOffsetTest : public engine::test::RuntimeFixture {
protected:
    TextureOffsetTest() { m_runtime.SetFrameDelta(0.25); }

    engine::SceneObject& m_object{ActiveScene().CreateObject("Belt")};
    engine::Renderer& m_renderer{m_object.AddComponent<engine::Renderer>()};
    TextureOffset& m_offset{m_object.AddComponent<TextureOffset>()};
};

TEST_F(TextureOffsetTest, ScrollsTheSecondMaterialOnlyAndBackwardsForANegativeSpeed) {
    m_renderer.SetSharedMaterials({Tinted(engine::Color::White()), Tinted(engine::Color::White())});
    // The offset is speed times time along y: -0.5 * 2 s = -1. The first material stays at zero,
    // as only index 1 is scrolled.
    m_offset.SetScrollSpeed(-0.5f);
    m_runtime.AdvanceSeconds(2.0);
    EXPECT_EQ(m_renderer.GetMaterials()[1]->MainTextureOffset(), (engine::Vector2{0.0f, -1.0f}));
    EXPECT_EQ(m_renderer.GetMaterials()[0]->MainTextureOffset(), (engine::Vector2{}));
}

TEST_F(TextureOffsetTest, LeavesARendererWithOneMaterialAlone) {
    m_renderer.SetSharedMaterials({Tinted(engine::Color::White())});
    m_offset.SetScrollSpeed(1.0f);
    m_runtime.AdvanceSeconds(2.0);
    // Read through the shared material, so that the check does not itself ask for the renderer's
    // own copy; such a copy would carry "(Instance)" in its name.
    EXPECT_EQ(m_renderer.GetSharedMaterial()->MainTextureOffset(), (engine::Vector2{}));
    EXPECT_EQ(m_renderer.GetSharedMaterial()->Name(), "") << "no copy was made for it";
}

} // namespace
} // namespace arcade
