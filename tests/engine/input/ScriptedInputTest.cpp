/*
 * Checks how scripted events are spread over frames. A call on the script queues events for a
 * frame counted from the next one, and each TakeFrame hands over one frame's events and moves on.
 * The fixture's NextFrame is therefore the clock of these tests: calling it once more or less
 * shifts every later expectation.
 */
#include "engine/input/ScriptedInput.h"

#include <stdexcept>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

class ScriptedInputTest : public testing::Test {
protected:
    // The events of the next frame.
    std::vector<InputEvent> NextFrame() {
        std::vector<InputEvent> events;
        m_script.TakeFrame(events);
        return events;
    }

    ScriptedInput m_script;
};

TEST_F(ScriptedInputTest, EventsArriveOnTheirFrameInQueueOrder) {
    // Queued first but due one frame later, so call order decides only between events of the same
    // frame.
    m_script.Type("second frame", 1);
    m_script.KeyDown(KeyCode::Escape);
    m_script.Type("first frame");

    const std::vector<InputEvent> first = NextFrame();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(std::get<KeyEvent>(first[0]).m_key, KeyCode::Escape);
    EXPECT_EQ(std::get<TextEvent>(first[1]).m_text, "first frame");

    const std::vector<InputEvent> second = NextFrame();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(std::get<TextEvent>(second[0]).m_text, "second frame");
    EXPECT_TRUE(NextFrame().empty());
}

TEST_F(ScriptedInputTest, DelaysCountFromTheNextFrameToBegin) {
    // Two frames pass first, so a delay counted from the start of the script would be due at once.
    // Counted from the next frame, delay 2 gives two empty frames and then the jolt, which makes
    // three frames until idle.
    static_cast<void>(NextFrame());
    static_cast<void>(NextFrame());
    m_script.Jolt({0.0f, 3.0f, 0.0f}, 2);
    EXPECT_EQ(m_script.FramesUntilIdle(), 3);
    EXPECT_TRUE(NextFrame().empty());
    EXPECT_TRUE(NextFrame().empty());
    EXPECT_FALSE(m_script.IsIdle());
    EXPECT_EQ(NextFrame().size(), 1u);
    EXPECT_TRUE(m_script.IsIdle());
    EXPECT_EQ(m_script.FramesUntilIdle(), 0);
}

TEST_F(ScriptedInputTest, TapAndPressKeyLiftInTheFollowingFrame) {
    // Both calls queue a down event and, one frame later, its up event. Index 0 is the touch and
    // index 1 the key in both frames, following call order.
    m_script.Tap(2, {5.0f, 6.0f});
    m_script.PressKey(KeyCode::Return);

    const std::vector<InputEvent> down = NextFrame();
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(std::get<TouchEvent>(down[0]).m_action, TouchAction::Press);
    EXPECT_EQ(std::get<TouchEvent>(down[0]).m_fingerId, 2);
    EXPECT_EQ(std::get<KeyEvent>(down[1]).m_action, KeyAction::Down);

    const std::vector<InputEvent> up = NextFrame();
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(std::get<TouchEvent>(up[0]).m_action, TouchAction::Release);
    EXPECT_EQ(std::get<KeyEvent>(up[1]).m_action, KeyAction::Up);
}

TEST_F(ScriptedInputTest, DragMovesEvenlyAndEndsExactlyOnTheTarget) {
    // One press, three moves and one release make five frames. Each move covers a third of the
    // way, (10, 1), so the third lands on (30, 3).
    m_script.Drag(0, {0.0f, 0.0f}, {30.0f, 3.0f}, 3);
    EXPECT_EQ(m_script.FramesUntilIdle(), 5);

    EXPECT_EQ(std::get<TouchEvent>(NextFrame().at(0)).m_action, TouchAction::Press);
    const std::vector<Vector2> expected{{10.0f, 1.0f}, {20.0f, 2.0f}, {30.0f, 3.0f}};
    for (const Vector2 position : expected) {
        const TouchEvent move = std::get<TouchEvent>(NextFrame().at(0));
        EXPECT_EQ(move.m_action, TouchAction::Move);
        EXPECT_TRUE(Near(move.m_position, position));
    }
    EXPECT_EQ(std::get<TouchEvent>(NextFrame().at(0)).m_action, TouchAction::Release);
}

TEST_F(ScriptedInputTest, RefusesDelaysInThePastAndDragsWithoutMovement) {
    EXPECT_THROW(m_script.KeyDown(KeyCode::A, -1), std::invalid_argument);
    EXPECT_THROW(m_script.Drag(0, {}, {1.0f, 1.0f}, 0), std::invalid_argument);
    // Arguments must be checked before the press is queued, or a refused drag would leave events
    // behind.
    EXPECT_TRUE(m_script.IsIdle()) << "a refused drag queues nothing";
}

} // namespace
} // namespace engine
