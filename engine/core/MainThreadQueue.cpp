/*
 * Collects tasks under a mutex and runs them in batches on the thread that calls RunPending. That
 * call holds the lock only for the swap, so a running task can itself call Post without a
 * deadlock.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(Task a_task) {
    const std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(a_task));
}

std::size_t MainThreadQueue::RunPending() {
    {
        const std::lock_guard lock(m_mutex);
        m_running.swap(m_pending);
    }
    const std::size_t count = m_running.size();
    for (Task& task : m_running) {
        // Moved out first: running the task may destroy whatever holds it.
        Task run = std::move(task);
        try {
            run();
        } catch (const std::exception& error) {
            Log::Error(std::string("main-thread task failed: ") + error.what());
        }
    }
    // clear keeps the capacity, so the two vectors trade their buffers from batch to batch.
    m_running.clear();
    return count;
}

std::size_t MainThreadQueue::PendingCount() const {
    const std::lock_guard lock(m_mutex);
    return m_pending.size();
}

} // namespace engine
