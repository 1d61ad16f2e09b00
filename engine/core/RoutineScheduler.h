#pragma once
// The runtime's table of started routines; components reach it through StartRoutine and StopRoutine.
//
//   RoutineScheduler scheduler(clock, block);           // owned by the Runtime
//   scheduler.RunPass(RoutinePhase::Routines);          // the routine stage of a frame
//   scheduler.RunPass(RoutinePhase::EndOfFrame);        // the end-of-frame stage
//
// A pass resumes, in start order, each routine that waited before the pass began and whose wait is met;
// a routine started during the pass has already run to its first wait and is checked by the next pass.
// Stopping a routine destroys its frame at once, or right after it suspends when it is the one running.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineWaits.h"

namespace engine {

class Clock;
class Component;
class RoutineScheduler;
class WalkBlock;

// One started routine: its outermost frame, the innermost frame now suspended, and what it waits for.
class RoutineTask {
public:
    RoutineScheduler* m_scheduler{};
    Component* m_owner{};
    std::weak_ptr<const void> m_ownerToken{};
    Routine::Handle m_root{};
    std::coroutine_handle<> m_leaf{};
    RoutineWait* m_wait{};
    std::exception_ptr m_error{};
    std::uint64_t m_id{};
    bool m_finished{};
    bool m_stopped{};
    bool m_resuming{};
};

class RoutineScheduler {
public:
    RoutineScheduler(const Clock& a_clock, WalkBlock& a_block) : m_clock(a_clock), m_block(a_block) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starting and stopping.
    RoutineHandle Start(Component& a_owner, Routine a_routine);
    void Stop(const Component& a_owner, RoutineHandle a_handle);
    void StopAll(const Component& a_owner);
    // Destroys every routine frame; the runtime's teardown.
    void Clear();

    // Running.
    void RunPass(RoutinePhase a_phase);

    [[nodiscard]] std::size_t RunningCount() const;
    [[nodiscard]] RoutineMoment Now() const;

private:
    void Resume(RoutineTask& a_task);
    void Stop(RoutineTask& a_task);
    void DestroyFrame(RoutineTask& a_task);
    void ReportFailure(const RoutineTask& a_task, std::exception_ptr a_error) const;

    const Clock& m_clock;
    WalkBlock& m_block;
    std::vector<std::unique_ptr<RoutineTask>> m_tasks{};
    std::uint64_t m_nextId{1};
    std::uint64_t m_endOfFramePasses{};
    RoutinePhase m_phase{RoutinePhase::Routines};
    int m_passDepth{};
};

} // namespace engine
