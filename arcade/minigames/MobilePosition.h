#pragma once

namespace engine {
struct Vector3;
}

namespace arcade {

// Whether the player holds the phone upright in portrait, top up, read from the accelerometer (in units
// of gravity): the Shooter waits for it and the house's move-to-explore hint counts the time spent in it.
//
//   if (MobilePosition::MobileIsStanding(0.2f)) timeStanding += engine::Time::DeltaTime();
//
// Every bound is strict: a reading exactly on one is not upright. Main thread only (it reads the input).
class MobilePosition {
public:
    MobilePosition() = delete;

    [[nodiscard]] static bool MobileIsStanding(float a_sensibility);
    // The same test on a given reading.
    [[nodiscard]] static bool IsStanding(const engine::Vector3& a_acceleration, float a_sensibility);
};

} // namespace arcade
