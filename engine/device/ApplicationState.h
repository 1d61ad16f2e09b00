#pragma once
// The application's focus and pause state as the system changes it, and its request to quit.
//
//   device.Application().QueueFocus(false);            // a test: the share chooser takes the focus
//   state.DeliverPending([&](engine::ApplicationEvent a_event) { Notify(a_event); });   // the frame loop
//   engine::Device::HasFocus();                         // false once delivered
//
// Changes are queued and delivered in order by the frame loop, which hands them to the components'
// OnFocus and OnPause. A change to the state the changes already queued lead to is dropped, because a
// device reports only real changes. HasFocus and IsPaused tell the state last delivered. A change
// queued while the pending ones are being delivered waits for the next delivery. The application
// starts focused and running. Main thread only; identity type.

#include <vector>

namespace engine {

enum class ApplicationChange { Focus, Pause };

struct ApplicationEvent {
    ApplicationChange m_change{ApplicationChange::Focus};
    // Focus: whether the application has it now. Pause: whether it is paused now.
    bool m_value{};

    bool operator==(const ApplicationEvent&) const = default;
};

class ApplicationState {
public:
    ApplicationState() = default;
    ApplicationState(const ApplicationState&) = delete;
    ApplicationState& operator=(const ApplicationState&) = delete;

    // Changes, as the system reports them
    void QueueFocus(bool a_hasFocus);
    void QueuePause(bool a_paused);
    [[nodiscard]] bool HasPending() const noexcept { return !m_pending.empty(); }

    // Delivery: calls a_handler with each pending change, in order, after the state has taken it. A
    // call from inside a_handler does nothing; what the handler queues waits for the next delivery.
    template <typename Handler> void DeliverPending(Handler&& a_handler) {
        if (m_isDelivering) return;
        const DeliveryScope scope(*this);
        m_delivering.swap(m_pending);
        for (const ApplicationEvent event : m_delivering) {
            Take(event);
            a_handler(event);
        }
    }

    // State as delivered
    [[nodiscard]] bool HasFocus() const noexcept { return m_hasFocus; }
    [[nodiscard]] bool IsPaused() const noexcept { return m_paused; }

    // Quitting: the player ends its run at the end of the frame that asked.
    void RequestQuit() noexcept { m_quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const noexcept { return m_quitRequested; }

private:
    // Marks a delivery for its length, also when a handler throws.
    class DeliveryScope {
    public:
        explicit DeliveryScope(ApplicationState& a_state) noexcept : m_state(a_state) { m_state.m_isDelivering = true; }
        ~DeliveryScope() {
            m_state.m_delivering.clear();
            m_state.m_isDelivering = false;
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        ApplicationState& m_state;
    };

    void Take(ApplicationEvent a_event) noexcept;

    std::vector<ApplicationEvent> m_pending{};
    std::vector<ApplicationEvent> m_delivering{};
    bool m_hasFocus{true};
    bool m_paused{};
    // Where the queued changes lead; a change to this is no change.
    bool m_queuedFocus{true};
    bool m_queuedPaused{};
    bool m_quitRequested{};
    bool m_isDelivering{};
};

} // namespace engine
