/*
 * Feeds simulated touches and keys through whole frames and checks who hears of them: which object
 * a raycast hits, which handlers get the press, drag, drop, enter and exit events, and in what
 * order. Further tests cover selection, canvas groups and several fingers at once. Buttons report
 * through click counters, while recorders and triggers write to the shared m_events list, which is
 * compared as a whole, so a missing, extra or misplaced event fails the test. The lists are
 * cleared between phases where only the later events matter.
 */
#include "engine/ui/EventSystem.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/EventRecorder.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test one canvas and click counters that live as long as the buttons' listeners.
class EventSystemTest : public test::UiTestScene {
protected:
    // Counts the clicks of a button.
    int& CountClicks(Button& a_button) {
        // The listener and the caller both keep a reference to this element, so the vector must
        // never reallocate. The space reserved below is enough for eight counters in one test;
        // raise it before asking for more.
        int& count = m_clicks.emplace_back(0);
        a_button.OnClick().AddListener([&count] { ++count; });
        return count;
    }

    // Before the canvas: the buttons' listeners count into it until the scene goes.
    std::vector<int> m_clicks = [] {
        std::vector<int> counts;
        // Reserved up front so that emplace_back leaves the earlier counters where they are. The
        // buffer goes into the member with the returned vector.
        counts.reserve(8);
        return counts;
    }();
    SceneObject& m_canvas{MakeCanvas("Canvas")};
};

TEST_F(EventSystemTest, AClickReachesTheTopmostButton) {
    Button& behind = MakeButton(m_canvas, "Behind", {100, 100, 300, 300});
    // Made later under the same parent, so it lies above the first button where the two overlap,
    // from 200 to 400 on both axes.
    Button& front = MakeButton(m_canvas, "Front", {200, 200, 300, 300});
    const int& behindClicks = CountClicks(behind);
    const int& frontClicks = CountClicks(front);

    Tap({300, 300}); // where they overlap
    Tap({150, 150}); // the back one only

    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(behindClicks, 1);
}

// One row of the table below: what is put over or around the button, and how many clicks a single
// tap must then give.
struct CoverCase {
    std::string m_name;
    // Puts something over (or around) the button at (100, 100, 300, 300) on the canvas.
    std::function<void(test::UiTestScene&, SceneObject& a_canvas, Button& a_button)> m_cover;
    // The clicks expected from one tap at the centre of the button.
    int m_clicks;
};

// GoogleTest finds this function through the argument's namespace and prints the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const CoverCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// Adds the table row to the ordinary fixture, so that every row runs with a fresh scene and its
// own counter.
class CoveredButtonTest : public EventSystemTest, public testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredButtonTest, ClicksOnlyWhatNothingBlocks) {
    const CoverCase& row = GetParam();
    Button& button = MakeButton(m_canvas, "Play", {100, 100, 300, 300});
    const int& clicks = CountClicks(button);
    // Runs after the button is made, so that a panel added to the same canvas becomes a later
    // sibling and lies on top.
    row.m_cover(*this, m_canvas, button);
    // The centre of the button, also inside the full-screen panel and the icon that some rows add.
    Tap({250, 250});
    EXPECT_EQ(clicks, row.m_clicks);
}

// Adds an image over the whole 1080 by 1920 screen, and so over the button. It is returned so that
// a row can switch off a single property that might make it block.
Image& Panel(SceneObject& a_parent) {
    return test::UiTestScene::MakeImage(a_parent, "Panel", {0, 0, 1080, 1920});
}

// Each row becomes a test of its own. Most rows come in contrasting pairs that differ in one
// setting, so a failure points at the rule that broke.
INSTANTIATE_TEST_SUITE_P(
    Table, CoveredButtonTest,
    testing::Values(
        CoverCase{"NothingOnTop", [](test::UiTestScene&, SceneObject&, Button&) {}, 1},
        CoverCase{"PanelOnTop", [](test::UiTestScene&, SceneObject& a_canvas, Button&) { (void)Panel(a_canvas); }, 0},
        CoverCase{"PanelThatIsNoRaycastTarget",
                  [](test::UiTestScene&, SceneObject& a_canvas, Button&) { Panel(a_canvas).SetRaycastTarget(false); },
                  1},
        CoverCase{"InactivePanel",
                  [](test::UiTestScene&, SceneObject& a_canvas, Button&) { Panel(a_canvas).Object().SetActive(false); },
                  1},
        CoverCase{"DisabledPanelImage",
                  [](test::UiTestScene&, SceneObject& a_canvas, Button&) { Panel(a_canvas).SetEnabled(false); }, 1},
        CoverCase{"PanelInAGroupThatDoesNotBlock",
                  [](test::UiTestScene&, SceneObject& a_canvas, Button&) {
                      // The group sits on the panel itself, so only the panel drops out of the
                      // raycast and the button behind it is hit.
                      Panel(a_canvas).Object().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                  },
                  1},
        CoverCase{"InvisiblePanelInAGroupStillBlocks",
                  [](test::UiTestScene&, SceneObject& a_canvas, Button&) {
                      // Alpha changes only how the panel is drawn; the raycast still meets it and
                      // the button gets nothing.
                      Panel(a_canvas).Object().AddComponent<CanvasGroup>().SetAlpha(0.0f);
                  },
                  0},
        CoverCase{"ButtonInAGroupThatDoesNotBlock",
                  [](test::UiTestScene&, SceneObject& a_canvas, Button&) {
                      // Here the group is on the canvas above the button, so the button itself can
                      // no longer be hit.
                      a_canvas.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                  },
                  0},
        CoverCase{"GroupThatIgnoresABlockingParent",
                  [](test::UiTestScene&, SceneObject& a_canvas, Button& a_button) {
                      a_canvas.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                      // The button's own group stops the search upwards, so the canvas group's
                      // setting no longer reaches it and the tap counts again.
                      a_button.Object().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
                  },
                  1},
        CoverCase{
            "PanelOnAHigherCanvas",
            [](test::UiTestScene& a_scene, SceneObject&, Button&) { (void)Panel(a_scene.MakeCanvas("Overlay", 5)); },
            0},
        CoverCase{
            "PanelOnALowerCanvas",
            [](test::UiTestScene& a_scene, SceneObject&, Button&) { (void)Panel(a_scene.MakeCanvas("Underlay", -5)); },
            1},
        CoverCase{"ImageInsideTheButton",
                  [](test::UiTestScene&, SceneObject&, Button& a_button) {
                      (void)test::UiTestScene::MakeImage(a_button.Object(), "Icon", {150, 150, 200, 200});
                  },
                  1},
        CoverCase{"ButtonDisabled",
                  [](test::UiTestScene&, SceneObject&, Button& a_button) { a_button.SetEnabled(false); }, 0}),
    kRowName);

TEST_F(EventSystemTest, AButtonThatIsNotInteractableSwallowsTheClick) {
    Button& behind = MakeButton(m_canvas, "Behind", {100, 100, 300, 300});
    Button& front = MakeButton(m_canvas, "Front", {100, 100, 300, 300});
    const int& behindClicks = CountClicks(behind);
    const int& frontClicks = CountClicks(front);
    // Only the reaction is switched off. The front button is still hit by the raycast, and so it
    // keeps the press from reaching the one behind.
    front.SetInteractable(false);

    Tap({250, 250});

    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(front.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    // A button that is not interactable is not selected by the press either.
    EXPECT_EQ(m_eventSystem.CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, AGroupThatIsNotInteractableDisablesTheButtonsBelow) {
    Button& button = MakeButton(m_canvas, "Play", {100, 100, 300, 300});
    const int& clicks = CountClicks(button);
    CanvasGroup& group = m_canvas.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({250, 250});
    EXPECT_EQ(clicks, 0);
    // The button's own flag was never touched; the state comes from the group on the canvas above
    // it.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);

    group.SetInteractable(true);
    // No frame has run since the group changed, so the group must have told the button at once.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Normal);
    Tap({250, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ABackgroundWithoutHandlersPassesPressesUpToItsParent) {
    // A plain box without an image. The recorder on it hears events only because the picture
    // inside is hit.
    SceneObject& card = MakeBox(m_canvas, "Card", {100, 100, 300, 300});
    card.AddComponent<test::EventRecorder>(m_events);
    (void)MakeImage(card, "Picture", {150, 150, 100, 100});
    // The tap hits the picture, which handles nothing, so each event goes to the nearest parent
    // that does. The exit comes last, because a lifted finger is no longer over anything.
    Tap({200, 200});
    EXPECT_THAT(m_events, ElementsAre("Card.PointerEnter", "Card.PointerDown", "Card.InitializePotentialDrag",
                                      "Card.PointerUp", "Card.PointerClick", "Card.PointerExit"));
}

TEST_F(EventSystemTest, AReleaseAwayFromThePressedButtonIsNoClick) {
    Button& button = MakeButton(m_canvas, "Play", {100, 100, 300, 300});
    const int& clicks = CountClicks(button);
    Press({250, 250});
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // Leaves the button while still holding it, so the release finds another target than the press
    // did.
    MoveTo({700, 700});
    Release();
    EXPECT_EQ(clicks, 0);

    Press({250, 250});
    MoveTo({700, 700});
    // Back on the button before the release. Only the place of the release counts, not the way
    // there, so this press is a click.
    MoveTo({260, 260});
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragEventsArriveInOrderOncePastTheThreshold) {
    SceneObject& knob = MakeImage(m_canvas, "Knob", {100, 100, 200, 200}).Object();
    knob.AddComponent<test::EventRecorder>(m_events);
    SceneObject& target = MakeImage(m_canvas, "Target", {600, 100, 200, 200}).Object();
    target.AddComponent<test::EventRecorder>(m_events);
    // Set explicitly because the moves below are chosen around it: 6 pixels stay under the limit
    // and 15 go over it.
    m_eventSystem.SetPixelDragThreshold(10);

    Press({150, 150});
    MoveTo({156, 150}); // 6 pixels: not yet a drag
    MoveTo({165, 150}); // 15 pixels from the press
    MoveTo({650, 150}); // over the target
    Release();

    // A drag reports the distance from the last move, not from the press: 165 − 156 = 9, then 650
    // − 165 = 485. In the frame that reaches the target, the exit and enter come before the drag
    // event. The release gives no click, because it is over another object than the press, and the
    // drop arrives before the drag ends.
    EXPECT_THAT(m_events,
                ElementsAre("Knob.PointerEnter", "Knob.PointerDown", "Knob.InitializePotentialDrag", "Knob.BeginDrag",
                            "Knob.Drag(9)", "Knob.PointerExit", "Target.PointerEnter", "Knob.Drag(485)",
                            "Knob.PointerUp", "Target.Drop", "Knob.EndDrag", "Target.PointerExit"));
}

TEST_F(EventSystemTest, AZeroThresholdStartsTheDragOnTheFirstMove) {
    SceneObject& knob = MakeImage(m_canvas, "Knob", {100, 100, 200, 200}).Object();
    knob.AddComponent<test::EventRecorder>(m_events);
    // With no threshold a single pixel is enough, and the first drag event already carries that
    // pixel.
    m_eventSystem.SetPixelDragThreshold(0);
    Press({150, 150});
    MoveTo({151, 150});
    Release();
    // Released over itself: the press it dragged still clicks, and it is also where the drop lands.
    EXPECT_THAT(m_events, ElementsAre("Knob.PointerEnter", "Knob.PointerDown", "Knob.InitializePotentialDrag",
                                      "Knob.BeginDrag", "Knob.Drag(1)", "Knob.PointerUp", "Knob.PointerClick",
                                      "Knob.Drop", "Knob.EndDrag", "Knob.PointerExit"));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerUpToTheCommonParent) {
    // Adds a trigger that logs the enters and exits of one object. The name is copied into the
    // listeners, which outlive this call.
    const auto listen = [this](SceneObject& a_object) {
        EventTrigger& trigger = a_object.AddComponent<EventTrigger>();
        const std::string name = a_object.Name();
        trigger.AddEntry(EventTriggerType::PointerEnter).AddListener([this, name](BaseEventData&) {
            m_events.push_back(name + ".Enter");
        });
        trigger.AddEntry(EventTriggerType::PointerExit).AddListener([this, name](BaseEventData&) {
            m_events.push_back(name + ".Exit");
        });
    };
    // The row has no image of its own and is entered only through the two images inside it. The
    // gap from 500 to 580 is never touched here.
    SceneObject& row = MakeBox(m_canvas, "Row", {0, 0, 1080, 400});
    SceneObject& left = MakeImage(row, "Left", {0, 0, 500, 400}).Object();
    SceneObject& right = MakeImage(row, "Right", {580, 0, 500, 400}).Object();
    listen(row);
    listen(left);
    listen(right);

    Press({100, 100});
    // Entering goes from the object that was hit up through its parents, so the child is heard
    // before the row.
    EXPECT_THAT(m_events, ElementsAre("Left.Enter", "Row.Enter"));
    m_events.clear();
    MoveTo({700, 100});
    // The row holds both, so it hears nothing.
    EXPECT_THAT(m_events, ElementsAre("Left.Exit", "Right.Enter"));
    EXPECT_TRUE(m_eventSystem.IsPointerOverGameObject());

    m_events.clear();
    Release();
    // The row was entered together with the left image, before the right one, and it is also the
    // first to be left when the finger lifts.
    EXPECT_THAT(m_events, ElementsAre("Row.Exit", "Right.Exit"));
    EXPECT_FALSE(m_eventSystem.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TriggerEntriesHearTheirEvents) {
    Button& button = MakeButton(m_canvas, "Play", {100, 100, 300, 300});
    EventTrigger& trigger = button.Object().AddComponent<EventTrigger>();
    // These listeners capture by reference but touch only members of the fixture, so they stay
    // valid beyond this function.
    trigger.AddEntry(EventTriggerType::BeginDrag).AddListener([&](BaseEventData&) { m_events.push_back("begin"); });
    trigger.AddEntry(EventTriggerType::EndDrag).AddListener([&](BaseEventData&) { m_events.push_back("end"); });
    trigger.AddEntry(EventTriggerType::PointerClick).AddListener([&](BaseEventData&) { m_events.push_back("click"); });
    const int& clicks = CountClicks(button);

    Press({200, 200});
    // Both moves stay on the button, which reaches from 100 to 400, so the release at 300 still
    // counts for the object that was pressed.
    MoveTo({260, 200});
    MoveTo({300, 200});
    Release();
    Tap({200, 200});

    // The drag was released over the button that was pressed, so the trigger's own click still came.
    EXPECT_THAT(m_events, ElementsAre("begin", "click", "end", "click"));
    // One click comes from the release that ended the drag, the other from the tap.
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, APressSelectsAndAPressElsewhereDeselects) {
    Button& button = MakeButton(m_canvas, "Play", {100, 100, 300, 300});
    Tap({200, 200});
    EXPECT_EQ(m_eventSystem.CurrentSelectedGameObject(), &button.Object());
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);
    // Nothing lies at this point. A press on empty space clears the selection, and the button goes
    // back to its normal state.
    Tap({900, 1500});
    EXPECT_EQ(m_eventSystem.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(EventSystemTest, ReturnSubmitsTheSelectedButton) {
    Button& button = MakeButton(m_canvas, "Play", {100, 100, 300, 300});
    const int& clicks = CountClicks(button);
    // A key press is down in one frame and up in the next.
    Touches().PressKey(KeyCode::Return);
    // Two frames let the key go down and up again, so the second Return below is a new press. With
    // nothing selected, this first one has nobody to go to.
    m_runtime.RunFrames(2);
    EXPECT_EQ(clicks, 0);
    m_eventSystem.SetSelectedGameObject(&button.Object());
    Touches().PressKey(KeyCode::Return);
    m_runtime.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheStateTintShowsOnTheTargetGraphic) {
    Button& button = MakeButton(m_canvas, "Play", {100, 100, 300, 300});
    // The image the button tints, kept by reference so that each check reads its current tint.
    const Graphic& background = *button.TargetGraphic();
    Press({200, 200});
    EXPECT_EQ(background.Tint(), button.Colors().m_pressedColor);
    Release();
    // The press also selected the button, so after the release it shows the selected colour and
    // not the normal one.
    EXPECT_EQ(background.Tint(), button.Colors().m_selectedColor);
    button.SetInteractable(false);
    EXPECT_EQ(background.Tint(), button.Colors().m_disabledColor);
    // The alpha of the disabled colour must also reach the colour the graphic shows, not only its
    // stored tint.
    EXPECT_FLOAT_EQ(background.ShownColor().a, button.Colors().m_disabledColor.a);
}

TEST_F(EventSystemTest, SelectingFromASelectHandlerIsRefused) {
    Button& first = MakeButton(m_canvas, "First", {100, 100, 300, 300});
    Button& second = MakeButton(m_canvas, "Second", {500, 100, 300, 300});
    EventTrigger& trigger = first.Object().AddComponent<EventTrigger>();
    // This listener runs while the first button is still being selected, so its own request comes
    // in the middle of another change.
    trigger.AddEntry(EventTriggerType::Select).AddListener([&](BaseEventData&) {
        m_eventSystem.SetSelectedGameObject(&second.Object());
    });
    // Made before the selection, so that the message logged during it is caught.
    LogCapture log;
    m_eventSystem.SetSelectedGameObject(&first.Object());
    // The nested request is dropped, not queued: the first button stays selected, and the log
    // names the one that was refused by its path.
    EXPECT_EQ(m_eventSystem.CurrentSelectedGameObject(), &first.Object());
    EXPECT_TRUE(log.Contains("refused to select \"Canvas/Second\""));
}

TEST_F(EventSystemTest, ADisabledEventSystemDeliversNothing) {
    Button& button = MakeButton(m_canvas, "Play", {100, 100, 300, 300});
    const int& clicks = CountClicks(button);
    // A disabled event system also stops being the current one, which the last check relies on.
    m_eventSystem.SetEnabled(false);
    Tap({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, RaycastAllListsTheHitsTopmostFirst) {
    (void)MakeImage(m_canvas, "Back", {0, 0, 500, 500});
    SceneObject& card = MakeImage(m_canvas, "Card", {100, 100, 300, 300}).Object();
    (void)MakeImage(card, "Badge", {150, 150, 50, 50});
    (void)MakeImage(MakeCanvas("Top", 1), "Cover", {0, 0, 200, 200});
    std::vector<RaycastResult> hits;
    // The point lies in all four images. The cover comes first because its canvas is sorted
    // higher, then the badge as a child above the card, and the card as a later sibling above the
    // back.
    m_eventSystem.RaycastAll({160, 160}, hits);
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits)
        names.push_back(hit.m_object->Name());
    EXPECT_THAT(names, ElementsAre("Cover", "Badge", "Card", "Back"));
    // A point off the screen hits nothing. The same vector is passed again, so this also shows
    // that the old hits are cleared.
    m_eventSystem.RaycastAll({-5, 160}, hits);
    EXPECT_THAT(hits, IsEmpty());
}

// Several fingers at once: each is its own pointer.
class MultiTouchTest : public EventSystemTest {
protected:
    // The recorders are added here, after both images have been made by the member initialisers.
    MultiTouchTest() {
        m_left.AddComponent<test::EventRecorder>(m_events);
        m_right.AddComponent<test::EventRecorder>(m_events);
    }

    // Queued for the next frame; Step() runs it.
    void Down(int a_finger, Vector2 a_point) { Touches().Press(a_finger, a_point); }
    void Up(int a_finger) { Touches().Release(a_finger); }
    void Step() { m_runtime.Step(); }

    // Each point is the middle of its image plus or minus 50 pixels at most, and the images are
    // 400 pixels apart, so the two fingers never share a target.
    static constexpr Vector2 ON_LEFT{150, 150};
    static constexpr Vector2 ON_RIGHT{750, 150};
    SceneObject& m_left{MakeImage(m_canvas, "Left", {100, 100, 200, 200}).Object()};
    SceneObject& m_right{MakeImage(m_canvas, "Right", {700, 100, 200, 200}).Object()};
};

TEST_F(MultiTouchTest, TwoFingersHoldTwoControlsAndEachLiftReleasesOnlyItsOwn) {
    Down(0, ON_LEFT);
    Down(1, ON_RIGHT);
    // Both presses fall into the same frame. They are handled one finger after the other, each
    // with its full set of events, and not mixed.
    Step();
    EXPECT_THAT(m_events, ElementsAre("Left.PointerEnter", "Left.PointerDown", "Left.InitializePotentialDrag",
                                      "Right.PointerEnter", "Right.PointerDown", "Right.InitializePotentialDrag"));

    m_events.clear();
    // A frame in which both fingers rest. It must add nothing, or the list after the first lift
    // would be longer.
    Step();
    Up(0);
    Step();
    EXPECT_THAT(m_events, ElementsAre("Left.PointerUp", "Left.PointerClick", "Left.PointerExit"));
    EXPECT_TRUE(m_eventSystem.IsPointerOverGameObject()); // the second finger is still on the right

    m_events.clear();
    Up(1);
    Step();
    EXPECT_THAT(m_events, ElementsAre("Right.PointerUp", "Right.PointerClick", "Right.PointerExit"));
    EXPECT_FALSE(m_eventSystem.IsPointerOverGameObject());
}

TEST_F(MultiTouchTest, EveryPointerCarriesItsFingerAndASecondFingerCanClickWhileTheFirstHolds) {
    Button& button = MakeButton(m_canvas, "Play", {400, 600, 200, 200});
    const int& clicks = CountClicks(button);
    std::vector<int> fingersDown;
    EventTrigger& trigger = button.Object().AddComponent<EventTrigger>();
    // The cast holds because this entry hears only pointer-down events, whose data is a
    // PointerEventData.
    trigger.AddEntry(EventTriggerType::PointerDown).AddListener([&fingersDown](BaseEventData& a_data) {
        fingersDown.push_back(static_cast<PointerEventData&>(a_data).m_pointerId);
    });

    // The ids 3 and 7 are neither zero-based nor consecutive, so code that took a finger's id for
    // its position in a list would fail here.
    Down(3, ON_LEFT);
    Step();
    Down(7, {500, 700});
    Step();
    Up(7);
    Step();

    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(fingersDown, ElementsAre(7));
    EXPECT_EQ(m_eventSystem.Pointer().m_pointerId, 3); // the first finger down stays the primary one
    // Stops the test here if no press is held, since the next line needs one.
    ASSERT_NE(m_eventSystem.Pointer().m_pointerPress, nullptr);
    // The click of the second finger must not have disturbed what the first one holds.
    EXPECT_EQ(m_eventSystem.Pointer().m_pointerPress.Get(), &m_left);
}

TEST_F(MultiTouchTest, MoreFingersOverTimeThanRecordsStillClick) {
    Button& button = MakeButton(m_canvas, "Play", {400, 600, 200, 200});
    const int& clicks = CountClicks(button);
    // Fifteen different ids, only one of them down at a time. A pointer record that stayed in use
    // after its finger lifted would in the end leave none for a later finger.
    constexpr int fingers = 15;
    for (int finger = 0; finger < fingers; ++finger) {
        Down(finger, {500, 700});
        Step();
        Up(finger);
        Step();
    }
    EXPECT_EQ(clicks, fingers);
}

TEST_F(MultiTouchTest, DisablingTheEventSystemFromOneFingersPressSkipsTheOthersOfThatFrame) {
    EventTrigger& trigger = m_left.AddComponent<EventTrigger>();
    // The recorder was added to this object first, in the constructor, so it has logged the press
    // by the time this listener switches the event system off.
    trigger.AddEntry(EventTriggerType::PointerDown).AddListener([this](BaseEventData&) {
        m_eventSystem.SetEnabled(false);
    });
    Down(0, ON_LEFT);
    Down(1, ON_RIGHT);
    Step();
    // The rest of the press is cut short, so no potential drag follows and the finger on the right
    // is never handled. The exit still comes, so the left image is not left thinking that a
    // pointer is over it.
    EXPECT_THAT(m_events, ElementsAre("Left.PointerEnter", "Left.PointerDown", "Left.PointerExit"));
    m_events.clear();
    // Switched on again before the lifts, so that both are seen by a working event system that no
    // longer knows of any press.
    m_eventSystem.SetEnabled(true);
    Up(0);
    Up(1);
    Step();
    // What was pressed before the event system went off was forgotten with it.
    EXPECT_THAT(m_events, IsEmpty());
}

} // namespace
} // namespace engine::ui
