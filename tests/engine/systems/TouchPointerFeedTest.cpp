/*
 * Checks how scripted touches become pointer hooks on the colliders under them, frame by frame. A
 * script fills the input state, the feed turns the touches of each frame into calls on the physics
 * pointers, and recorders on the two targets append what they receive to one shared list. Run cuts
 * that list into frames, so a test compares the frame of each hook as well as its order.
 */
#include "engine/systems/TouchPointerFeed.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/engine/physics/PointerRecorder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSurface.h"

namespace engine {
namespace {

using test::PointerRecorder;

using Frames = std::vector<std::vector<std::string>>;

// A portrait screen, the main camera at the origin looking along +Z, a can 6 units ahead in the middle of
// the screen and a box up and to the left. The input begins each frame before the feed runs, as at the
// input stage.
class TouchPointerFeedTest : public test::PhysicsFixture {
protected:
    // The surface size is set before any screen point is worked out, since the pixel positions of
    // the can and the box depend on it.
    TouchPointerFeedTest() {
        RenderSurface::SetSize(1080, 1920);
        m_can.Object().AddComponent<PointerRecorder>(m_entries);
        m_box.Object().AddComponent<PointerRecorder>(m_entries);
    }

    // Runs a_frames frames and gives the pointer hooks of each.
    Frames Run(int a_frames) {
        Frames frames;
        for (int frame = 0; frame < a_frames; ++frame) {
            // The input has to begin its frame first, or the feed would read the touches of the
            // frame before.
            m_input.BeginFrame(1.0 / 60.0);
            m_feed.Run(FrameStage::Input);
            // Takes this frame's hooks and leaves the shared list empty, so the next frame starts
            // clean. A frame without hooks still adds an empty list.
            frames.push_back(std::exchange(m_entries, {}));
        }
        return frames;
    }

    // Projects the box's centre through the camera instead of fixing pixel numbers, so the point
    // stays on the box if the camera's defaults change.
    [[nodiscard]] Vector2 BoxPoint() const { return m_camera.WorldToScreenPoint({-1.0f, 2.0f, 6.0f}).XY(); }

    // The recorders write into this list, and m_feed further down is built from m_input, so the
    // order of these members matters.
    std::vector<std::string> m_entries;
    Camera& m_camera{m_runtime.ActiveScene().CreateObject("Main Camera").AddComponent<Camera>()};
    SphereCollider& m_can{SphereAt("Can", {0.0f, 0.0f, 6.0f}, 0.5f)};
    BoxCollider& m_box{BoxAt("Box", {-1.0f, 2.0f, 6.0f}, {0.5f, 0.5f, 0.5f})};
    InputState m_input;
    TouchPointerFeed m_feed{m_input, m_physics.Pointers()};
    const Vector2 m_centre{540.0f, 960.0f};
};

// A gesture the test scripts, and the pointer hooks of each frame it lasts.
struct GestureCase {
    // The script receives the screen points of the can and the box as arguments, because the table
    // is built before a fixture exists to supply them.
    std::string_view m_name;
    std::function<void(ScriptedInput&, Vector2 a_centre, Vector2 a_box)> m_script;
    Frames m_frames;

    friend void PrintTo(const GestureCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class TouchPointerFeedGestureTest : public TouchPointerFeedTest, public testing::WithParamInterface<GestureCase> {};

TEST_P(TouchPointerFeedGestureTest, GivesTheHooksOfEachFrame) {
    GetParam().m_script(m_input.Script(), m_centre, BoxPoint());
    // The length of the expected list decides how many frames run. A trailing empty frame in a row
    // therefore checks that nothing follows, as after the tap.
    EXPECT_EQ(Run(static_cast<int>(GetParam().m_frames.size())), GetParam().m_frames);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TouchPointerFeedGestureTest,
    testing::Values(GestureCase{"TapIsDownThenUpAndClick",
                                [](ScriptedInput& a_script, Vector2 a_centre, Vector2) { a_script.Tap(0, a_centre); },
                                {{"Can.Down"}, {"Can.Up", "Can.Click"}, {}}},
                    GestureCase{"HoldingAndMovingOnTheCanIsOneDown",
                                [](ScriptedInput& a_script, Vector2 a_centre, Vector2) {
                                    // The move of 2 pixels stays on the can, so the two middle
                                    // frames bring no hooks, and the release in the fourth frame
                                    // still counts as a click.
                                    a_script.Press(0, a_centre);
                                    a_script.Move(0, a_centre + Vector2{2.0f, 0.0f}, 1);
                                    a_script.Release(0, 3);
                                },
                                {{"Can.Down"}, {}, {}, {"Can.Up", "Can.Click"}}},
                    GestureCase{"DraggedOffIsUpWithoutClick",
                                [](ScriptedInput& a_script, Vector2 a_centre, Vector2) {
                                    // The finger ends near a corner, away from the can. The can
                                    // that was pressed still gets its Up, but no Click, since the
                                    // release happens elsewhere.
                                    a_script.Drag(0, a_centre, {10.0f, 10.0f}, 2);
                                },
                                {{"Can.Down"}, {}, {}, {"Can.Up"}}},
                    GestureCase{"CancelledIsUpWithoutClick",
                                [](ScriptedInput& a_script, Vector2 a_centre, Vector2) {
                                    // The touch is still over the can when it is cancelled, so it
                                    // is the cancellation, not the position, that withholds the
                                    // click.
                                    a_script.Press(0, a_centre);
                                    a_script.Cancel(0, 1);
                                },
                                {{"Can.Down"}, {"Can.Up"}}},
                    GestureCase{"TwoFingersEachPressTheirOwn",
                                [](ScriptedInput& a_script, Vector2 a_centre, Vector2 a_box) {
                                    // Both fingers go down and up in the same frames. Each keeps
                                    // its own pressed object, and the hooks of finger 0 come
                                    // before those of finger 1.
                                    a_script.Tap(0, a_centre);
                                    a_script.Tap(1, a_box);
                                },
                                {{"Can.Down", "Box.Down"}, {"Can.Up", "Can.Click", "Box.Up", "Box.Click"}}},
                    GestureCase{"ATapOnEmptyScreenReachesNothing",
                                [](ScriptedInput& a_script, Vector2, Vector2) {
                                    // This point lies far from both the can and the box, so the
                                    // two frames of the tap stay empty.
                                    a_script.Tap(0, {10.0f, 1900.0f});
                                },
                                {{}, {}}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace engine
