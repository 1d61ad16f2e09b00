/*
 * Polls the device and its sensors once a frame and logs what differs from the frame before.
 * OnFrame takes one snapshot through Read, LogChanges compares it with m_seen field by field, and
 * the snapshot then replaces m_seen. Focus and pause changes arrive as callbacks and are logged at
 * once, outside that comparison. The lines all go through Write, which adds the frame number.
 */
#include "app/probes/DeviceLog.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace app {
namespace {

std::string_view NetworkName(engine::NetworkReachability a_network) {
    switch (a_network) {
    case engine::NetworkReachability::NotReachable:
        return "NotReachable";
    case engine::NetworkReachability::ViaCarrier:
        return "ViaCarrier";
    case engine::NetworkReachability::ViaLocalArea:
        return "ViaLocalArea";
    }
    return "?";
}

// Exact: a probe tells every change, however small.
bool Same(engine::Vector3 a_a, engine::Vector3 a_b) {
    // A NaN component is unequal even to itself, so a reading that holds one counts as changed in
    // every frame.
    return a_a.x == a_b.x && a_a.y == a_b.y && a_a.z == a_b.z;
}
bool Same(engine::Quaternion a_a, engine::Quaternion a_b) {
    return a_a.x == a_b.x && a_a.y == a_b.y && a_a.z == a_b.z && a_a.w == a_b.w;
}

// One decimal; a reading that rounds to zero prints as 0.0, never as -0.0.
std::string Number(float a_value) {
    const double rounded = std::round(static_cast<double>(a_value) * 10.0) / 10.0;
    char text[32];
    // For example, -0.04 becomes -0.4 and rounds to -0.0, which compares equal to 0.0 and is
    // replaced by the positive zero.
    std::snprintf(text, sizeof text, "%.1f", rounded == 0.0 ? 0.0 : rounded);
    return text;
}

std::string Triple(engine::Vector3 a_value) {
    return Number(a_value.x) + " " + Number(a_value.y) + " " + Number(a_value.z);
}

// Euler angles in 0..360, a full turn written as 0; the all-zero attitude of a gyroscope that gives none as "none".
std::string Angles(engine::Quaternion a_attitude) {
    if (Same(a_attitude, engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f))) return "none";
    engine::Vector3 angles = a_attitude.EulerAngles();
    // The test uses the rounding that printing uses: 359.96 gives 3600 and becomes 0, while 359.94
    // gives 3599 and prints as 359.9.
    for (float* angle : {&angles.x, &angles.y, &angles.z})
        if (std::round(*angle * 10.0f) >= 3600.0f) *angle = 0.0f;
    return Triple(angles);
}

void Write(const std::string& a_what) {
    engine::Log::Message(a_what + " at frame " + std::to_string(engine::Time::FrameCount()));
}

} // namespace

void DeviceLog::OnEnable() {
    engine::Input::Gyro().SetEnabled(true);
}

void DeviceLog::OnFrame() {
    // The order matters: m_seen must still hold the previous frame's readings while LogChanges
    // compares, and is replaced only afterwards.
    const Readings now = Read();
    LogChanges(now);
    m_seen = now;
}

void DeviceLog::OnFocus(bool a_hasFocus) {
    Write(a_hasFocus ? "focus true" : "focus false");
}

void DeviceLog::OnPause(bool a_paused) {
    Write(a_paused ? "pause true" : "pause false");
}

DeviceLog::Readings DeviceLog::Read() {
    const engine::Gyroscope& gyro = engine::Input::Gyro();
    // The values follow the declaration order of Readings. Rate, gravity and acceleration share
    // one type, so swapping them would compile and log under the wrong label.
    return Readings{engine::Device::InternetReachability(),
                    engine::Device::Language(),
                    gyro.IsPresent(),
                    gyro.Attitude(),
                    gyro.RotationRate(),
                    gyro.Gravity(),
                    engine::Input::Acceleration()};
}

void DeviceLog::LogChanges(const Readings& a_now) const {
    // Null in the first frame, which makes each test below true and so writes the full set of
    // readings once.
    const Readings* seen = m_seen ? &*m_seen : nullptr;
    if (!seen || seen->m_network != a_now.m_network) Write("network " + std::string(NetworkName(a_now.m_network)));
    if (!seen || seen->m_language != a_now.m_language)
        Write("language " + std::string(engine::SystemLanguageName(a_now.m_language)));
    if (!seen || seen->m_gyroPresent != a_now.m_gyroPresent)
        Write(a_now.m_gyroPresent ? "gyro present" : "gyro absent");
    if (!seen || !Same(seen->m_attitude, a_now.m_attitude)) Write("gyro attitude " + Angles(a_now.m_attitude));
    // The comparison uses the raw rate; it is converted from radians to degrees only for the text.
    if (!seen || !Same(seen->m_rate, a_now.m_rate))
        Write("gyro rate " + Triple(a_now.m_rate * engine::Mathf::Rad2Deg) + " deg/s");
    if (!seen || !Same(seen->m_gravity, a_now.m_gravity)) Write("gyro gravity " + Triple(a_now.m_gravity));
    if (!seen || !Same(seen->m_acceleration, a_now.m_acceleration))
        Write("acceleration " + Triple(a_now.m_acceleration));
}

} // namespace app
