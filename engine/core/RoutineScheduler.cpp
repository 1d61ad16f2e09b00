/*
 * Keeps started routines as tasks and resumes them until they finish, fail or are stopped. Start
 * runs a routine at once to its first wait, and each RunPass tests the waits and resumes those
 * that are met. A task ends in two steps: DestroyFrame frees the coroutine and empties m_root, and
 * the leftover entry is erased when the outermost pass ends, so indexes hold while a pass runs.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/WalkBlock.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component& a_owner, Routine a_routine) {
    Routine::Handle root = a_routine.Release();
    if (!root) return {};
    auto owned = std::make_unique<RoutineTask>();
    RoutineTask& task = *owned;
    task.m_scheduler = this;
    task.m_owner = &a_owner;
    task.m_ownerToken = a_owner.GetLifetime().Token();
    task.m_root = root;
    task.m_leaf = root;
    task.m_id = m_nextId++;
    // Needed before the first resume, because waits and the final suspend reach the task through
    // the promise.
    root.promise().m_task = &task;
    ++a_owner.m_routineCount;
    // The vector holds pointers, so the task reference stays good when the routine starts others
    // and the vector grows.
    m_tasks.push_back(std::move(owned));
    Resume(task);
    // The id is returned even if the routine has already finished; stopping it then does nothing.
    return RoutineHandle{task.m_id};
}

void RoutineScheduler::Stop(const Component& a_owner, RoutineHandle a_handle) {
    for (std::size_t index = 0; index < m_tasks.size(); ++index) {
        RoutineTask& task = *m_tasks[index];
        // The owner must match too, so a component cannot stop another one's routine by its
        // handle.
        if (task.m_id == a_handle.m_id && task.m_owner == &a_owner) {
            Stop(task);
            return;
        }
    }
}

void RoutineScheduler::StopAll(const Component& a_owner) {
    if (a_owner.m_routineCount == 0) return;
    for (std::size_t index = 0; index < m_tasks.size(); ++index)
        if (m_tasks[index]->m_owner == &a_owner) Stop(*m_tasks[index]);
}

void RoutineScheduler::Clear() {
    for (std::size_t index = 0; index < m_tasks.size(); ++index)
        Stop(*m_tasks[index]);
    // During a pass the entries stay, with empty roots, because RunPass is still indexing them.
    if (m_passDepth == 0) m_tasks.clear();
}

void RoutineScheduler::RunPass(RoutinePhase a_phase) {
    m_phase = a_phase;
    if (a_phase == RoutinePhase::EndOfFrame) ++m_endOfFramePasses;
    // Taken once, after the end-of-frame counter moves, so every wait in this pass is judged
    // against the same moment.
    const RoutineMoment now = Now();
    ++m_passDepth;
    // By index up to the count at the start: routines started during the pass wait for the next one.
    const std::size_t count = m_tasks.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineTask& task = *m_tasks[index];
        // Skips ended tasks and any routine that is itself running further up the stack, which
        // must not be resumed twice.
        if (!task.m_root || task.m_stopped || task.m_resuming || task.m_wait == nullptr) continue;
        if (task.m_ownerToken.expired()) {
            Stop(task);
            continue;
        }
        bool met = false;
        try {
            met = task.m_wait->IsMet(now);
        } catch (...) {
            // A wait whose test throws ends its own routine; the pass goes on with the next.
            ReportFailure(task, std::current_exception());
            Stop(task);
            continue;
        }
        if (met) Resume(task);
    }
    --m_passDepth;
    if (m_passDepth == 0) std::erase_if(m_tasks, [](const auto& a_task) { return !a_task->m_root; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& a_task) { return a_task->m_root; }));
}

RoutineMoment RoutineScheduler::Now() const {
    return RoutineMoment{m_clock.FrameCount(), m_clock.Time(), m_clock.UnscaledTime(), m_endOfFramePasses, m_phase};
}

void RoutineScheduler::Resume(RoutineTask& a_task) {
    // Cleared before resuming, since the wait object lives in the coroutine and goes away as it
    // continues. A new wait sets the pointer again.
    a_task.m_wait = nullptr;
    // While this is set, Stop only marks the task, and the frame is destroyed below after the
    // coroutine has suspended.
    a_task.m_resuming = true;
    {
        const WalkBlock::Scope block(m_block);
        a_task.m_leaf.resume();
    }
    a_task.m_resuming = false;
    if (a_task.m_error) ReportFailure(a_task, a_task.m_error);
    if (a_task.m_finished || a_task.m_stopped || a_task.m_error) DestroyFrame(a_task);
}

void RoutineScheduler::Stop(RoutineTask& a_task) {
    if (!a_task.m_root) return;
    a_task.m_stopped = true;
    // The running routine stopped itself (or its owner): its frame goes once it has suspended.
    if (!a_task.m_resuming) DestroyFrame(a_task);
}

void RoutineScheduler::DestroyFrame(RoutineTask& a_task) {
    // Emptied before the frame is destroyed: destructors of the routine's locals may call Stop
    // again, which then returns at once.
    const Routine::Handle root = std::exchange(a_task.m_root, {});
    if (!root) return;
    a_task.m_wait = nullptr;
    a_task.m_leaf = {};
    --a_task.m_owner->m_routineCount;
    // Destroying the outermost frame destroys the nested routines it awaits with it.
    root.destroy();
}

void RoutineScheduler::ReportFailure(const RoutineTask& a_task, std::exception_ptr a_error) const {
    // The owner is described only while its token lives.
    HookGuard::Report("a routine",
                      a_task.m_ownerToken.expired() ? "a destroyed component" : HookGuard::Describe(*a_task.m_owner),
                      a_error);
}

} // namespace engine
