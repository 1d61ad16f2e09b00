/*
 * Passes control between nested coroutines and records in their shared RoutineTask which one to
 * resume next, the leaf. Awaiting a Routine makes the child the leaf and starts it; its final
 * suspend makes the parent the leaf again. A wait leaves the leaf suspended until the task's
 * driver resumes it.
 */
#include "engine/core/Routine.h"

#include <utility>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/RoutineWaits.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle a_self) noexcept {
    promise_type& promise = a_self.promise();
    RoutineTask& task = *promise.m_task;
    // A nested routine hands control back to its caller; the outermost one, or a failed one, ends the task.
    if (promise.m_parent && !task.m_error) {
        task.m_leaf = promise.m_parent;
        return promise.m_parent;
    }
    // A failed nested routine ends here too, so its callers are not resumed. The no-op handle
    // returns control to whoever called resume.
    task.m_finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    m_task->m_error = std::current_exception();
}

Routine& Routine::operator=(Routine&& a_other) noexcept {
    // Without this check, self-assignment would destroy the frame and keep its handle.
    if (this != &a_other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(a_other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle a_parent) noexcept {
    promise_type& child = m_handle.promise();
    child.m_task = a_parent.promise().m_task;
    child.m_parent = a_parent;
    child.m_task->m_leaf = m_handle;
    return m_handle;
}

Routine::Handle Routine::Release() noexcept {
    return std::exchange(m_handle, {});
}

void Routine::RunToEnd() {
    if (!m_handle) return;
    RoutineTask task;
    m_handle.promise().m_task = &task;
    task.m_leaf = m_handle;
    while (!task.m_finished) {
        // The wait is dropped untested, and the next resume continues past it.
        task.m_wait = nullptr;
        task.m_leaf.resume();
    }
    if (task.m_error) std::rethrow_exception(task.m_error);
}

void RoutineWait::await_suspend(Routine::Handle a_self) {
    RoutineTask& task = *a_self.promise().m_task;
    task.m_leaf = a_self;
    task.m_wait = this;
    // RunToEnd's task has no scheduler and so no time to record.
    if (task.m_scheduler != nullptr) m_start = task.m_scheduler->Now();
}

} // namespace engine
