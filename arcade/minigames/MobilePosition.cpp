/*
 * Judges the phone's pose by comparing one accelerometer reading with a box around gravity
 * pointing down the screen.
 */
#include "arcade/minigames/MobilePosition.h"

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"

namespace arcade {

bool MobilePosition::MobileIsStanding(float a_sensibility) {
    return IsStanding(engine::Input::Acceleration(), a_sensibility);
}

bool MobilePosition::IsStanding(const engine::Vector3& a_acceleration, float a_sensibility) {
    const float s = a_sensibility;
    // With 0.2, x and z must lie between -0.2 and 0.2 and y below -0.8; zero or less never passes.
    return -s < a_acceleration.x && a_acceleration.x < s && a_acceleration.y < s - 1.0f && -s < a_acceleration.z &&
           a_acceleration.z < s;
}

} // namespace arcade
