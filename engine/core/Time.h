#pragma once
// Game code's view of the current runtime's clock.
//
//   position += speed * Time::DeltaTime();         // scaled; the fixed delta inside a physics step
//   m_left -= Time::UnscaledDeltaTime();           // timers that ignore the time scale
//   Time::SetTimeScale(0.0f);                      // pauses scaled time; frames still run
//
// Each call reads Runtime::Current() and throws std::logic_error when no runtime is current. All values
// come from the injected clock (see Clock), never from the wall clock. Main thread only.

#include <cstdint>

namespace engine {

class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float TimeSinceStart();
    [[nodiscard]] static double TimeAsDouble();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static float UnscaledTime();
    [[nodiscard]] static float RealtimeSinceStartup();
    [[nodiscard]] static float FixedDeltaTime();
    [[nodiscard]] static float FixedTime();
    [[nodiscard]] static float TimeScale();
    [[nodiscard]] static std::int64_t FrameCount();

    // Throws std::invalid_argument for a negative scale.
    static void SetTimeScale(float a_scale);
};

} // namespace engine
