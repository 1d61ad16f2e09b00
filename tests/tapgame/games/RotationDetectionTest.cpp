/*
 * Checks how rotation is detected from the variance of the last gyroscope angles, kept in a ring
 * of samples. Most tests build a case directly, set the attitude with HoldAt and take samples with
 * Sample, while m_reports collects each answer, true for moving. The last two run the component,
 * which updates its own cases as the runtime steps.
 */
#include "tapgame/games/RotationDetection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace tapgame {
namespace {

// A step a little longer than the sampling interval, so that every frame takes one sample.
constexpr double SAMPLE_STEP = 0.11;

class RotationDetectionTest : public tests::EngineRuntimeFixture {
protected:
    RotationDetectionTest() {
        Gyro().SetPresent(true);
        Gyro().SetEnabled(true);
        // A yaw other than zero makes the first real samples differ from the zeros the ring starts
        // with.
        HoldAt(30.0f);
    }

    [[nodiscard]] engine::Gyroscope& Gyro() { return m_systems.m_input.State().Gyro(); }
    void HoldAt(float a_yaw) { Gyro().SetAttitude(engine::Quaternion::Euler(0.0f, a_yaw, 0.0f)); }

    GyroDetectionCase Case(RotationDetectionCase::Force a_force, float a_sensitivity = 0.0f) {
        // Four seconds at one sample per 0.1 s make a ring of 40 entries, the number the tests
        // count in.
        return GyroDetectionCase([this](bool a_moving) { m_reports.push_back(a_moving); }, a_sensitivity, 4.0f, 0.1f,
                                 a_force);
    }

    // One frame and one update of the case.
    void Sample(RotationDetectionCase& a_case, int a_frames = 1) {
        for (int frame = 0; frame < a_frames; ++frame) {
            m_runtime.Step(SAMPLE_STEP);
            // A case built here belongs to no component, so nothing else updates it. The step
            // comes first, to advance the clock the sampling depends on.
            a_case.Update();
        }
    }

    std::vector<bool> m_reports;
};

TEST_F(RotationDetectionTest, TheRingHoldsTheSecondsAllowedOverTheIntervalAllZeroAtFirst) {
    GyroDetectionCase detection = Case(RotationDetectionCase::Force::No);
    ASSERT_EQ(detection.GetValues().size(), 40u);
    for (const engine::Vector3& entry : detection.GetValues())
        EXPECT_EQ(entry, engine::Vector3::Zero());
    EXPECT_EQ(detection.GetVariance(), engine::Vector3::Zero());
}

TEST_F(RotationDetectionTest, ADeviceHeldStillReportsNotMovingOnceTheRingIsFullAfterEverySample) {
    GyroDetectionCase detection = Case(RotationDetectionCase::Force::No);
    Sample(detection);
    ASSERT_EQ(m_reports.size(), 1u);
    // One 30 among 39 zeros has a mean of 0.75 and a variance of about 22, well over a sensitivity
    // of 0. Only when all 40 entries are 30 does it fall to zero.
    EXPECT_TRUE(m_reports.back()) << "one sample among 39 zeros differs";
    Sample(detection, 39);
    EXPECT_EQ(m_reports.size(), 40u) << "a report after every sample, not only on a change";
    EXPECT_FALSE(m_reports.back());
    EXPECT_NEAR(detection.GetVariance().y, 0.0f, 1e-3f);

    HoldAt(30.5f);
    Sample(detection);
    EXPECT_TRUE(m_reports.back()) << "with sensitivity 0 any change is moving";
}

TEST_F(RotationDetectionTest, AHigherSensitivityIgnoresSmallTurns) {
    GyroDetectionCase detection = Case(RotationDetectionCase::Force::No, 1.0f);
    Sample(detection, 40);
    HoldAt(31.0f);
    Sample(detection);
    // One 31 among 39 entries of 30 gives a variance of about 0.024.
    EXPECT_FALSE(m_reports.back()) << "one degree in one of 40 samples is a variance under 1";
}

TEST_F(RotationDetectionTest, ForcingReportsMovingUntilSamplingHasGoneRoundTheRing) {
    GyroDetectionCase detection = Case(RotationDetectionCase::Force::Yes);
    // Forcing puts infinity in the last entry, the one written last on the first round. Until then
    // the variance cannot be a small finite number, so 39 samples all report moving.
    EXPECT_TRUE(std::isinf(detection.GetValues().back().x));
    Sample(detection, 39);
    for (const bool moving : m_reports)
        EXPECT_TRUE(moving);
    Sample(detection);
    EXPECT_FALSE(m_reports.back()) << "the infinite entry is overwritten by the 40th sample";
}

TEST_F(RotationDetectionTest, AnglesWrapAtThreeHundredSixtySoASmallTurnAcrossZeroReadsAsMoving) {
    GyroDetectionCase detection = Case(RotationDetectionCase::Force::No, 10.0f);
    HoldAt(1.0f);
    Sample(detection, 20);
    // A yaw of -1 reads as 359. Half the ring at 1 and half at 359 has a mean of 180 and a
    // variance of about 32000, far over the sensitivity of 10, though the device turned by only 2
    // degrees.
    HoldAt(-1.0f);
    Sample(detection, 20);
    EXPECT_TRUE(m_reports.back());
}

TEST_F(RotationDetectionTest, AFrozenGameClockStopsTheSampling) {
    GyroDetectionCase detection = Case(RotationDetectionCase::Force::No);
    engine::Time::SetTimeScale(0.0f);
    Sample(detection, 5);
    // The time scale is global, so it is set back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(RotationDetectionTest, TheGyroComponentsDefaultCaseReachesListenersSubscribedAfterItStarted) {
    engine::SceneObject& host = m_runtime.ActiveScene().CreateObject("Gyro");
    GyroRotationDetection& detector = host.AddComponent<GyroRotationDetection>();
    // The first step starts the component, which adds its default case. The listener joins only
    // afterwards and must still be told.
    m_runtime.Step(SAMPLE_STEP);
    ASSERT_EQ(detector.CaseCount(), 1u);
    detector.SubscribeToGyroNotMoving([this](bool a_moving) { m_reports.push_back(a_moving); });
    for (int frame = 0; frame < 40; ++frame)
        m_runtime.Step(SAMPLE_STEP);
    ASSERT_FALSE(m_reports.empty());
    EXPECT_FALSE(m_reports.back()) << "a gyroscope whose attitude does not change";
    EXPECT_NEAR(detector.NoRotationVariance().y, 0.0f, 1e-3f);
}

TEST_F(RotationDetectionTest, ACaseMayRemoveItselfFromItsOwnReport) {
    engine::SceneObject& host = m_runtime.ActiveScene().CreateObject("Gyro");
    GyroRotationDetection& detector = host.AddComponent<GyroRotationDetection>();
    m_runtime.Step(SAMPLE_STEP);
    int reports = 0;
    GyroDetectionCase* added = nullptr;
    // The callback captures the pointer by reference and runs only in a later step, when the
    // assignment has been made.
    added = &detector.AddGyroscopeDetectionCase(
        [&](bool) {
            ++reports;
            detector.RemoveDetectionCase(*added);
        },
        RotationDetectionCase::Force::No, 0.0f, 1.0f, 0.1f);
    EXPECT_EQ(detector.CaseCount(), 2u);
    m_runtime.Step(SAMPLE_STEP);
    m_runtime.Step(SAMPLE_STEP);
    // The second step would bring another report if the case were still there. The one left is the
    // default case.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(detector.CaseCount(), 1u);
}

} // namespace
} // namespace tapgame
