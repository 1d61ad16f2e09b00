#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace backend {

// Keeps a gateway operation from running twice at once: a call made while an earlier one holds the flag
// is dropped, and neither of its callbacks ever runs.
//
//   std::optional<BusyFlag::Call> call = m_updatingUserProfile.Take();
//   if (!call) return;                                         // busy: the call is dropped
//   Queue(label, build, call->ReleasingFirst(onAnswer), call->ReleasingAfter(onError));
//   call->Started();                                           // from here on the handlers release it
//
// Each call holds the flag under its own number, and only that call can release it. An answer that comes
// late, after its call already gave the flag up (a re-send answered after the time-out was reported), can
// therefore never free the flag of the call that runs now. A call that ends before Started, because sending
// threw, releases the flag on the way out. Handlers release it even when the callback inside them throws.
// The handlers refer to the flag: they must not run after the flag is gone, which the gateways ensure by
// binding them to their own lifetime. Identity type; main thread.
class BusyFlag {
public:
    class Call;

    BusyFlag() = default;
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

    // A new call holding the flag, or nothing while another call holds it.
    [[nodiscard]] std::optional<Call> Take();
    [[nodiscard]] bool IsSet() const { return m_holder != s_free; }

private:
    static constexpr std::uint64_t s_free{0};

    // Frees the flag if this call still holds it.
    void Release(std::uint64_t a_call) noexcept;

    std::uint64_t m_holder{s_free};
    std::uint64_t m_lastCall{s_free};
};

// One call's hold on a busy flag. Move-only.
class BusyFlag::Call {
public:
    Call(Call&& a_other) noexcept;
    Call& operator=(Call&&) = delete;
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call();

    // The call is under way: its handlers release the flag from now on, not the end of this object.
    void Started() { m_releasesAtEnd = false; }

    // Handlers ---------------------------------------------------------------------------------------------
    // Releases the flag, then runs the handler: the callback may start the operation again at once.
    template <typename... Args>
    [[nodiscard]] std::function<void(Args...)> ReleasingFirst(std::function<void(Args...)> a_handler) const {
        return [flag = m_flag, call = m_call, handler = std::move(a_handler)](Args... a_args) {
            flag->Release(call);
            if (handler) handler(std::forward<Args>(a_args)...);
        };
    }
    // Runs the handler, then releases the flag, also when the handler throws: a second call made from
    // inside the callback is still dropped.
    template <typename... Args>
    [[nodiscard]] std::function<void(Args...)> ReleasingAfter(std::function<void(Args...)> a_handler) const {
        return [flag = m_flag, call = m_call, handler = std::move(a_handler)](Args... a_args) {
            const ReleaseAtExit release{*flag, call};
            if (handler) handler(std::forward<Args>(a_args)...);
        };
    }

private:
    friend class BusyFlag;

    class ReleaseAtExit {
    public:
        ReleaseAtExit(BusyFlag& a_flag, std::uint64_t a_call) : m_flag(a_flag), m_call(a_call) {}
        ReleaseAtExit(const ReleaseAtExit&) = delete;
        ReleaseAtExit& operator=(const ReleaseAtExit&) = delete;
        ~ReleaseAtExit() { m_flag.Release(m_call); }

    private:
        BusyFlag& m_flag;
        std::uint64_t m_call;
    };

    Call(BusyFlag& a_flag, std::uint64_t a_call) : m_flag(&a_flag), m_call(a_call) {}

    BusyFlag* m_flag{};
    std::uint64_t m_call{};
    bool m_releasesAtEnd{true};
};

} // namespace backend
