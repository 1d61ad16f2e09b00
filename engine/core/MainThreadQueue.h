#pragma once
// Work handed to the main thread: SDK answers, finished web requests, results of worker threads.
//
//   queue.Post([result] { Deliver(result); });   // any thread
//   queue.RunPending();                           // the frame loop, main thread, first step of a frame
//
// Tasks run in post order. A task posted while RunPending runs waits for the next frame, so a task
// that re-posts itself cannot starve the frame.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(Task a_task);
    // Runs the tasks posted before the call; an exception escaping a task is logged and the next task runs.
    std::size_t RunPending();
    [[nodiscard]] std::size_t PendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Task> m_pending;
    std::vector<Task> m_running;
};

} // namespace engine
