/*
 * Checks that tweens which read and write an object through a getter and a setter, given as member
 * pointers or lambdas, reach the right values and are registered under the object's address. Small
 * local types play the tweened objects, and the fixture's m_engine moves on only when a test calls
 * Step or Steps. Direct tests cover fading, killing by target and the death of the target. A table
 * then runs punch, shake and jump on one panel and demands exact end values.
 */
#include "engine/tween/PropertyTweens.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

// Stand-ins with the shapes the UI and audio types will have: a colour with a getter and a setter, a volume.
class Label {
public:
    [[nodiscard]] const Color& GetColor() const { return m_color; }
    void SetColor(const Color& a_color) {
        m_color = a_color;
        // Counts setter calls, so a test can tell how many updates really wrote to the object even
        // when the colour itself would not show it.
        ++m_writes;
    }
    int m_writes{};

private:
    Color m_color{0.2f, 0.4f, 0.6f, 1.0f};
};

// The shape of a rect transform's anchored position.
class Panel {
public:
    [[nodiscard]] Vector2 AnchoredPosition() const { return m_anchored; }
    void SetAnchoredPosition(Vector2 a_position) { m_anchored = a_position; }

private:
    // 12.3 has no exact float form, so an effect that adds offsets and takes them away again could
    // end a rounding error off. The exact comparisons below would notice.
    Vector2 m_anchored{12.3f, -4.5f};
};

// A type that offers its liveness, as scene objects do.
struct Owned {
    float m_volume{1.0f};
    std::shared_ptr<const void> m_token{std::make_shared<char>()};
};
// Lives in the same namespace as Owned, so an unqualified call with an Owned argument finds it by
// argument-dependent lookup. It returns a weak_ptr to the token, which therefore expires together
// with the Owned that holds it.
std::weak_ptr<const void> TweenLiveness(const Owned& a_owned) {
    return a_owned.m_token;
}

class PropertyTweensTest : public TweenFixture {};

TEST_F(PropertyTweensTest, FadeKeepsTheHueAndEndsOnTheAlpha) {
    Label label;
    FadeProperty(m_engine, label, &Label::GetColor, &Label::SetColor, 0.0f, 0.5f).SetEase(Ease::Linear);
    // Half of the 0.5 s fade at linear ease takes alpha from 1 to 0.5. Red, green and blue must
    // come back unchanged, although the setter writes the whole colour.
    Step(0.25f);
    EXPECT_EQ(label.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    Step(0.25f);
    EXPECT_EQ(label.GetColor().a, 0.0f);
    EXPECT_EQ(label.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

TEST_F(PropertyTweensTest, ThePropertyTweenIsKeyedByItsObject) {
    Label label;
    Label other;
    ToProperty(m_engine, label, &Label::GetColor, &Label::SetColor, Color::Red(), 1.0f);
    ToProperty(m_engine, other, &Label::GetColor, &Label::SetColor, Color::Red(), 1.0f);
    Step(0.25f);
    // The result is the number of tweens killed. Only the tween on label goes, so its write count
    // stays at 1 from the first step while other reaches 2. Building a tween writes nothing, or
    // both counts would be higher.
    EXPECT_EQ(m_engine.KillTarget(&label), 1);
    Step(0.25f);
    EXPECT_EQ(label.m_writes, 1);
    EXPECT_EQ(other.m_writes, 2);
}

TEST_F(PropertyTweensTest, ATypeWithLivenessTakesItsTweensWithIt) {
    auto source = std::make_unique<Owned>();
    const Tween fade = ToProperty(
        m_engine, *source, [](const Owned& a_o) { return a_o.m_volume; },
        [](Owned& a_o, float a_v) { a_o.m_volume = a_v; }, 0.0f, 1.0f);
    Step(0.25f);
    // Destroys the target a quarter of the way in. The next step must notice the expired token
    // before it calls either lambda, because both would touch a destroyed object.
    source.reset();
    Step(0.25f);
    EXPECT_FALSE(fade.IsActive());
}

struct PanelEffectCase {
    std::string_view m_name;
    std::function<Tween(TweenEngine&, Panel&, Random&)> m_make;
    Vector2 m_end;
};

class PanelEffectTest : public TweenFixture, public testing::WithParamInterface<PanelEffectCase> {};

TEST_P(PanelEffectTest, AnAnchoredPositionEffectEndsExactlyAndIsKeyedByItsObject) {
    const PanelEffectCase& row = GetParam();
    Panel panel;
    // The fixed seed makes the shake row repeatable; the punch and jump rows ignore the generator.
    Random random(4);
    const Tween tween = row.m_make(m_engine, panel, random);
    // 0.1 s is shorter than the shortest effect in the table (0.25 s), so each row is still
    // running here and has left the rest position.
    Step(0.1f);
    EXPECT_NE(panel.AnchoredPosition(), (Vector2{12.3f, -4.5f}));
    EXPECT_TRUE(m_engine.IsTweening(&panel));
    // Brings the total to 1.1 s, well past the longest effect (0.45 s).
    Steps(10, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    // Compares plain floats per axis, so even the smallest rounding error fails.
    EXPECT_EQ(panel.AnchoredPosition().x, row.m_end.x);
    EXPECT_EQ(panel.AnchoredPosition().y, row.m_end.y);
}

INSTANTIATE_TEST_SUITE_P(Table, PanelEffectTest,
                         testing::Values(PanelEffectCase{"Punch",
                                                         [](TweenEngine& a_e, Panel& a_p, Random&) {
                                                             return PunchProperty(a_e, a_p, &Panel::AnchoredPosition,
                                                                                  &Panel::SetAnchoredPosition,
                                                                                  Vector2{0.0f, 25.0f}, 0.25f,
                                                                                  {.m_vibrato = 25});
                                                         },
                                                         {12.3f, -4.5f}},
                                         PanelEffectCase{"Shake",
                                                         [](TweenEngine& a_e, Panel& a_p, Random& a_r) {
                                                             return ShakeProperty(a_e, a_p, &Panel::AnchoredPosition,
                                                                                  &Panel::SetAnchoredPosition, 0.45f,
                                                                                  Vector2{70.0f, 70.0f},
                                                                                  {.m_vibrato = 60}, a_r);
                                                         },
                                                         {12.3f, -4.5f}},
                                         PanelEffectCase{"Jump",
                                                         [](TweenEngine& a_e, Panel& a_p, Random&) {
                                                             // The row whose end differs from its start: y goes
                                                             // from -4.5 to -44.5 while x stays at 12.3. It fails
                                                             // if the effect merely returns to rest.
                                                             return JumpProperty(a_e, a_p, &Panel::AnchoredPosition,
                                                                                 &Panel::SetAnchoredPosition,
                                                                                 Vector2{12.3f, -44.5f}, -30.0f, 1,
                                                                                 0.35f);
                                                         },
                                                         {12.3f, -44.5f}}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace engine::tween
