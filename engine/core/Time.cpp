/*
 * Forwards each call to the clock of the current runtime, looked up afresh every time, so no value
 * or clock is kept between calls.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

const Clock& CurrentClock() {
    return Runtime::Current().GetClock();
}

} // namespace

float Time::DeltaTime() {
    return static_cast<float>(CurrentClock().DeltaTime());
}
float Time::TimeSinceStart() {
    return static_cast<float>(CurrentClock().Time());
}
// Keeps the clock's full double. As a float, the time moves in steps of 1/32 second from 262144
// seconds on, which is longer than a frame at 60 per second.
double Time::TimeAsDouble() {
    return CurrentClock().Time();
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(CurrentClock().UnscaledDeltaTime());
}
float Time::UnscaledTime() {
    return static_cast<float>(CurrentClock().UnscaledTime());
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(CurrentClock().RealtimeSinceStartup());
}
float Time::FixedDeltaTime() {
    return static_cast<float>(CurrentClock().FixedDeltaTime());
}
float Time::FixedTime() {
    return static_cast<float>(CurrentClock().FixedTime());
}
float Time::TimeScale() {
    return static_cast<float>(CurrentClock().TimeScale());
}
std::int64_t Time::FrameCount() {
    return CurrentClock().FrameCount();
}

void Time::SetTimeScale(float a_scale) {
    Runtime::Current().GetClock().SetTimeScale(a_scale);
}

} // namespace engine
