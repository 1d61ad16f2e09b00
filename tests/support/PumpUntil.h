#pragma once
// Runs a pass of the frame loop's first stages until a condition holds, for work that another thread
// finishes (a transfer over loopback HTTP):
//
//   ASSERT_TRUE(tests::PumpUntil([&] { queue.RunPending(); }, [&] { return request.IsDone(); }));
//
// The real-time cap only turns a transfer that never ends into a failed test instead of a hung suite;
// nothing waits for it. Main thread.

#include <chrono>
#include <thread>

namespace tests {

inline constexpr std::chrono::seconds TRANSFER_CAP{20};

template <typename Pass, typename Condition> [[nodiscard]] bool PumpUntil(Pass a_pass, Condition a_condition) {
    const auto cap = std::chrono::steady_clock::now() + TRANSFER_CAP;
    while (!a_condition()) {
        if (std::chrono::steady_clock::now() > cap) return false;
        a_pass();
        std::this_thread::yield();
    }
    return true;
}

} // namespace tests
