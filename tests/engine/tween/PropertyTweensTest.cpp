#include "engine/tween/PropertyTweens.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

// Stand-ins with the shapes the UI and audio types will have: a colour with a getter and a setter, a volume.
class Label {
public:
    [[nodiscard]] const Color& GetColor() const { return m_color; }
    void SetColor(const Color& a_color) {
        m_color = a_color;
        ++m_writes;
    }
    int m_writes{};

private:
    Color m_color{0.2f, 0.4f, 0.6f, 1.0f};
};

// A type that offers its liveness, as scene objects do.
struct Owned {
    float m_volume{1.0f};
    std::shared_ptr<const void> m_token{std::make_shared<char>()};
};
std::weak_ptr<const void> TweenLiveness(const Owned& a_owned) { return a_owned.m_token; }

class PropertyTweensTest : public TweenFixture {};

TEST_F(PropertyTweensTest, FadeKeepsTheHueAndEndsOnTheAlpha) {
    Label label;
    FadeProperty(m_engine, label, &Label::GetColor, &Label::SetColor, 0.0f, 0.5f).SetEase(Ease::Linear);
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
    source.reset();
    Step(0.25f);
    EXPECT_FALSE(fade.IsActive());
}

} // namespace
} // namespace engine::tween
