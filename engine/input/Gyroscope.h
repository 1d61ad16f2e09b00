#pragma once
// The device's gyroscope: its readings as the game sees them, and the hardware behind them as tests
// and scripts set it.
//
//   engine::Gyroscope& gyro = engine::Input::Gyro();
//   gyro.SetEnabled(true);                                   // the game, before it reads
//   const engine::Quaternion attitude = gyro.Attitude();
//   input.Gyro().SetRotationRate({0.0f, 0.5f, 0.0f});        // a test: the phone turns at 0.5 rad/s about y
//
// Readings come only from a present and enabled gyroscope; otherwise every reading is zero, the
// attitude included (all four components), which is how a device without one reports. A device may
// also be present but give no attitude: set the attitude to Quaternion(0, 0, 0, 0) and it stays so.
// Rotation rates are in radians per second about the device's own axes; while a rate is set, each
// frame turns the attitude by it (Advance), as a phone turning in the hand would. The unbiased rate
// equals the rate, since this gyroscope has no drift. Gravity and user acceleration are in units of g.
// Main thread only.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Gyroscope {
public:
    Gyroscope() = default;
    Gyroscope(const Gyroscope&) = delete;
    Gyroscope& operator=(const Gyroscope&) = delete;

    // What the game controls
    [[nodiscard]] bool Enabled() const noexcept { return m_enabled; }
    void SetEnabled(bool a_enabled) noexcept { m_enabled = a_enabled; }
    [[nodiscard]] float UpdateInterval() const noexcept { return m_updateInterval; }
    // Throws std::invalid_argument unless a_seconds is a positive number.
    void SetUpdateInterval(float a_seconds);

    // Readings, zero unless the gyroscope is present and enabled
    [[nodiscard]] bool IsDelivering() const noexcept { return m_present && m_enabled; }
    [[nodiscard]] Quaternion Attitude() const noexcept;
    [[nodiscard]] Vector3 RotationRate() const noexcept { return Reading(m_rotationRate); }
    [[nodiscard]] Vector3 RotationRateUnbiased() const noexcept { return Reading(m_rotationRate); }
    [[nodiscard]] Vector3 Gravity() const noexcept { return Reading(m_gravity); }
    [[nodiscard]] Vector3 UserAcceleration() const noexcept { return Reading(m_userAcceleration); }

    // The hardware, as tests and scripts set it
    [[nodiscard]] bool IsPresent() const noexcept { return m_present; }
    void SetPresent(bool a_present) noexcept { m_present = a_present; }
    // Kept as given, unnormalised, so that the all-zero attitude of a device without one survives.
    void SetAttitude(Quaternion a_attitude) noexcept { m_attitude = a_attitude; }
    void SetRotationRate(Vector3 a_radiansPerSecond) noexcept { m_rotationRate = a_radiansPerSecond; }
    void SetGravity(Vector3 a_gravity) noexcept { m_gravity = a_gravity; }
    void SetUserAcceleration(Vector3 a_acceleration) noexcept { m_userAcceleration = a_acceleration; }

    // Turns the attitude by the rotation rate over a_seconds. An all-zero attitude stays all zero.
    void Advance(double a_seconds);

private:
    [[nodiscard]] Vector3 Reading(Vector3 a_value) const noexcept { return IsDelivering() ? a_value : Vector3::Zero(); }

    bool m_present{true};
    bool m_enabled{};
    float m_updateInterval{1.0f / 60.0f};
    Quaternion m_attitude{Quaternion::Identity()};
    Vector3 m_rotationRate{};
    // A phone held upright in portrait, as the game's AR screens expect it.
    Vector3 m_gravity{0.0f, -1.0f, 0.0f};
    Vector3 m_userAcceleration{};
};

} // namespace engine
