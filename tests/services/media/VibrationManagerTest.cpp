/*
 * Checks that VibrationManager keeps its on/off setting as text in the preferences and vibrates
 * the device only when that text is exactly "true". Each test has its own temporary folder with a
 * preference store and a device state installed over it, so it begins with no saved setting.
 */
#include "services/media/VibrationManager.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "tests/support/TemporaryFolder.h"

namespace services {
namespace {

class VibrationManagerTest : public testing::Test {
protected:
    [[nodiscard]] std::string Stored() const {
        return engine::Preferences::GetString(VibrationManager::VIBRATION_STATE_KEY);
    }
    [[nodiscard]] bool HasEntry() const { return engine::Preferences::HasKey(VibrationManager::VIBRATION_STATE_KEY); }

    tests::TemporaryFolder m_folder;
    // The order of these members matters: the store and the device need the folder's path, and
    // each installation needs the object it installs.
    engine::PreferenceStore m_store{m_folder.Path()};
    engine::Preferences::Installation m_installedStore{m_store};
    engine::DeviceState m_device{m_folder.Path()};
    engine::Device::Installation m_installedDevice{m_device};
    VibrationManager m_vibration;
};

TEST_F(VibrationManagerTest, AFreshInstallReadsOnAndStoresIt) {
    // Guards the premise: with no entry stored, the first read must return on and also write
    // "true".
    ASSERT_FALSE(HasEntry());
    EXPECT_TRUE(m_vibration.GetVibrationState());
    EXPECT_EQ(Stored(), "true");
    EXPECT_EQ(m_device.VibrationCount(), 0) << "reading does not vibrate";
}

TEST_F(VibrationManagerTest, VibratingOnAFreshInstallStoresOnAndVibrates) {
    m_vibration.Vibrate();
    EXPECT_EQ(Stored(), "true");
    EXPECT_EQ(m_device.VibrationCount(), 1);
}

struct StateCase {
    const char* m_name;
    const char* m_stored;
    bool m_on;
};

class VibrationStateTest : public VibrationManagerTest, public testing::WithParamInterface<StateCase> {};

TEST_P(VibrationStateTest, VibratesOnlyWhenTheStoredTextIsTrue) {
    // Capturing starts before the setter, because the setter logs the text it is given.
    const engine::LogCapture capture;
    m_vibration.SetVibrationState(GetParam().m_stored);

    EXPECT_EQ(Stored(), GetParam().m_stored) << "stored as given";
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Log, GetParam().m_stored));
    EXPECT_EQ(m_vibration.GetVibrationState(), GetParam().m_on);
    m_vibration.Vibrate();
    m_vibration.Vibrate();
    // Two calls give a count of 2 when on and 0 when off. The comparison is case-sensitive, so
    // "True" counts as off, like any text in the table other than "true".
    EXPECT_EQ(m_device.VibrationCount(), GetParam().m_on ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, VibrationStateTest,
                         testing::Values(StateCase{"On", "true", true}, StateCase{"Off", "false", false},
                                         StateCase{"OtherText", "off", false}, StateCase{"CapitalTrue", "True", false},
                                         StateCase{"Empty", "", false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(VibrationManagerTest, TheSettingSurvivesARestart) {
    m_vibration.SetVibrationState("false");
    {
        // m_store is still open here, so the new store finds "false" only if the setter had
        // already written it to the folder.
        engine::PreferenceStore reopened(m_folder.Path());
        const engine::Preferences::Installation installed(reopened);
        EXPECT_FALSE(VibrationManager().GetVibrationState());
    }
}

TEST_F(VibrationManagerTest, TheSettingsToggleTurnsItOffAndOnAgain) {
    // A fresh install reads as on, so the first toggle turns it off and the states run false,
    // true, false.
    for (const bool expected : {false, true, false}) {
        m_vibration.SetVibrationState(m_vibration.GetVibrationState() ? "false" : "true");
        EXPECT_EQ(m_vibration.GetVibrationState(), expected);
    }
}

} // namespace
} // namespace services
