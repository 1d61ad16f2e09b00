#pragma once
// The runtime's injected game clock: scaled and unscaled time, the fixed physics step and the frame count.
//
//   Clock clock;                       // owned by the Runtime; game code reads it through engine::Time
//   clock.BeginFrame(1.0 / 60.0);      // the runtime advances it once per frame
//   while (clock.BeginFixedStep()) { /* physics */ clock.EndFixedStep(); }
//
// Nothing here reads the wall clock: the runtime, or a test, says how long each frame lasted. A frame's
// scaled delta is its real delta, capped at the maximum delta, times the time scale; a time scale of 0
// freezes scaled time and physics while frames still run. Inside a fixed step `DeltaTime` answers the
// fixed delta and `Time` the fixed time, as physics code expects. Main thread only.

#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr double DEFAULT_FIXED_DELTA = 0.02;
    static constexpr double DEFAULT_MAXIMUM_DELTA = 1.0 / 3.0;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Advancing, done by the runtime.
    void BeginFrame(double a_realDelta);
    // True when scaled time has room for one more fixed step; the caller runs it, then calls EndFixedStep.
    [[nodiscard]] bool BeginFixedStep();
    void EndFixedStep();

    // Reading.
    [[nodiscard]] double Time() const noexcept { return m_inFixedStep ? m_fixedTime : m_time; }
    [[nodiscard]] double DeltaTime() const noexcept { return m_inFixedStep ? m_fixedDelta : m_deltaTime; }
    [[nodiscard]] double UnscaledTime() const noexcept { return m_unscaledTime; }
    [[nodiscard]] double UnscaledDeltaTime() const noexcept { return m_unscaledDeltaTime; }
    [[nodiscard]] double RealtimeSinceStartup() const noexcept { return m_unscaledTime; }
    [[nodiscard]] double FixedTime() const noexcept { return m_fixedTime; }
    [[nodiscard]] double FixedDeltaTime() const noexcept { return m_fixedDelta; }
    [[nodiscard]] double MaximumDeltaTime() const noexcept { return m_maximumDelta; }
    [[nodiscard]] double TimeScale() const noexcept { return m_timeScale; }
    [[nodiscard]] std::int64_t FrameCount() const noexcept { return m_frameCount; }
    [[nodiscard]] bool InFixedStep() const noexcept { return m_inFixedStep; }

    // Settings; each throws std::invalid_argument for a negative (or, for the deltas, zero) value.
    void SetTimeScale(double a_scale);
    void SetFixedDeltaTime(double a_delta);
    void SetMaximumDeltaTime(double a_delta);

private:
    double m_time{};
    double m_deltaTime{};
    double m_unscaledTime{};
    double m_unscaledDeltaTime{};
    double m_fixedTime{};
    double m_fixedDelta{DEFAULT_FIXED_DELTA};
    double m_maximumDelta{DEFAULT_MAXIMUM_DELTA};
    double m_timeScale{1.0};
    std::int64_t m_frameCount{};
    bool m_inFixedStep{};
};

} // namespace engine
