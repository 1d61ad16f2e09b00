/*
 * Drives toggles, a slider and scrollbars with simulated taps and drags as well as with direct
 * setter calls. The checks cover the resulting value, the change events and how the value is
 * shown, which is by tint alpha for a check mark and by anchors for fills and handles. The
 * listeners append to lists in the fixtures, so a test compares the whole sequence of events and
 * also catches one too many.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

// Gives each test one canvas, and toggles that log their changes in m_events as "Name on" or "Name
// off".
class ControlsTest : public test::UiTestScene {
protected:
    // Puts the toggle on its background image, which is also the graphic it tints, and adds a 10
    // by 10 check mark as a child at the same corner.
    Toggle& MakeToggle(const std::string& a_name, Rect a_screen) {
        Image& background = MakeImage(m_canvas, a_name, a_screen);
        Toggle& toggle = background.Object().AddComponent<Toggle>();
        toggle.SetTargetGraphic(&background);
        Image& check = MakeImage(background.Object(), a_name + "Check", {a_screen.x, a_screen.y, 10, 10});
        // The check mark lies over the background, so it is taken out of raycasts and a press
        // there hits the background that carries the toggle.
        check.SetRaycastTarget(false);
        toggle.SetGraphic(&check);
        // The name is captured by copy because the listener runs long after a_name has gone.
        toggle.OnValueChanged().AddListener(
            [this, a_name](bool a_on) { m_events.push_back(a_name + (a_on ? " on" : " off")); });
        return toggle;
    }

    SceneObject& m_canvas{MakeCanvas("Canvas")};
};

TEST_F(ControlsTest, AClickFlipsAToggleAndShowsItsCheckMark) {
    Toggle& sound = MakeToggle("Sound", {100, 100, 200, 100});
    Tap({150, 150});
    EXPECT_TRUE(sound.IsOn());
    EXPECT_FLOAT_EQ(sound.GetGraphic()->Tint().a, 1.0f);
    Tap({150, 150});
    EXPECT_FALSE(sound.IsOn());
    EXPECT_FLOAT_EQ(sound.GetGraphic()->Tint().a, 0.0f);
    // Turns the toggle on without an event, so the list below holds two entries and not three.
    sound.SetIsOnWithoutNotify(true);
    EXPECT_THAT(m_events, ElementsAre("Sound on", "Sound off"));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    ToggleGroup& tabs = m_canvas.AddComponent<ToggleGroup>();
    Toggle& first = MakeToggle("First", {100, 100, 200, 100});
    Toggle& second = MakeToggle("Second", {400, 100, 200, 100});
    first.SetGroup(&tabs);
    second.SetGroup(&tabs);
    m_runtime.Step(); // the group starts with its first member on
    EXPECT_TRUE(first.IsOn());
    // Drops whatever was logged while the group settled, so that the list below holds only what
    // the taps caused.
    m_events.clear();

    Tap({450, 150});
    EXPECT_TRUE(second.IsOn());
    EXPECT_FALSE(first.IsOn());
    // The last one on stays on, and says nothing.
    Tap({450, 150});
    EXPECT_TRUE(second.IsOn());
    // The group turns the old toggle off before the new one reports, hence "First off" ahead of
    // "Second on".
    EXPECT_THAT(m_events, ElementsAre("First off", "Second on"));

    // Now a tap on the one toggle that is on may turn it off and leave the group with none.
    tabs.SetAllowSwitchOff(true);
    Tap({450, 150});
    EXPECT_FALSE(tabs.AnyTogglesOn());
}

// A slider from 0 to 10 whose handle moves over a 200-wide track at (100, 500).
class SliderTest : public ControlsTest {
protected:
    // Runs after all the members below are made. The listener is attached last, so nothing the
    // setup raises can end up in m_values.
    SliderTest() {
        m_slider.SetHandleRect(&m_handle);
        m_slider.SetFillRect(&m_fill);
        m_slider.SetMaxValue(10.0f);
        m_slider.OnValueChanged().AddListener([this](float a_value) { m_values.push_back(a_value); });
    }

    // Before the slider: its listener writes here until the scene goes.
    std::vector<float> m_values;
    // The order of these members matters: the slider is added to this object, and the fill and the
    // handle become its children.
    SceneObject& m_sliderObject{MakeImage(m_canvas, "Volume", {100, 500, 200, 40}).Object()};
    Slider& m_slider{m_sliderObject.AddComponent<Slider>()};
    RectTransform& m_fill{GetRectTransform(MakeBox(m_sliderObject, "Fill", {100, 500, 0, 40}))};
    RectTransform& m_handle{GetRectTransform(MakeImage(m_sliderObject, "Handle", {100, 500, 20, 40}).Object())};
};

TEST_F(SliderTest, ThePressPointAndTheDragSetTheValue) {
    Press({150, 520}); // a quarter along the track
    EXPECT_FLOAT_EQ(m_slider.Value(), 2.5f);
    MoveTo({250, 520}); // no threshold for sliders
    // (250 − 100) / 200 = 0.75 of the track, which is 7.5 on a range of 0 to 10.
    EXPECT_FLOAT_EQ(m_slider.Value(), 7.5f);
    MoveTo({400, 520}); // past the end
    // (400 − 100) / 200 = 1.5 is held at 1, so the value stops at the maximum.
    EXPECT_FLOAT_EQ(m_slider.Value(), 10.0f);
    Release();
    EXPECT_THAT(m_values, ElementsAre(2.5f, 7.5f, 10.0f));
    EXPECT_TRUE(Near(m_fill.AnchorMax(), {1.0f, 1.0f}));
    EXPECT_TRUE(Near(m_handle.AnchorMin(), {1.0f, 0.0f}));
}

TEST_F(SliderTest, ValuesAreClampedAndRoundedAndShownByTheAnchors) {
    m_slider.SetWholeNumbers(true);
    m_slider.SetValue(3.6f);
    // 3.6 rounds to 4, and 4 of 10 gives the 0.4 that both anchors show.
    EXPECT_FLOAT_EQ(m_slider.Value(), 4.0f);
    EXPECT_FLOAT_EQ(m_slider.NormalizedValue(), 0.4f);
    EXPECT_TRUE(Near(m_fill.AnchorMax(), {0.4f, 1.0f}));
    EXPECT_TRUE(Near(m_handle.AnchorMin(), {0.4f, 0.0f}));
    m_slider.SetValue(-5.0f);
    EXPECT_FLOAT_EQ(m_slider.Value(), 0.0f);
    m_slider.SetDirection(SliderDirection::RightToLeft);
    // The value is still 0, but from right to left that is the right end, anchor 1. Turning the
    // slider round raises no event, as the list below shows.
    EXPECT_TRUE(Near(m_handle.AnchorMin(), {1.0f, 0.0f}));
    EXPECT_THAT(m_values, ElementsAre(4.0f, 0.0f));
}

TEST_F(ControlsTest, AScrollbarPlacesItsHandleAndStepsItsValue) {
    SceneObject& track = MakeImage(m_canvas, "Track", {100, 800, 400, 20}).Object();
    Scrollbar& bar = track.AddComponent<Scrollbar>();
    RectTransform& handle = GetRectTransform(MakeImage(track, "Handle", {100, 800, 100, 20}).Object());
    bar.SetHandleRect(&handle);
    bar.SetSize(0.25f);
    bar.SetValue(0.5f);
    // The handle covers a quarter, its start at 0.5 × (1 − 0.25).
    EXPECT_TRUE(Near(handle.AnchorMin(), {0.375f, 0.0f}));
    // The end is the start plus the size: 0.375 + 0.25.
    EXPECT_TRUE(Near(handle.AnchorMax(), {0.625f, 1.0f}));
    bar.SetNumberOfSteps(3);
    bar.SetValue(0.7f);
    // Three steps allow 0, 0.5 and 1. 0.7 is nearer to 0.5, while 0.8 below is nearer to 1.
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    bar.SetValue(0.8f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
}

TEST_F(ControlsTest, DraggingAScrollbarHandleMovesItsValue) {
    SceneObject& track = MakeImage(m_canvas, "Track", {100, 800, 400, 20}).Object();
    Scrollbar& bar = track.AddComponent<Scrollbar>();
    RectTransform& handle = GetRectTransform(MakeImage(track, "Handle", {100, 800, 100, 20}).Object());
    bar.SetHandleRect(&handle);
    bar.SetSize(0.25f);
    bar.SetValue(0.0f);
    // The size delta is added to the span of the anchors. At zero the handle is exactly a quarter
    // of the 400-wide track, from 100 to 200, which puts the press below at its middle.
    handle.SetSizeDelta(Vector2::Zero());
    Press({150, 810});  // the middle of the handle
    MoveTo({300, 810}); // 150 of the 300 the handle can travel
    Release();
    // The handle can travel 400 − 100 = 300, so a drag of 150 gives a value of 0.5.
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-5f);
}

} // namespace
} // namespace engine::ui
