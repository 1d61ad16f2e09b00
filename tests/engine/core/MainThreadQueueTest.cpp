/*
 * Checks a queue that collects tasks from any thread and runs them on the thread that calls for
 * the pending ones. Each run takes only the tasks already waiting, so a task that posts another
 * cannot keep it going for ever.
 */
#include "engine/core/MainThreadQueue.h"

#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(MainThreadQueueTest, RunsTasksInPostOrderAndDefersTasksPostedWhileRunning) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([&] {
        order.push_back(2);
        // Posted while the first run is under way, so it is left over as the one pending task.
        queue.Post([&] { order.push_back(3); });
    });

    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.PendingCount(), 1u);
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueueTest, ThrowingTaskIsLoggedAndTheNextOneStillRuns) {
    MainThreadQueue queue;
    LogCapture capture;
    bool ranAfter = false;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { ranAfter = true; });

    queue.RunPending();

    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST(MainThreadQueueTest, TasksPostedFromWorkerThreadsAllArrive) {
    MainThreadQueue queue;
    // Needs no lock: workers only post, and the increments run on this thread after the joins.
    int total = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker)
        workers.emplace_back([&queue, &total] {
            for (int i = 0; i < 100; ++i)
                queue.Post([&total] { ++total; });
        });
    for (std::thread& worker : workers)
        worker.join();

    // 4 workers with 100 tasks each.
    EXPECT_EQ(queue.RunPending(), 400u);
    EXPECT_EQ(total, 400);
}

} // namespace
} // namespace engine
