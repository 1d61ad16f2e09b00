#pragma once
// A routine spread over frames: a C++20 coroutine started on a component.
//
//   Routine Blink() { while (true) { Toggle(); co_await wait::Seconds{0.5}; } }   // a member of a component
//   m_blink = StartRoutine(Blink());                                               // runs to the first wait
//   co_await LoadAvatar();                                  // inside a routine: a nested routine, awaited
//
// A Routine is lazy until started; an unstarted Routine destroys its frame when it goes away. Started,
// it belongs to the runtime's scheduler, which resumes it when its wait (engine/core/RoutineWaits.h) is
// met and destroys its frame, never resuming it again, once it finishes, is stopped, or its component is
// disabled with its object or destroyed. An exception escaping a routine is logged with its component
// and ends that routine. Main thread only.

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

class RoutineTask;

// Names a started routine for StopRoutine; empty when the routine did not start.
struct RoutineHandle {
    std::uint64_t m_id{};

    [[nodiscard]] explicit operator bool() const noexcept { return m_id != 0; }
    [[nodiscard]] bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        [[nodiscard]] std::coroutine_handle<> await_suspend(Handle a_self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        [[nodiscard]] Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        [[nodiscard]] std::suspend_always initial_suspend() const noexcept { return {}; }
        [[nodiscard]] FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        RoutineTask* m_task{};
        std::coroutine_handle<> m_parent{};
    };

    Routine(Routine&& a_other) noexcept : m_handle(a_other.m_handle) { a_other.m_handle = {}; }
    Routine& operator=(Routine&& a_other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the routine to its end within this call, taking every wait as already met.
    void RunToEnd();

    // Awaiting a routine inside another one runs it at once and resumes the caller when it finishes.
    [[nodiscard]] bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    [[nodiscard]] std::coroutine_handle<> await_suspend(Handle a_parent) noexcept;
    void await_resume() const noexcept {}

    // Hands the coroutine frame to a new owner (the scheduler); this Routine becomes empty.
    [[nodiscard]] Handle Release() noexcept;

private:
    explicit Routine(Handle a_handle) : m_handle(a_handle) {}

    Handle m_handle{};
};

} // namespace engine
