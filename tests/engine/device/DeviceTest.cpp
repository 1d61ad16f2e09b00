/*
 * Checks that the static Device and Screen calls read and change whichever DeviceState is
 * installed, and throw std::logic_error while there is none. The installed device is shared by the
 * whole process, so each test has to leave none behind: two hold an Installation for their scope,
 * and one relies on the state's own destruction.
 */
#include "engine/device/Device.h"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class DeviceTest : public testing::Test {
protected:
    // Built before the test body and removed after it, so the folder outlasts the DeviceState
    // objects that are given its path.
    tests::TemporaryFolder m_folder;
};

TEST_F(DeviceTest, WithoutAnInstalledDeviceEveryCallThrows) {
    ASSERT_FALSE(Device::IsInstalled());
    EXPECT_THROW(static_cast<void>(Device::UniqueIdentifier()), std::logic_error);
    EXPECT_THROW(Device::Vibrate(), std::logic_error);
    EXPECT_THROW(static_cast<void>(Screen::Width()), std::logic_error);
}

TEST_F(DeviceTest, ForwardsToTheInstalledDevice) {
    DeviceState device(m_folder.Path());
    // Declared after the device, so it is destroyed first and the installation ends while the
    // device still exists.
    const Device::Installation installed(device);

    EXPECT_EQ(Device::UniqueIdentifier(), device.UniqueIdentifier());
    EXPECT_EQ(Device::Model(), "Pimbo Headless Player");
    EXPECT_EQ(Device::OperatingSystem(), device.Info().m_operatingSystem);
    EXPECT_EQ(Device::Platform(), DevicePlatform::Android);
    EXPECT_EQ(Device::ApplicationIdentifier(), "com.zvk.pimbo");
    // Changed after installing: the new version is visible at once, so the static call reads the
    // live state and not a copy taken at installation.
    device.Info().m_applicationVersion = "2.1.0";
    EXPECT_EQ(Device::ApplicationVersion(), "2.1.0");
    device.Info().m_language = SystemLanguage::Catalan;
    EXPECT_EQ(Device::Language(), SystemLanguage::Catalan);

    device.SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
    Device::Vibrate();
    EXPECT_EQ(device.VibrationCount(), 1);

    device.Application().QueueFocus(false);
    // Queueing alone leaves HasFocus unchanged; delivery is what updates the state. The callback
    // does nothing because no component has to be told here.
    device.Application().DeliverPending([](ApplicationEvent) {});
    EXPECT_FALSE(Device::HasFocus());
    EXPECT_FALSE(Device::IsPaused());
    Device::Quit();
    EXPECT_TRUE(device.Application().QuitRequested());

    Device::OpenURL("https://example.org");
    Device::StartActivity(Intent::SendText("a", "b"));
    // An assertion that stops the test, because front() on an empty list would be undefined. The
    // opened URL and the started activity share one log, with the URL first.
    ASSERT_EQ(device.Intents().Recorded().size(), 2u);
    EXPECT_EQ(device.Intents().Recorded().front().m_data, "https://example.org");
}

TEST_F(DeviceTest, ScreenReadsTheInstalledDevicesScreen) {
    DeviceState device(m_folder.Path());
    const Device::Installation installed(device);
    device.Screen().SetSize(720, 1280);
    device.Screen().SetDpi(320.0f);
    // The size was set as 720 by 1280 in portrait, so turning to landscape swaps the sides and
    // Width reads 1280.
    device.Screen().SetOrientation(ScreenOrientation::LandscapeLeft);

    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(Screen::Dpi(), 320.0f);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetSleepTimeout(ScreenState::NeverSleep);
    EXPECT_EQ(device.Screen().SleepTimeout(), ScreenState::NeverSleep);
}

TEST_F(DeviceTest, ADeviceThatEndsUninstallsItself) {
    // The optional lets reset() end the device in the middle of the test. No Installation is held,
    // so only the device's own destruction can uninstall it.
    std::optional<DeviceState> device(std::in_place, m_folder.Path());
    Device::Install(*device);
    device.reset();
    EXPECT_FALSE(Device::IsInstalled());
}

} // namespace
} // namespace engine
