/*
 * Checks the shortcut tweens for UI components, materials, audio volume and plain floats against
 * values worked out by hand. UiTargets builds the objects, a shortcut starts a tween on one of
 * them in the fixture's engine, and Step moves time on by a known amount before the test reads the
 * component back. Two tables hold the regular cases: tweens checked at a quarter and at the end of
 * one second, and anchored effects that must land exactly. The tests after them cover bounds,
 * sequences, loops, null materials and tweens whose target goes away. Tween time and object
 * lifetime are stepped separately, so a test that destroys an object has to step m_runtime as well
 * as the engine.
 */
#include "engine/tween/UiTweens.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

// A panel with an image, a label, a canvas group, an audio source and a material, each at a known start value.
struct UiTargets {
    // Sets just the start values that differ from what a new component holds or that a test reads
    // by number. The image's colour, the group's alpha and the music's volume are left alone, and
    // the table counts on each of them starting at 1: a fade to 0 is expected at 0.75 after a
    // quarter. The label's red, green and blue differ, so a mixed-up channel shows.
    UiTargets() {
        m_rect.SetAnchoredPosition3D({10.0f, 20.0f, 0.0f});
        m_image.SetFillAmount(0.0f);
        m_label.SetColor(Color{0.2f, 0.4f, 0.6f, 1.0f});
        m_material->SetColor("_Color2", Color{0.0f, 0.0f, 0.0f, 1.0f});
    }

    // Members are built in the order they are declared, and the order matters here. The runtime
    // and its scope come before the objects, because CreateUiObject is given no runtime. The panel
    // comes before the caption that is parented to it, and both come before the references to
    // their components.
    Runtime m_runtime;
    RuntimeScope m_scope{m_runtime};
    SceneObject& m_panel{ui::CreateUiObject("Panel")};
    SceneObject& m_caption{ui::CreateUiObject("Caption", &m_panel)};
    // These references own nothing. Once the panel is destroyed and the runtime has stepped, they
    // must not be read again.
    ui::RectTransform& m_rect{ui::GetRectTransform(m_panel)};
    ui::Image& m_image{m_panel.AddComponent<ui::Image>()};
    ui::CanvasGroup& m_group{m_panel.AddComponent<ui::CanvasGroup>()};
    ui::Label& m_label{m_caption.AddComponent<ui::Label>()};
    AudioSource& m_music{m_panel.AddComponent<AudioSource>()};
    // This is the sole owner of the material in the tests, so resetting it is enough to leave the
    // material without a keeper.
    std::shared_ptr<Material> m_material{std::make_shared<Material>("Shaders/Wall", "wall")};
    // A bare float for the row whose tween has no component to write to; its address serves as the
    // key.
    float m_virtual{};
};

// Every shortcut tween is linear unless a test says otherwise.
class UiTweensTest : public TweenFixture {
protected:
    // A linear ease keeps the expected numbers simple: after a quarter of the time a value stands
    // at start + (end - start) / 4. A test that needs another curve calls SetEase on its own
    // tween.
    UiTweensTest() { m_engine.Settings().SetDefaultEase(Ease::Linear); }

    // As a member of the derived class it is built after the engine and destroyed before it, so a
    // tween still running when a test ends outlives its target for a moment.
    UiTargets m_ui;
};

// One row of the shortcut table. The callables receive the engine and the targets as arguments
// because rows are created before any fixture exists, so they can't capture either. The name is a
// view and has to refer to a string literal or something else that lives as long as the row.
struct ShortcutCase {
    std::string_view m_name;
    std::function<Tween(TweenEngine&, UiTargets&)> m_make; // a one-second tween
    std::function<float(const UiTargets&)> m_read;         // the value it moves
    float m_atQuarter;
    float m_atEnd;
    std::function<const void*(const UiTargets&)> m_key; // what KillTarget finds it by
};

// GoogleTest finds this overload through the namespace of the argument, so it has to stay beside
// the type. Without it a failing row would be printed as raw bytes instead of by name.
void PrintTo(const ShortcutCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// TweenFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class UiShortcutTest : public UiTweensTest, public testing::WithParamInterface<ShortcutCase> {};

// Runs each row twice. The first tween plays to its end and shows the value, the timing and the
// key while it is active; the second is killed by that key before it has had a single update.
TEST_P(UiShortcutTest, MovesItsValueOnTimeAndIsKeyedByItsTarget) {
    const ShortcutCase& row = GetParam();
    const Tween tween = row.m_make(m_engine, m_ui);
    // Quarter-second steps are exact in binary, so four of them add up to exactly one second and
    // the tween finishes on the last one without rounding trouble.
    Step(0.25f);
    EXPECT_NEAR(row.m_read(m_ui), row.m_atQuarter, 1e-5f);
    EXPECT_TRUE(m_engine.IsTweening(row.m_key(m_ui)));
    Steps(3, 0.25f);
    EXPECT_FLOAT_EQ(row.m_read(m_ui), row.m_atEnd);
    EXPECT_FALSE(tween.IsActive());

    // A count of exactly 1 shows two things: the new tween is registered under its target as soon
    // as it is made, and the finished one is no longer counted under the same key.
    const Tween again = row.m_make(m_engine, m_ui);
    EXPECT_EQ(m_engine.KillTarget(row.m_key(m_ui)), 1);
    EXPECT_FALSE(again.IsActive());
}

// Some rows start the same tween and read different values, so that one checks what moves and
// another what must stay. MoveAnchoredAlongX takes x from 10 to -30 and so expects 0 at a quarter,
// while its LeavesY partner expects y to remain 20. A row for a value that must not change has the
// same number in both places. Row names become test names, so they must be unique and contain just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, UiShortcutTest,
    testing::Values(
        ShortcutCase{"MoveAnchored",
                     [](TweenEngine& a_e, UiTargets& a_t) {
                         // The row reads y, which goes from 20 to -20: a quarter of the 40 units
                         // down is 10.
                         return MoveAnchored(a_e, a_t.m_rect, {50, -20}, 1);
                     },
                     [](const UiTargets& a_t) { return a_t.m_rect.AnchoredPosition().y; }, 10.0f, -20.0f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_rect; }},
        ShortcutCase{
            "MoveAnchoredAlongX",
            [](TweenEngine& a_e, UiTargets& a_t) { return MoveAnchoredAxis(a_e, a_t.m_rect, Axis::X, -30, 1); },
            [](const UiTargets& a_t) { return a_t.m_rect.AnchoredPosition().x; }, 0.0f, -30.0f,
            [](const UiTargets& a_t) -> const void* { return &a_t.m_rect; }},
        ShortcutCase{
            "MoveAnchoredAlongXLeavesY",
            [](TweenEngine& a_e, UiTargets& a_t) { return MoveAnchoredAxis(a_e, a_t.m_rect, Axis::X, -30, 1); },
            [](const UiTargets& a_t) { return a_t.m_rect.AnchoredPosition().y; }, 20.0f, 20.0f,
            [](const UiTargets& a_t) -> const void* { return &a_t.m_rect; }},
        ShortcutCase{"MoveAnchoredDepth",
                     [](TweenEngine& a_e, UiTargets& a_t) { return MoveAnchoredAxis(a_e, a_t.m_rect, Axis::Z, 8, 1); },
                     [](const UiTargets& a_t) { return a_t.m_rect.AnchoredPosition3D().z; }, 2.0f, 8.0f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_rect; }},
        ShortcutCase{"ImageColour",
                     [](TweenEngine& a_e, UiTargets& a_t) {
                         // Red goes from 1 to 0, giving 0.75 at a quarter.
                         return ChangeColor(a_e, a_t.m_image, {0, 0.5f, 1, 0.5f}, 1);
                     },
                     [](const UiTargets& a_t) { return a_t.m_image.GetColor().r; }, 0.75f, 0.0f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_image; }},
        ShortcutCase{"ImageColourMovesItsAlphaToo",
                     [](TweenEngine& a_e, UiTargets& a_t) {
                         // The same tween seen through alpha, which goes from 1 to 0.5: 1 - 0.5 /
                         // 4 = 0.875. ChangeColor therefore moves all four channels, unlike Fade,
                         // which leaves the hue alone.
                         return ChangeColor(a_e, a_t.m_image, {0, 0.5f, 1, 0.5f}, 1);
                     },
                     [](const UiTargets& a_t) { return a_t.m_image.GetColor().a; }, 0.875f, 0.5f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_image; }},
        ShortcutCase{"ImageFade", [](TweenEngine& a_e, UiTargets& a_t) { return Fade(a_e, a_t.m_image, 0, 1); },
                     [](const UiTargets& a_t) { return a_t.m_image.GetColor().a; }, 0.75f, 0.0f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_image; }},
        ShortcutCase{"LabelFadeKeepsTheHue",
                     [](TweenEngine& a_e, UiTargets& a_t) { return Fade(a_e, a_t.m_label, 0, 1); },
                     [](const UiTargets& a_t) { return a_t.m_label.GetColor().g; }, 0.4f, 0.4f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_label; }},
        ShortcutCase{"LabelFade", [](TweenEngine& a_e, UiTargets& a_t) { return Fade(a_e, a_t.m_label, 0.2f, 1); },
                     [](const UiTargets& a_t) { return a_t.m_label.GetColor().a; }, 0.8f, 0.2f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_label; }},
        ShortcutCase{"LabelColour",
                     [](TweenEngine& a_e, UiTargets& a_t) { return ChangeColor(a_e, a_t.m_label, Color::White(), 1); },
                     [](const UiTargets& a_t) { return a_t.m_label.GetColor().r; }, 0.4f, 1.0f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_label; }},
        ShortcutCase{"CanvasGroupFade", [](TweenEngine& a_e, UiTargets& a_t) { return Fade(a_e, a_t.m_group, 0, 1); },
                     [](const UiTargets& a_t) { return a_t.m_group.Alpha(); }, 0.75f, 0.0f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_group; }},
        ShortcutCase{"FillAmount", [](TweenEngine& a_e, UiTargets& a_t) { return Fill(a_e, a_t.m_image, 1, 1); },
                     [](const UiTargets& a_t) { return a_t.m_image.FillAmount(); }, 0.25f, 1.0f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_image; }},
        ShortcutCase{"AudioVolume",
                     [](TweenEngine& a_e, UiTargets& a_t) { return FadeVolume(a_e, a_t.m_music, 0.2f, 1); },
                     [](const UiTargets& a_t) { return a_t.m_music.Volume(); }, 0.8f, 0.2f,
                     [](const UiTargets& a_t) -> const void* { return &a_t.m_music; }},
        ShortcutCase{"MaterialColourByName",
                     [](TweenEngine& a_e, UiTargets& a_t) {
                         // _Color2 starts as opaque black, so blue climbs from 0 to 1 and reads
                         // 0.25 at a quarter.
                         return ChangeColor(a_e, a_t.m_material, Color::White(), 1, "_Color2");
                     },
                     [](const UiTargets& a_t) { return a_t.m_material->GetColor("_Color2").b; }, 0.25f, 1.0f,
                     [](const UiTargets& a_t) -> const void* { return a_t.m_material.get(); }},
        ShortcutCase{"MaterialColourLeavesTheMainColour",
                     [](TweenEngine& a_e, UiTargets& a_t) {
                         // The main colour's alpha is expected to stay 0. Had the tween ignored
                         // the property name and written the main colour, alpha would have moved
                         // towards white's 1.
                         return ChangeColor(a_e, a_t.m_material, Color::White(), 1, "_Color2");
                     },
                     [](const UiTargets& a_t) { return a_t.m_material->GetMainColor().a; }, 0.0f, 0.0f,
                     [](const UiTargets& a_t) -> const void* { return a_t.m_material.get(); }},
        ShortcutCase{"MaterialFade",
                     [](TweenEngine& a_e, UiTargets& a_t) { return Fade(a_e, a_t.m_material, 0.0f, 1, "_Color2"); },
                     [](const UiTargets& a_t) { return a_t.m_material->GetColor("_Color2").a; }, 0.75f, 0.0f,
                     [](const UiTargets& a_t) -> const void* { return a_t.m_material.get(); }},
        ShortcutCase{
            "MaterialFloat",
            [](TweenEngine& a_e, UiTargets& a_t) { return ChangeFloat(a_e, a_t.m_material, "_Dissolve", 2, 1); },
            [](const UiTargets& a_t) { return a_t.m_material->GetFloat("_Dissolve"); }, 0.5f, 2.0f,
            [](const UiTargets& a_t) -> const void* { return a_t.m_material.get(); }},
        ShortcutCase{
            "FloatValue",
            [](TweenEngine& a_e, UiTargets& a_t) {
                // Float knows just a callback, so the row names a target itself; without SetTarget
                // there would be nothing for IsTweening and KillTarget to match. The value runs
                // from 2 to 6 and is 3 at a quarter.
                return Float(a_e, 2, 6, 1, [&a_t](float a_v) { a_t.m_virtual = a_v; }).SetTarget(&a_t.m_virtual);
            },
            [](const UiTargets& a_t) { return a_t.m_virtual; }, 3.0f, 6.0f,
            [](const UiTargets& a_t) -> const void* { return &a_t.m_virtual; }}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// One row of the effects table. Each m_make is handed a random source, though just the shake draws
// on it. For a punch or a shake m_end is the start position {10, 20}; for a jump it is the landing
// point.
struct AnchoredEffectCase {
    std::string_view m_name;
    std::function<Tween(TweenEngine&, UiTargets&, Random&)> m_make; // at most half a second
    Vector2 m_end;
};

void PrintTo(const AnchoredEffectCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class AnchoredEffectTest : public UiTweensTest, public testing::WithParamInterface<AnchoredEffectCase> {};

// Checks that an effect leaves its start, is keyed by the rectangle and lands without any residue.
// The final comparison is exact on purpose: an effect that ended a rounding error away from its
// rest would drift a little further each time it was played.
TEST_P(AnchoredEffectTest, MovesAndEndsExactlyOnItsRestOrEnd) {
    const AnchoredEffectCase& row = GetParam();
    // A fixed seed gives the shake the same offsets on every run.
    Random random(9);
    const Tween tween = row.m_make(m_engine, m_ui, random);
    Step(0.1f);
    // Oscillating effects can cross their rest position, so a new row needs a duration and vibrato
    // that leave it off {10, 20} at 0.1 seconds.
    EXPECT_NE(m_ui.m_rect.AnchoredPosition(), (Vector2{10.0f, 20.0f}));
    EXPECT_TRUE(m_engine.IsTweening(&m_ui.m_rect));
    // Brings the total to 0.6 seconds, past the longest row's 0.45. A row longer than half a
    // second would need more steps here.
    Steps(5, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(m_ui.m_rect.AnchoredPosition().x, row.m_end.x);
    EXPECT_EQ(m_ui.m_rect.AnchoredPosition().y, row.m_end.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnchoredEffectTest,
    testing::Values(
        AnchoredEffectCase{"Punch",
                           [](TweenEngine& a_e, UiTargets& a_t, Random&) {
                               return PunchAnchored(a_e, a_t.m_rect, {0.0f, 25.0f}, 0.25f, {.m_vibrato = 25});
                           },
                           {10.0f, 20.0f}},
        AnchoredEffectCase{"ShakeFadingOut",
                           [](TweenEngine& a_e, UiTargets& a_t, Random& a_r) {
                               return ShakeAnchored(a_e, a_t.m_rect, 0.45f, {70.0f, 70.0f}, {.m_vibrato = 60}, a_r);
                           },
                           {10.0f, 20.0f}},
        AnchoredEffectCase{"JumpFortyBelow",
                           [](TweenEngine& a_e, UiTargets& a_t, Random&) {
                               // From y = 20 to y = -20 is the forty units of the row's name.
                               return JumpAnchored(a_e, a_t.m_rect, {10.0f, -20.0f}, -30.0f, 1, 0.35f);
                           },
                           {10.0f, -20.0f}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(UiTweensTest, AnOvershootingEaseStopsAtTheBoundsOfAlphaAndFill) {
    // OutBack runs past its end before settling, so the raw fill would exceed 1 on the way. The
    // extremes are collected over every frame because the end value alone would not show that.
    Fill(m_engine, m_ui.m_image, 1.0f, 1.0f).SetEase(Ease::OutBack);
    Fade(m_engine, m_ui.m_group, 0.0f, 1.0f).SetEase(Ease::InBack);
    float highestFill = 0.0f;
    float lowestAlpha = 1.0f;
    // Ten steps of 0.1f add up to slightly more than one second, so both tweens finish inside the
    // loop.
    for (int frame = 0; frame < 10; ++frame) {
        Step(0.1f);
        highestFill = std::max(highestFill, m_ui.m_image.FillAmount());
        lowestAlpha = std::min(lowestAlpha, m_ui.m_group.Alpha());
    }
    EXPECT_EQ(highestFill, 1.0f);
    EXPECT_EQ(lowestAlpha, 0.0f);
    EXPECT_EQ(m_ui.m_group.Alpha(), 0.0f);
}

TEST_F(UiTweensTest, DoorsSlideTogetherAndTheLastSlideEndsTheSequence) {
    SceneObject& right = ui::CreateUiObject("RightDoor", &m_ui.m_panel);
    ui::RectTransform& rightRect = ui::GetRectTransform(right);
    // The timeline is 0 to 0.5 for both doors, since Join starts its tween together with the one
    // appended before it, then an empty gap to 0.75, then the fade to 1.
    m_engine.NewSequence()
        .Append(MoveAnchoredAxis(m_engine, m_ui.m_rect, Axis::X, -100.0f, 0.5f))
        .Join(MoveAnchoredAxis(m_engine, rightRect, Axis::X, 100.0f, 0.5f).OnComplete(Recorder("doors open")))
        .AppendInterval(0.25f)
        .Append(Fade(m_engine, m_ui.m_group, 0.0f, 0.25f))
        .OnComplete(Recorder("Complete"));
    std::vector<Vector2> seen;
    for (int frame = 0; frame < 4; ++frame) {
        Step(0.25f);
        // Vector2 is used as a plain pair here: the right door's x and the group's alpha, one
        // entry per frame.
        seen.push_back({rightRect.AnchoredPosition().x, m_ui.m_group.Alpha()});
    }
    // The door is halfway at 0.25 and open at 0.5. The third frame ends with the gap at 0.75, so
    // alpha is still 1, and the fourth plays the whole fade.
    EXPECT_EQ(seen, (std::vector<Vector2>{{50.0f, 1.0f}, {100.0f, 1.0f}, {100.0f, 1.0f}, {100.0f, 0.0f}}));
    EXPECT_EQ(m_ui.m_rect.AnchoredPosition().x, -100.0f);
    // Step moves the clock before it updates the engine, so a callback is logged with the time at
    // which its frame ends.
    EXPECT_EQ(m_events, (Events{"doors open@0.5", "Complete@1"}));
}

TEST_F(UiTweensTest, AFloatValueHandsEveryStepToItsCallbackAndLoops) {
    std::vector<float> values;
    // Two half-second loops take one second: up to 1, then back to 0.
    Float(m_engine, 0.0f, 1.0f, 0.5f, [&](float a_v) { values.push_back(a_v); }).SetLoops(2, LoopType::Yoyo);
    // The fifth step comes after the end. That just four values arrive shows that the callback
    // runs once per update, not at creation and not after completion.
    Steps(5, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}));
}

// The tweens of a destroyed object are killed at their next update: nothing writes to the freed components and
// no callback runs. The runtime's step frees the object before the tween engine updates again.
TEST_F(UiTweensTest, AUiTweenDiesWithItsDestroyedObjectWithoutTouchingIt) {
    bool called = false;
    // One tween for each kind of target. The label sits on the caption, a child of the panel, so
    // its tween also shows that destroying a parent reaches its children.
    std::vector<Tween> tweens{Fade(m_engine, m_ui.m_image, 0.0f, 1.0f), Fade(m_engine, m_ui.m_label, 0.0f, 1.0f),
                              Fade(m_engine, m_ui.m_group, 0.0f, 1.0f), FadeVolume(m_engine, m_ui.m_music, 0.0f, 1.0f),
                              MoveAnchored(m_engine, m_ui.m_rect, {0.0f, 0.0f}, 1.0f)};
    // Both callbacks set the same flag, so even OnKill has to stay silent when the target is gone.
    for (const Tween& tween : tweens)
        tween.OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Step(0.25f);
    Destroy(m_ui.m_panel);
    // A step of zero seconds is enough to free the panel, and the tweens see no time pass.
    m_ui.m_runtime.Step(0.0);
    Step(0.25f);
    // Takes the total to 1.5 seconds. A tween that had survived would have completed by now and
    // set the flag.
    Step(1.0f);
    for (const Tween& tween : tweens)
        EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(m_engine.ActiveCount(), 0u);
}

// A tween must not keep its material alive. If it held a share of its own, the 1.25 seconds
// stepped here would carry it past its one-second duration and completed would be true.
TEST_F(UiTweensTest, AMaterialTweenDiesWhenNobodyKeepsTheMaterial) {
    bool completed = false;
    const Tween tween =
        ChangeFloat(m_engine, m_ui.m_material, "_Dissolve", 1.0f, 1.0f).OnComplete([&] { completed = true; });
    Step(0.25f);
    m_ui.m_material.reset();
    Steps(4, 0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
}

// A null material is refused when the tween is requested, not at its first update. The count of 0
// shows that the refused calls leave no half-made tween in the engine.
TEST_F(UiTweensTest, AMaterialTweenNeedsAMaterial) {
    EXPECT_THROW(ChangeColor(m_engine, nullptr, Color::White(), 1.0f), std::invalid_argument);
    EXPECT_THROW(Fade(m_engine, std::shared_ptr<Material>{}, 0.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(ChangeFloat(m_engine, nullptr, "_Dissolve", 1.0f, 1.0f), std::invalid_argument);
    EXPECT_EQ(m_engine.ActiveCount(), 0u);
}

} // namespace
} // namespace engine::tween
