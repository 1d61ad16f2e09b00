/*
 * Decides whether the camera or the device is moving from how much its recent rotation samples
 * vary. A case writes Euler angles into a ring, at most once per interval, computes the variance
 * of each axis over the whole ring, and tells its listeners moving or still after each sample, not
 * just on a change. CameraRotationCase and GyroDetectionCase supply the samples.
 * CameraRotationDetector hosts one camera case and GyroRotationDetection a list of gyro cases with
 * a default one, and both update them from OnFrame().
 */
#include "tapgame/games/RotationDetection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace tapgame {
namespace {

// A variance that is not a number counts as moving.
bool Exceeds(float a_variance, float a_sensitivity) {
    // An ordered comparison with NaN is false, so without the isnan test a ring holding the forced
    // infinity would read as still.
    return std::isnan(a_variance) || a_variance > a_sensitivity;
}

} // namespace

// Cases --------------------------------------------------------------------------------------------------

RotationDetectionCase::RotationDetectionCase(Report a_isMoving, float a_minimumMovActivity,
                                             float a_secondsOfInactivityAllowed, float a_timeBetweenRecords,
                                             Force a_force)
    : m_minimumMovActivity(a_minimumMovActivity), m_timeBetweenRecords(a_timeBetweenRecords),
      m_timeLastRecord(engine::Time::TimeSinceStart()) {
    if (a_isMoving) m_isMoving.push_back(std::move(a_isMoving));
    // At least one entry, so that a case of no inactivity still has a ring to sample into.
    const float entries = a_timeBetweenRecords > 0.0f ? a_secondsOfInactivityAllowed / a_timeBetweenRecords : 1.0f;
    // The count is cut to a whole number: 1 second at 0.3-second samples gives 3 entries.
    // GetVariance() and the modulo in Update() rely on the ring not being empty.
    RotationHistory.assign(static_cast<std::size_t>(std::max(1.0f, entries)), engine::Vector3::Zero());
    if (a_force == Force::Yes) ForceRotationTrue();
}

void RotationDetectionCase::ForceRotationTrue() {
    const float infinity = std::numeric_limits<float>::infinity();
    // Infinity makes the mean infinite and the variance NaN, which counts as moving. It sits in
    // the last slot while the index restarts at 0, so it is overwritten last: a ring of 4 reports
    // moving for three samples, and the fourth replaces it and is judged on real values.
    RotationHistory.back() = {infinity, infinity, infinity};
    m_recordIndex = 0;
    m_timeLastRecord = engine::Time::TimeSinceStart();
}

void RotationDetectionCase::AddListener(Report a_listener) {
    if (a_listener) m_isMoving.push_back(std::move(a_listener));
}

void RotationDetectionCase::Update() {
    const float now = engine::Time::TimeSinceStart();
    // At most one sample per call: after a long frame the missed ones are not made up.
    if (now - m_timeLastRecord <= m_timeBetweenRecords) return;
    m_timeLastRecord = now;
    RotationHistory[m_recordIndex] = GetInput();
    m_recordIndex = (m_recordIndex + 1) % RotationHistory.size();
    const engine::Vector3 variance = GetVariance();
    const bool moving = Exceeds(variance.x, m_minimumMovActivity) || Exceeds(variance.y, m_minimumMovActivity) ||
                        Exceeds(variance.z, m_minimumMovActivity);
    // A listener may add another; the new one hears the next report.
    const std::size_t listeners = m_isMoving.size();
    for (std::size_t index = 0; index < listeners; ++index)
        m_isMoving[index](moving);
}

engine::Vector3 RotationDetectionCase::GetVariance() const {
    // Population variance, per axis: x samples 1, 1, 3, 3 have mean 2 and variance 1. A single
    // entry gives 0.
    const float count = static_cast<float>(RotationHistory.size());
    engine::Vector3 mean = engine::Vector3::Zero();
    for (const engine::Vector3& entry : RotationHistory)
        mean += entry;
    mean = mean / count;
    engine::Vector3 variance = engine::Vector3::Zero();
    for (const engine::Vector3& entry : RotationHistory) {
        const engine::Vector3 offset = entry - mean;
        variance += {offset.x * offset.x, offset.y * offset.y, offset.z * offset.z};
    }
    return variance / count;
}

CameraRotationCase::CameraRotationCase(engine::Camera& a_arCamera, Report a_isMoving, float a_minimumMovActivity,
                                       float a_secondsOfInactivityAllowed, float a_timeBetweenRecords, Force a_force)
    : RotationDetectionCase(std::move(a_isMoving), a_minimumMovActivity, a_secondsOfInactivityAllowed,
                            a_timeBetweenRecords, a_force),
      m_arCamera(a_arCamera) {}

engine::Vector3 CameraRotationCase::GetInput() const {
    const engine::Camera* camera = m_arCamera.Get();
    // Without the camera the samples are zeros, so once they fill the ring the variance is 0.
    return camera != nullptr ? camera->GetTransform().Rotation().EulerAngles() : engine::Vector3::Zero();
}

engine::Vector3 GyroDetectionCase::GetInput() const {
    return engine::Input::Gyro().Attitude().EulerAngles();
}

// Hosts --------------------------------------------------------------------------------------------------

void CameraRotationDetector::InitializeCameraDetection(engine::Camera& a_camera, RotationDetectionCase::Force a_force,
                                                       float a_minimumMovActivity, float a_secondsOfInactivityAllowed,
                                                       float a_timeBetweenRecords) {
    // Replaces an earlier case along with its listeners. A subscription made before the first call
    // finds no case and is dropped, so initialise first.
    m_cameraRotationDetector = std::make_unique<CameraRotationCase>(
        a_camera, nullptr, a_minimumMovActivity, a_secondsOfInactivityAllowed, a_timeBetweenRecords, a_force);
}

void CameraRotationDetector::ForceMovement() {
    if (m_cameraRotationDetector) m_cameraRotationDetector->ForceRotationTrue();
}

void CameraRotationDetector::SubscribeToGyroNotMoving(RotationDetectionCase::Report a_listener) {
    if (m_cameraRotationDetector) m_cameraRotationDetector->AddListener(std::move(a_listener));
}

std::span<const engine::Vector3> CameraRotationDetector::GetValues() const noexcept {
    return m_cameraRotationDetector ? m_cameraRotationDetector->GetValues() : std::span<const engine::Vector3>{};
}

void CameraRotationDetector::OnFrame() {
    if (m_cameraRotationDetector) m_cameraRotationDetector->Update();
}

void GyroRotationDetection::OnFirstRun() {
    // The default case reports to the listeners of the moment of each report, so that a listener that
    // subscribes after the start hears it too.
    auto defaultCase = std::make_unique<GyroDetectionCase>(
        [this](bool a_moving) {
            const std::size_t listeners = m_gyroNotMoving.size();
            for (std::size_t index = 0; index < listeners; ++index)
                m_gyroNotMoving[index](a_moving);
        },
        NO_ROTATION_SENSITIVITY, NO_ROTATION_SECONDS, NO_ROTATION_SAMPLE_SECONDS, RotationDetectionCase::Force::Yes);
    // Taken before the move, which leaves defaultCase empty; the vector owns the case and this
    // pointer just observes it.
    m_noRotationCase = defaultCase.get();
    m_gyroDetectionCases.push_back(std::move(defaultCase));
}

void GyroRotationDetection::SubscribeToGyroNotMoving(RotationDetectionCase::Report a_listener) {
    if (a_listener) m_gyroNotMoving.push_back(std::move(a_listener));
}

GyroDetectionCase& GyroRotationDetection::AddGyroscopeDetectionCase(RotationDetectionCase::Report a_listener,
                                                                    RotationDetectionCase::Force a_force,
                                                                    float a_minimumMovActivity,
                                                                    float a_secondsOfInactivityAllowed,
                                                                    float a_timeBetweenRecords) {
    m_gyroDetectionCases.push_back(std::make_unique<GyroDetectionCase>(
        std::move(a_listener), a_minimumMovActivity, a_secondsOfInactivityAllowed, a_timeBetweenRecords, a_force));
    // The case has its own heap allocation, so the reference survives growth of the vector and
    // ends when the case is destroyed.
    return *m_gyroDetectionCases.back();
}

void GyroRotationDetection::RemoveDetectionCase(const RotationDetectionCase& a_case) {
    for (std::unique_ptr<GyroDetectionCase>& held : m_gyroDetectionCases) {
        if (held.get() != &a_case) continue;
        // Cleared with its case, so NoRotationVariance() returns zero instead of reading a
        // destroyed object.
        if (held.get() == m_noRotationCase) m_noRotationCase = nullptr;
        // A report may remove its own case: during the walk it is kept alive until the walk is over.
        if (m_updating)
            m_removed.push_back(std::move(held));
        else
            held.reset();
        // During the walk the emptied slot stays, since erasing it would shift the later cases and
        // one could miss its update; OnFrame() erases it afterwards.
        if (!m_updating) std::erase(m_gyroDetectionCases, nullptr);
        return;
    }
}

engine::Vector3 GyroRotationDetection::NoRotationVariance() const {
    return m_noRotationCase != nullptr ? m_noRotationCase->GetVariance() : engine::Vector3::Zero();
}

void GyroRotationDetection::OnFrame() {
    m_updating = true;
    // Walked by index with the size read each time, because a report may add a case and make the
    // vector move its storage.
    for (std::size_t index = 0; index < m_gyroDetectionCases.size(); ++index)
        if (GyroDetectionCase* detection = m_gyroDetectionCases[index].get()) detection->Update();
    m_updating = false;
    std::erase(m_gyroDetectionCases, nullptr);
    // Destroyed now that the walk is over, so a case that removed itself is not deleted inside its
    // own Update().
    m_removed.clear();
}

} // namespace tapgame
