/*
 * Checks the simulated device that the rest of the engine asks about network, vibration, intents
 * and device details. Each test gets a device on its own temporary folder, changes it through its
 * setters and reads the result back. Opening an address and starting an activity both end up as
 * intents, which are recorded and passed to a sink.
 */
#include "engine/device/DeviceState.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class DeviceStateTest : public testing::Test {
protected:
    tests::TemporaryFolder m_folder;
    // Built from m_folder, so it must be declared after it; that order also destroys the device
    // before its folder.
    DeviceState m_device{m_folder.Path()};
};

TEST_F(DeviceStateTest, ReachabilityFollowsEachChange) {
    EXPECT_EQ(m_device.InternetReachability(), NetworkReachability::ViaLocalArea) << "online on Wi-Fi at first";
    // Every step differs from the one before, starting from ViaLocalArea, so a setter that did
    // nothing would fail at once.
    for (const NetworkReachability reachability :
         {NetworkReachability::NotReachable, NetworkReachability::ViaCarrier, NetworkReachability::NotReachable,
          NetworkReachability::ViaLocalArea}) {
        m_device.SetInternetReachability(reachability);
        EXPECT_EQ(m_device.InternetReachability(), reachability);
    }
}

TEST_F(DeviceStateTest, CountsVibrations) {
    EXPECT_EQ(m_device.VibrationCount(), 0);
    m_device.Vibrate();
    m_device.Vibrate();
    EXPECT_EQ(m_device.VibrationCount(), 2);
}

TEST_F(DeviceStateTest, StartedIntentsAreRecordedAndPrintedInOrder) {
    std::vector<std::string> lines;
    // The sink refers to the local list, so no intent may be started on this device once the test
    // body has returned.
    m_device.Intents().SetSink([&lines](const Intent& a_intent) { lines.push_back("intent: " + a_intent.Describe()); });

    m_device.OpenURL("market://details?id=" + m_device.Info().m_applicationIdentifier);
    m_device.StartActivity(Intent::SendText("Pimbo", "Juega", "Compartir"));
    m_device.OpenURL("https://example.org/rules");

    ASSERT_EQ(m_device.Intents().Recorded().size(), 3u);
    EXPECT_EQ(m_device.Intents().Recorded()[1].m_action, Intent::ActionSend);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "intent: android.intent.action.VIEW market://details?id=com.zvk.pimbo",
                         "intent: android.intent.action.SEND type=text/plain android.intent.extra.SUBJECT=Pimbo "
                         "android.intent.extra.TEXT=Juega chooser=Compartir",
                         "intent: android.intent.action.VIEW https://example.org/rules"}));
}

// A refused start leaves a warning but no record, so Recorded() counts only intents that really
// started.
TEST_F(DeviceStateTest, AnIntentWithNothingToDoStartsNothing) {
    const LogCapture log;
    m_device.OpenURL("");
    m_device.StartActivity(Intent{});
    EXPECT_TRUE(m_device.Intents().Recorded().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Device: OpenURL was given no address; nothing is opened"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Device: an intent without an action starts nothing"));
}

TEST_F(DeviceStateTest, WhatTheDeviceSaysIsSettable) {
    DeviceInfo info;
    info.m_model = "Test Phone";
    info.m_language = SystemLanguage::Catalan;
    // A second device on the same folder, with its own details: the identifier belongs to the
    // folder and does not depend on the model or language.
    const DeviceState device(m_folder.Path(), info);
    EXPECT_EQ(device.Info(), info);
    EXPECT_EQ(device.UniqueIdentifier(), m_device.UniqueIdentifier()) << "same folder, same identifier";

    // Info() gives access to the device's own details, so a change made through it shows in the
    // next read.
    m_device.Info().m_language = SystemLanguage::English;
    EXPECT_EQ(m_device.Info().m_language, SystemLanguage::English);
}

} // namespace
} // namespace engine
