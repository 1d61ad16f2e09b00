/*
 * Runs the input state inside a runtime and checks that a frame's input is ready before components
 * run their OnFrame in that same frame. The system also moves the sensors on by unscaled time and
 * keeps the static Input calls connected to its state for as long as the runtime lives.
 */
#include "engine/input/InputSystem.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/support/DeviceRuntimeFixture.h"

namespace engine {
namespace {

class InputSystemTest : public tests::DeviceRuntimeFixture {
protected:
    // A component that notes, in its OnFrame, the frames in which the back key went down.
    void WatchBackKey() {
        m_watcher.On("OnFrame", [this] {
            if (Input::GetKeyDown(KeyCode::Escape)) m_backFrames.push_back(Time::FrameCount());
        });
    }

    test::RecordingComponent& m_watcher{AddRecorder("Screen")};
    std::vector<std::int64_t> m_backFrames;
};

TEST_F(InputSystemTest, FrameStepsSeeTheInputOfTheirOwnFrame) {
    WatchBackKey();
    // Two frames pass first, so the key goes down in frame 3. Running five frames also shows that
    // the press is not reported again.
    m_input.Script().PressKey(KeyCode::Escape, 2);
    m_runtime.RunFrames(5);
    EXPECT_EQ(m_backFrames, std::vector<std::int64_t>{3});
}

TEST_F(InputSystemTest, InputRunsOnUnscaledTime) {
    // Scaled time now stands still, yet the gyroscope still turns by pi times 0.5 seconds, which
    // is 90 degrees.
    Time::SetTimeScale(0.0f);
    m_input.Gyro().SetEnabled(true);
    m_input.Gyro().SetRotationRate({0.0f, Mathf::Pi, 0.0f});
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_TRUE(SameRotation(m_input.Gyro().Attitude(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.05f));
}

TEST_F(InputSystemTest, TheStateIsInstalledWhileTheSystemLives) {
    EXPECT_EQ(&Input::Gyro(), &m_input.Gyro());
}

// Uses its own runtime in an inner block instead of the fixture, so that the runtime can end
// before the last check.
TEST(InputSystemLifetimeTest, TheFacadeLetsGoWhenTheRuntimeEnds) {
    {
        Runtime runtime;
        static_cast<void>(InputSystem::AddTo(runtime));
        EXPECT_TRUE(Input::IsInstalled());
    }
    EXPECT_FALSE(Input::IsInstalled());
}

} // namespace
} // namespace engine
