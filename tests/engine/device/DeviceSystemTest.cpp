/*
 * Steps a runtime frame by frame and checks that focus and pause changes queued on the device
 * reach component hooks at the next step, in the order they were queued. A recorder component
 * writes hook calls to a record, and Take both returns and empties it, so an expectation covers
 * just the calls since the previous Take. The last two tests run the frame loop with and without a
 * quit asked for inside a hook.
 */
#include "engine/device/DeviceSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "tests/support/DeviceRuntimeFixture.h"

namespace engine {
namespace {

class DeviceSystemTest : public tests::DeviceRuntimeFixture {
protected:
    // The recorder has had its first run, so that only focus and pause remain to record.
    DeviceSystemTest() {
        m_recorder.SetRecordSteps(false);
        m_runtime.Step();
        static_cast<void>(m_record.Take());
    }

    // This initializer runs before the constructor body, so the component is already in the
    // runtime when the body takes the first step.
    test::RecordingComponent& m_recorder{AddRecorder("Controller")};
};

TEST_F(DeviceSystemTest, QueuedChangesReachComponentsAtTheNextFrameInOrder) {
    m_device.Application().QueueFocus(false);
    m_device.Application().QueuePause(true);
    EXPECT_TRUE(m_record.Entries().empty()) << "nothing before the frame";
    EXPECT_TRUE(Device::HasFocus());

    m_runtime.Step();
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"Controller.OnFocus(false)", "Controller.OnPause(true)"}));
    EXPECT_FALSE(Device::HasFocus());
    EXPECT_TRUE(Device::IsPaused());

    // The pair is queued the other way round this time, which shows that delivery follows the
    // queue and not a fixed focus-before-pause order.
    m_device.Application().QueuePause(false);
    m_device.Application().QueueFocus(true);
    m_runtime.Step();
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"Controller.OnPause(false)", "Controller.OnFocus(true)"}));
    m_runtime.Step();
    EXPECT_TRUE(m_record.Entries().empty());
}

TEST_F(DeviceSystemTest, AChangeAHookQueuesArrivesInTheFollowingFrame) {
    m_recorder.On("OnFocus", [this] {
        // The condition holds just for the loss of focus. Without it, delivering the regained
        // focus would queue another change in every later frame.
        if (!Device::HasFocus()) m_device.Application().QueueFocus(true);
    });
    m_device.Application().QueueFocus(false);
    m_runtime.Step();
    EXPECT_EQ(m_record.Take(), std::vector<std::string>{"Controller.OnFocus(false)"});
    m_runtime.Step();
    EXPECT_EQ(m_record.Take(), std::vector<std::string>{"Controller.OnFocus(true)"});
}

TEST_F(DeviceSystemTest, TheDeviceIsInstalledWhileTheSystemLives) {
    EXPECT_EQ(Device::UniqueIdentifier(), m_device.UniqueIdentifier());
    EXPECT_EQ(Screen::Width(), m_device.Screen().Width());
}

TEST_F(DeviceSystemTest, AQuitFromAHookMakesItsFrameTheLastOfTheLoop) {
    int frames = 0;
    m_recorder.On("OnFrame", [&frames] {
        // The second of ten requested frames asks to quit, so the counter stays at 2 and the other
        // eight never run.
        if (++frames == 2) Device::Quit();
    });

    m_runtime.RunFrames(10);

    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(m_runtime.StopRequested());
}

TEST_F(DeviceSystemTest, WithoutAQuitTheLoopRunsOn) {
    m_runtime.RunFrames(3);
    EXPECT_FALSE(m_runtime.StopRequested());
}

} // namespace
} // namespace engine
