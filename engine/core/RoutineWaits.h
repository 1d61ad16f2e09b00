#pragma once
// What a routine can wait for, with `co_await`.
//
//   co_await wait::NextFrame{};                 co_await wait::EndOfFrame{};
//   co_await wait::Seconds{1.0};                co_await wait::RealSeconds{0.1};
//   co_await wait::Until{[this] { return m_ready; }};   co_await wait::For(webRequest);
//
// Waits are checked by the scheduler at the routine stage of each frame, after the frame steps, except
// EndOfFrame, which resumes at the end-of-frame stage. NextFrame and the time waits always last into a
// later frame: Seconds counts scaled time (frozen at time scale 0), RealSeconds unscaled time. Until,
// While and For do not suspend at all when already met; otherwise they are checked at every routine
// stage. The wait object lives in the routine's frame while it waits. Main thread only.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/IAsyncOperation.h"
#include "engine/core/Routine.h"

namespace engine {

enum class RoutinePhase { Routines, EndOfFrame };

// Where the clock stands when the scheduler checks waits.
struct RoutineMoment {
    std::int64_t m_frame{};
    double m_time{};
    double m_unscaledTime{};
    std::uint64_t m_endOfFramePass{};
    RoutinePhase m_phase{RoutinePhase::Routines};
};

class RoutineWait {
public:
    RoutineWait() = default;
    RoutineWait(const RoutineWait&) = default;
    RoutineWait& operator=(const RoutineWait&) = default;
    virtual ~RoutineWait() = default;

    [[nodiscard]] virtual bool IsMet(const RoutineMoment& a_now) const = 0;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle a_self);
    void await_resume() const noexcept {}

protected:
    [[nodiscard]] const RoutineMoment& Start() const noexcept { return m_start; }

private:
    RoutineMoment m_start{};
};

namespace wait {

// Small tolerance so that 30 frames of 1/60 s meet a wait of 0.5 s.
inline constexpr double TIME_EPSILON = 1e-9;

class NextFrame final : public RoutineWait {
public:
    [[nodiscard]] bool IsMet(const RoutineMoment& a_now) const override {
        return a_now.m_phase == RoutinePhase::Routines && a_now.m_frame > Start().m_frame;
    }
};

class EndOfFrame final : public RoutineWait {
public:
    [[nodiscard]] bool IsMet(const RoutineMoment& a_now) const override {
        return a_now.m_phase == RoutinePhase::EndOfFrame && a_now.m_endOfFramePass > Start().m_endOfFramePass;
    }
};

// Resumes once the given clock of the moment has advanced a_seconds past the wait's start, in a later frame.
template <double RoutineMoment::*Clock> class ClockWait final : public RoutineWait {
public:
    explicit ClockWait(double a_seconds) : m_seconds(a_seconds) {}
    [[nodiscard]] bool IsMet(const RoutineMoment& a_now) const override {
        return a_now.m_phase == RoutinePhase::Routines && a_now.m_frame > Start().m_frame &&
               a_now.*Clock + TIME_EPSILON >= Start().*Clock + m_seconds;
    }

private:
    double m_seconds{};
};

using Seconds = ClockWait<&RoutineMoment::m_time>;
using RealSeconds = ClockWait<&RoutineMoment::m_unscaledTime>;

// Resumes once the condition reads as a_resumeWhen; does not suspend when it already does.
template <typename Condition, bool ResumeWhen> class ConditionWait : public RoutineWait {
public:
    explicit ConditionWait(Condition a_condition) : m_condition(std::move(a_condition)) {}
    [[nodiscard]] bool await_ready() const { return static_cast<bool>(m_condition()) == ResumeWhen; }
    [[nodiscard]] bool IsMet(const RoutineMoment& a_now) const override {
        return a_now.m_phase == RoutinePhase::Routines && static_cast<bool>(m_condition()) == ResumeWhen;
    }

private:
    Condition m_condition;
};

// Classes rather than aliases, so that `wait::Until{lambda}` deduces on every compiler.
template <typename Condition> class Until final : public ConditionWait<Condition, true> {
public:
    using ConditionWait<Condition, true>::ConditionWait;
};
template <typename Condition> Until(Condition) -> Until<Condition>;

template <typename Condition> class While final : public ConditionWait<Condition, false> {
public:
    using ConditionWait<Condition, false>::ConditionWait;
};
template <typename Condition> While(Condition) -> While<Condition>;

class For final : public RoutineWait {
public:
    // A null operation counts as done, so a failed start does not hang the routine.
    explicit For(std::shared_ptr<const IAsyncOperation> a_operation) : m_operation(std::move(a_operation)) {}
    [[nodiscard]] bool await_ready() const { return !m_operation || m_operation->IsDone(); }
    [[nodiscard]] bool IsMet(const RoutineMoment& a_now) const override {
        return a_now.m_phase == RoutinePhase::Routines && m_operation->IsDone();
    }

private:
    std::shared_ptr<const IAsyncOperation> m_operation;
};

} // namespace wait
} // namespace engine
