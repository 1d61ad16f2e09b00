/*
 * Sets readings on a simulated gyroscope and checks when they can be read and how they change with
 * time. Readings come through only while the device is both present and enabled; otherwise they
 * are all zero. Advance turns the stored attitude by the rotation rate times the elapsed seconds,
 * about the device's own axes.
 */
#include "engine/input/Gyroscope.h"

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// Compares exactly, because a missing attitude is four plain zeros. Such a quaternion is no
// rotation, so a comparison of rotations would not fit it.
bool IsAllZero(Quaternion a_q) {
    return a_q.x == 0.0f && a_q.y == 0.0f && a_q.z == 0.0f && a_q.w == 0.0f;
}

struct HardwareCase {
    std::string_view m_name;
    bool m_present{};
    bool m_enabled{};
    // The expected outcome, true only when the row is both present and enabled.
    bool m_delivers{};

    friend void PrintTo(const HardwareCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class GyroscopeHardwareTest : public testing::TestWithParam<HardwareCase> {};

TEST_P(GyroscopeHardwareTest, ReadsOnlyFromAPresentEnabledGyroscope) {
    const HardwareCase& row = GetParam();
    Gyroscope gyro;
    gyro.SetPresent(row.m_present);
    gyro.SetEnabled(row.m_enabled);
    const Quaternion attitude = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // The readings are set in every row, even for an absent or disabled device, so the zeros
    // expected below come from the device holding them back and not from nothing having been set.
    gyro.SetAttitude(attitude);
    gyro.SetRotationRate({0.1f, 0.2f, 0.3f});
    gyro.SetGravity({0.0f, -0.8f, -0.6f});
    gyro.SetUserAcceleration({0.0f, 0.5f, 0.0f});

    EXPECT_EQ(gyro.IsPresent(), row.m_present);
    EXPECT_EQ(gyro.IsDelivering(), row.m_delivers);
    if (row.m_delivers) {
        EXPECT_TRUE(SameRotation(gyro.Attitude(), attitude));
        EXPECT_TRUE(Near(gyro.RotationRate(), {0.1f, 0.2f, 0.3f}));
        EXPECT_TRUE(Near(gyro.RotationRateUnbiased(), {0.1f, 0.2f, 0.3f}));
        EXPECT_TRUE(Near(gyro.Gravity(), {0.0f, -0.8f, -0.6f}));
        EXPECT_TRUE(Near(gyro.UserAcceleration(), {0.0f, 0.5f, 0.0f}));
    } else {
        // Zero and not identity: identity is a real attitude, the one a fresh device reports once
        // enabled, so a reader can tell no reading from an unturned device.
        EXPECT_TRUE(IsAllZero(gyro.Attitude()));
        EXPECT_TRUE(Near(gyro.RotationRateUnbiased(), Vector3::Zero()));
        EXPECT_TRUE(Near(gyro.Gravity(), Vector3::Zero()));
        EXPECT_TRUE(Near(gyro.UserAcceleration(), Vector3::Zero()));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GyroscopeHardwareTest,
                         testing::Values(HardwareCase{"PresentAndEnabled", true, true, true},
                                         HardwareCase{"PresentNotEnabled", true, false, false},
                                         HardwareCase{"Absent", false, false, false},
                                         HardwareCase{"AbsentEvenWhenEnabled", false, true, false}),
                         kRowName);

TEST(GyroscopeTest, AFreshGyroscopeIsPresentAndWaitsToBeEnabled) {
    Gyroscope gyro;
    EXPECT_TRUE(gyro.IsPresent());
    EXPECT_FALSE(gyro.Enabled());
    // Needed before the reads below, since a device that is not enabled would answer zeros instead
    // of its starting attitude and gravity.
    gyro.SetEnabled(true);
    EXPECT_TRUE(SameRotation(gyro.Attitude(), Quaternion::Identity()));
    EXPECT_TRUE(Near(gyro.Gravity(), {0.0f, -1.0f, 0.0f})) << "held upright in portrait";
}

TEST(GyroscopeTest, AdvanceTurnsAboutTheDevicesOwnAxes) {
    Gyroscope gyro;
    gyro.SetEnabled(true);
    gyro.SetAttitude(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // Pi radians per second for half a second is a quarter turn, the 90 degrees about z expected
    // below.
    gyro.SetRotationRate({0.0f, 0.0f, Mathf::Pi});
    gyro.Advance(0.5);
    // The new turn stands on the right of the product, which applies it about the device's own z
    // axis. The device is tipped by 90 degrees about x first, so that a turn about the world's z
    // axis would give a different result.
    EXPECT_TRUE(
        SameRotation(gyro.Attitude(), Quaternion::Euler(90.0f, 0.0f, 0.0f) * Quaternion::Euler(0.0f, 0.0f, 90.0f)));
}

TEST(GyroscopeTest, AGyroscopeWithoutAttitudeKeepsReportingNoneWhileTurning) {
    Gyroscope gyro;
    gyro.SetEnabled(true);
    // An all-zero attitude stands for a device that reports none. Advance has to leave it alone,
    // while the rotation rate goes on being readable.
    gyro.SetAttitude(Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    gyro.SetRotationRate({0.0f, 1.0f, 0.0f});
    gyro.Advance(1.0);
    EXPECT_TRUE(IsAllZero(gyro.Attitude()));
    EXPECT_TRUE(Near(gyro.RotationRateUnbiased(), {0.0f, 1.0f, 0.0f}));
}

TEST(GyroscopeTest, UpdateIntervalMustBeAPositiveNumber) {
    Gyroscope gyro;
    gyro.SetUpdateInterval(0.02f);
    EXPECT_EQ(gyro.UpdateInterval(), 0.02f);
    EXPECT_THROW(gyro.SetUpdateInterval(0.0f), std::invalid_argument);
    EXPECT_THROW(gyro.SetUpdateInterval(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    // Both refused intervals, zero and NaN, leave the last accepted one in place.
    EXPECT_EQ(gyro.UpdateInterval(), 0.02f);
}

} // namespace
} // namespace engine
