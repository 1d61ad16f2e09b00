/*
 * Checks that the static Input calls read the installed InputState and throw std::logic_error
 * while there is none. The installation is shared by the whole process, so it must end with each
 * test, either through an Installation object or through the destruction of the state.
 */
#include "engine/input/Input.h"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

TEST(InputTest, WithoutAnInstalledStateEveryReadThrows) {
    ASSERT_FALSE(Input::IsInstalled());
    EXPECT_THROW(static_cast<void>(Input::TouchCount()), std::logic_error);
    EXPECT_THROW(static_cast<void>(Input::GetKeyDown(KeyCode::Escape)), std::logic_error);
    EXPECT_THROW(static_cast<void>(Input::Gyro()), std::logic_error);
}

TEST(InputTest, ReadsTheInstalledState) {
    InputState input;
    // Declared after the state and therefore destroyed before it, so the installation never
    // outlasts what it refers to.
    const Input::Installation installed(input);
    input.Script().Press(0, {12.0f, 34.0f});
    input.Script().KeyDown(KeyCode::Backspace);
    input.Script().Type("x");
    input.Script().Jolt({1.0f, 0.0f, 0.0f});
    // The scripted events take effect only here; all the reads below see this one frame.
    input.BeginFrame(1.0 / 60.0);

    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Near(Input::GetTouch(0).m_position, {12.0f, 34.0f}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Near(Input::MousePosition(), {12.0f, 34.0f, 0.0f}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Backspace));
    EXPECT_EQ(Input::InputString(), "x");
    // The jolt of 1 along x is added to the default resting acceleration of -1 along y.
    EXPECT_TRUE(Near(Input::Acceleration(), {1.0f, -1.0f, 0.0f}));
    EXPECT_EQ(&Input::Gyro(), &input.Gyro());
}

TEST(InputTest, AStateThatEndsUninstallsItself) {
    std::optional<InputState> input(std::in_place);
    // Installed without an Installation object, so only the destruction of the state, forced by
    // reset(), can undo it.
    Input::Install(*input);
    input.reset();
    EXPECT_FALSE(Input::IsInstalled());
}

} // namespace
} // namespace engine
