#pragma once

#include <deque>

namespace tapgame {

// How fast the player taps: the taps of the last second over the time since the oldest of them.
//
//   TapSpeedDetector speed;
//   speed.AddEntry();                 // on every scoring tap
//   speed.Update();                   // every frame
//   const float rate = speed.TapsPerSecond();
//
// The span is never taken below one frame's time, so the first tap after a pause reads high but finite
// instead of dividing by zero. Times are the game clock's. Main thread, with a current runtime.
class TapSpeedDetector {
public:
    // How long a tap counts, in seconds.
    static constexpr float RETENTION_TIME = 1.0f;
    // The shortest span the rate is measured over, for a frame of no length (a time scale of 0).
    static constexpr float MIN_SPAN = 1.0f / 60.0f;

    void AddEntry();
    // Drops the taps older than the retention time and measures the rest.
    void Update();

    [[nodiscard]] float TapsPerSecond() const noexcept { return m_tapsPerSecond; }
    [[nodiscard]] std::size_t EntryCount() const noexcept { return m_entries.size(); }

private:
    std::deque<float> m_entries{};
    float m_tapsPerSecond{};
};

} // namespace tapgame
