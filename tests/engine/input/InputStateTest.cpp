/*
 * Scripts touches, keys, text and jolts, then steps the input state one frame at a time and reads
 * what each frame shows. Script calls only schedule events; BeginFrame plays those that are due
 * and moves the sensors on by the given seconds. A delay counts frames, with 0 meaning the next
 * BeginFrame. Edges such as a key going down, typed text and jolts last for a single frame.
 */
#include "engine/input/InputState.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// One frame at 60 frames per second, so sixty calls of Frame add up to one second.
constexpr double FRAME_SECONDS = 1.0 / 60.0;

class InputStateTest : public testing::Test {
protected:
    void Frame() { m_input.BeginFrame(FRAME_SECONDS); }

    // Declared before the input state, so the capture is in place before that state is built and
    // outlasts it.
    LogCapture m_log;
    InputState m_input;
};

TEST_F(InputStateTest, TheBackKeyIsDownOnlyOnItsFrame) {
    // With a delay of 2, two frames pass untouched, the key is down in the third and up in the
    // fourth.
    m_input.Script().PressKey(KeyCode::Escape, 2);
    Frame();
    Frame();
    EXPECT_FALSE(m_input.GetKeyDown(KeyCode::Escape));
    Frame();
    EXPECT_TRUE(m_input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(m_input.GetKey(KeyCode::Escape));
    EXPECT_FALSE(m_input.GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(m_input.GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(m_input.GetKey(KeyCode::Escape));
    EXPECT_TRUE(m_input.GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(m_input.GetKeyUp(KeyCode::Escape));
}

TEST_F(InputStateTest, ATapPressesAndReleasesMouseButtonZero) {
    // The tap covers two frames: the touch begins in the first and ends in the second, and by the
    // third it is gone from the list.
    m_input.Script().Tap(0, {320.0f, 480.0f});
    Frame();
    EXPECT_EQ(m_input.TouchCount(), 1);
    EXPECT_EQ(m_input.GetTouch(0).m_phase, TouchPhase::Began);
    EXPECT_TRUE(m_input.GetMouseButtonDown(0));
    EXPECT_TRUE(m_input.GetMouseButton(0));
    // Buttons 1 and 2 may be read, but the touch drives button 0 alone.
    EXPECT_FALSE(m_input.GetMouseButton(1));
    EXPECT_FALSE(m_input.GetMouseButtonDown(2));
    EXPECT_TRUE(Near(m_input.MousePosition(), {320.0f, 480.0f, 0.0f}));

    Frame();
    EXPECT_EQ(m_input.GetTouch(0).m_phase, TouchPhase::Ended);
    EXPECT_TRUE(m_input.GetMouseButtonUp(0));
    // In the frame of the release the touch is still listed as Ended, but the button already
    // counts as not held.
    EXPECT_FALSE(m_input.GetMouseButton(0));

    Frame();
    EXPECT_EQ(m_input.TouchCount(), 0);
    EXPECT_FALSE(m_input.GetMouseButtonUp(0));
}

TEST_F(InputStateTest, ReadsOutsideTheDeviceThrow) {
    Frame();
    // A touch index is checked against the touches of the current frame, and there are none, so
    // even 0 is out of range. Mouse buttons have a fixed range instead: 2 was readable above and 3
    // is refused.
    EXPECT_THROW(static_cast<void>(m_input.GetTouch(0)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(m_input.GetTouch(-1)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(m_input.GetMouseButton(3)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(m_input.GetMouseButtonUp(-1)), std::invalid_argument);
}

TEST_F(InputStateTest, TypedTextIsClearedEachFrame) {
    m_input.Script().Type("Pim");
    m_input.Script().Type("bo");
    // The first two texts fall on the same frame and are joined in call order to "Pimbo"; the
    // delay of 1 puts this one in the frame after.
    m_input.Script().Type("!", 1);
    Frame();
    EXPECT_EQ(m_input.InputString(), "Pimbo");
    Frame();
    EXPECT_EQ(m_input.InputString(), "!");
    Frame();
    EXPECT_EQ(m_input.InputString(), "");
}

TEST_F(InputStateTest, AJoltShakesTheAccelerometerForOneFrame) {
    m_input.SetRestingAcceleration({0.0f, 0.0f, -1.0f});
    // The jolt is added to the resting value and does not replace it: x reads 2.5 while z keeps
    // its -1.
    m_input.Script().Jolt({2.5f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(Near(m_input.Acceleration(), {2.5f, 0.0f, -1.0f}));
    Frame();
    EXPECT_TRUE(Near(m_input.Acceleration(), {0.0f, 0.0f, -1.0f}));
}

TEST_F(InputStateTest, TheGyroscopeTurnsWithItsRateOverFrames) {
    Gyroscope& gyro = m_input.Gyro();
    gyro.SetEnabled(true);
    // Half of pi radians per second over sixty frames of a sixtieth of a second is a turn of 90
    // degrees. The comparison below has a tolerance for the rounding that sixty small turns build
    // up.
    gyro.SetRotationRate({0.0f, Mathf::Pi / 2.0f, 0.0f});
    for (int frame = 0; frame < 60; ++frame)
        Frame();
    EXPECT_TRUE(SameRotation(gyro.Attitude(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.05f));
}

TEST_F(InputStateTest, RefusesFramesThatGoBackOrNowhere) {
    EXPECT_THROW(m_input.BeginFrame(-0.01), std::invalid_argument);
    EXPECT_THROW(m_input.BeginFrame(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(m_input.BeginFrame(std::numeric_limits<double>::infinity()), std::invalid_argument);
    // Zero is accepted, so a frame in which no time passes is legal; negative, NaN and infinite
    // lengths are not.
    EXPECT_NO_THROW(m_input.BeginFrame(0.0));
}

} // namespace
} // namespace engine
