#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace tapgame {

// Whether an orientation has been changing: a detection case samples it at a fixed interval into a ring
// and, after every sample, reports whether the per-axis variance over the ring exceeds a sensitivity.
// With sensitivity 0 it tells a gyroscope that never changes from a device being moved.
//
//   GyroDetectionCase still([](bool a_moving) { … }, 0.0f, 4.0f, 0.1f, RotationDetectionCase::Force::Yes);
//   still.Update();                    // every frame: a sample every 0.1 s of game time, then a report
//
// The ring holds seconds allowed ÷ seconds between samples entries (40 for 4 and 0.1), all zero at first,
// and every entry counts in the variance. Forcing writes an infinite entry, so the case reports moving
// until sampling has gone once round the ring. Angles are Euler degrees and wrap at 360, so a small turn
// across 0 reads as moving. Main thread, with a current runtime; identity type.
class RotationDetectionCase {
public:
    using Report = std::function<void(bool)>;
    // Whether the case starts by reporting moving.
    enum class Force { No, Yes };

    RotationDetectionCase(Report a_isMoving, float a_minimumMovActivity, float a_secondsOfInactivityAllowed,
                          float a_timeBetweenRecords, Force a_force);
    virtual ~RotationDetectionCase() = default;
    RotationDetectionCase(const RotationDetectionCase&) = delete;
    RotationDetectionCase& operator=(const RotationDetectionCase&) = delete;

    // Samples when due and reports.
    void Update();
    void ForceRotationTrue();
    void AddListener(Report a_listener);

    [[nodiscard]] std::span<const engine::Vector3> GetValues() const noexcept { return RotationHistory; }
    // Per axis: the mean square distance of the ring's entries from their mean.
    [[nodiscard]] engine::Vector3 GetVariance() const;

protected:
    // The orientation now, as Euler angles in degrees.
    [[nodiscard]] virtual engine::Vector3 GetInput() const = 0;

private:
    std::vector<Report> m_isMoving{};
    std::vector<engine::Vector3> RotationHistory{};
    float m_minimumMovActivity{};
    float m_timeBetweenRecords{};
    std::size_t m_recordIndex{};
    float m_timeLastRecord{};
};

// The AR camera's world rotation.
class CameraRotationCase final : public RotationDetectionCase {
public:
    CameraRotationCase(engine::Camera& a_arCamera, Report a_isMoving, float a_minimumMovActivity,
                       float a_secondsOfInactivityAllowed, float a_timeBetweenRecords, Force a_force);

protected:
    [[nodiscard]] engine::Vector3 GetInput() const override;

private:
    engine::Ref<engine::Camera> m_arCamera;
};

// The gyroscope's attitude.
class GyroDetectionCase final : public RotationDetectionCase {
public:
    using RotationDetectionCase::RotationDetectionCase;

protected:
    [[nodiscard]] engine::Vector3 GetInput() const override;
};

// Hosts a camera case and samples it every frame once initialised. Main thread only.
class CameraRotationDetector final : public engine::CopyableComponent<CameraRotationDetector> {
public:
    CameraRotationDetector() = default;
    // A copy starts uninitialised.
    CameraRotationDetector(const CameraRotationDetector& a_other) : CopyableComponent(a_other) {}

    void InitializeCameraDetection(engine::Camera& a_camera, RotationDetectionCase::Force a_force,
                                   float a_minimumMovActivity, float a_secondsOfInactivityAllowed,
                                   float a_timeBetweenRecords);
    void ForceMovement();
    void SubscribeToGyroNotMoving(RotationDetectionCase::Report a_listener);
    // Empty until initialised.
    [[nodiscard]] std::span<const engine::Vector3> GetValues() const noexcept;

protected:
    void OnFrame() override;

private:
    std::unique_ptr<CameraRotationCase> m_cameraRotationDetector{};
};

// Hosts gyroscope cases, among them from its start a default one that tells a gyroscope whose attitude
// has not changed for 4 s. Listeners subscribed at any time hear the default case. Main thread only.
class GyroRotationDetection final : public engine::CopyableComponent<GyroRotationDetection> {
public:
    static constexpr float NO_ROTATION_SENSITIVITY = 0.0f;
    static constexpr float NO_ROTATION_SECONDS = 4.0f;
    static constexpr float NO_ROTATION_SAMPLE_SECONDS = 0.1f;

    GyroRotationDetection() = default;
    // A copy starts with no cases and no listeners.
    GyroRotationDetection(const GyroRotationDetection& a_other) : CopyableComponent(a_other) {}

    void SubscribeToGyroNotMoving(RotationDetectionCase::Report a_listener);
    GyroDetectionCase& AddGyroscopeDetectionCase(RotationDetectionCase::Report a_listener,
                                                 RotationDetectionCase::Force a_force, float a_minimumMovActivity,
                                                 float a_secondsOfInactivityAllowed, float a_timeBetweenRecords);
    void RemoveDetectionCase(const RotationDetectionCase& a_case);
    // The default case's variance; zero before the component started.
    [[nodiscard]] engine::Vector3 NoRotationVariance() const;
    [[nodiscard]] std::size_t CaseCount() const noexcept { return m_gyroDetectionCases.size(); }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    std::vector<std::unique_ptr<GyroDetectionCase>> m_gyroDetectionCases{};
    GyroDetectionCase* m_noRotationCase{};
    std::vector<RotationDetectionCase::Report> m_gyroNotMoving{};
    std::vector<std::unique_ptr<GyroDetectionCase>> m_removed{};
    bool m_updating{};
};

} // namespace tapgame
