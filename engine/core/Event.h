#pragma once
// A multicast event: the owner keeps the `Event` private and hands out its `EventSink` for add and remove.
//
//   class Wallet { public: EventSink<int> OnBalanceChanged() { return m_balanceChanged.Sink(); }
//                  private: Event<int> m_balanceChanged; };
//   wallet.OnBalanceChanged().Add(Delegate<int>::Bind<&Label::Show>(label));
//
// Handlers are kept in the order added; adding one already present does nothing; `Connect` adds one for
// as long as the returned connection lives:
//
//   engine::Connection m_onBalance = wallet.OnBalanceChanged().Connect(Delegate<int>::Bind<&Label::Show>(label));
//
// A raise walks the handlers present when it began: a handler added during the raise is first called by
// the next raise, and a handler removed during the raise and not yet called is skipped. The walk uses
// indices and marks removed slots, so changes never invalidate it and raising allocates nothing. Raises
// may nest.
// A handler whose guarded target is gone is skipped, and no longer counts as present: a new object at the
// same address may add the same method again. Main thread only; the owner must outlive its sinks, while a
// connection may outlive the event.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Delegate.h"

namespace engine {

template <typename... Args> class Event;

template <typename... Args> class EventSink {
public:
    explicit EventSink(Event<Args...>& a_event) : m_event(&a_event) {}

    void Add(const Delegate<Args...>& a_handler) const { m_event->Add(a_handler); }
    void Remove(const Delegate<Args...>& a_handler) const { m_event->Remove(a_handler); }
    [[nodiscard]] bool Contains(const Delegate<Args...>& a_handler) const { return m_event->Contains(a_handler); }
    // Adds the handler until the connection goes; an empty connection when it was present already.
    [[nodiscard]] Connection Connect(const Delegate<Args...>& a_handler) const { return m_event->Connect(a_handler); }

private:
    Event<Args...>* m_event{};
};

template <typename... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] EventSink<Args...> Sink() { return EventSink<Args...>(*this); }

    // Subscription, also reachable through the sink.
    void Add(const Delegate<Args...>& a_handler) {
        if (!a_handler) return;
        DropExpired();
        Compact();
        if (Contains(a_handler)) return;
        m_handlers.push_back(Slot{a_handler, true});
        ++m_liveCount;
    }

    [[nodiscard]] Connection Connect(const Delegate<Args...>& a_handler) {
        if (!a_handler) return {};
        DropExpired();
        if (Contains(a_handler)) return {};
        Add(a_handler);
        if (!m_alive) m_alive = std::make_shared<char>();
        return Connection(m_alive, [this, a_handler] { Remove(a_handler); });
    }

    void Remove(const Delegate<Args...>& a_handler) {
        DropExpired();
        for (Slot& slot : m_handlers) {
            if (!slot.m_live || !(slot.m_handler == a_handler)) continue;
            slot.m_live = false;
            --m_liveCount;
            break;
        }
        Compact();
    }

    void Clear() {
        for (Slot& slot : m_handlers)
            slot.m_live = false;
        m_liveCount = 0;
        Compact();
    }

    [[nodiscard]] bool Contains(const Delegate<Args...>& a_handler) const {
        for (const Slot& slot : m_handlers)
            if (IsPresent(slot) && slot.m_handler == a_handler) return true;
        return false;
    }

    // The handlers present, those whose guarded target is gone left out.
    [[nodiscard]] std::size_t Count() const noexcept {
        std::size_t count = 0;
        for (const Slot& slot : m_handlers)
            if (IsPresent(slot)) ++count;
        return count;
    }

    // Publishing.
    void Raise(Args... a_args) {
        const RaiseScope scope(*this);
        const std::size_t count = m_handlers.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (!m_handlers[index].m_live) continue;
            // Copied: the handler may remove itself, and an add may grow the vector under us.
            const Delegate<Args...> handler = m_handlers[index].m_handler;
            handler(a_args...);
        }
    }

private:
    struct Slot {
        Delegate<Args...> m_handler;
        bool m_live{};
    };

    // Keeps removed slots in place while a raise walks them, also when a handler throws.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& a_event) : m_event(a_event) { ++m_event.m_raiseDepth; }
        ~RaiseScope() {
            --m_event.m_raiseDepth;
            m_event.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& m_event;
    };

    [[nodiscard]] static bool IsPresent(const Slot& a_slot) noexcept {
        return a_slot.m_live && a_slot.m_handler.IsCallable();
    }

    // Marks the slots whose guarded target is gone as removed; Compact drops them.
    void DropExpired() noexcept {
        for (Slot& slot : m_handlers) {
            if (!slot.m_live || slot.m_handler.IsCallable()) continue;
            slot.m_live = false;
            --m_liveCount;
        }
    }

    // Removed slots are dropped only when no raise is walking them.
    void Compact() {
        if (m_raiseDepth > 0 || m_liveCount == m_handlers.size()) return;
        std::erase_if(m_handlers, [](const Slot& a_slot) { return !a_slot.m_live; });
    }

    std::vector<Slot> m_handlers{};
    std::size_t m_liveCount{};
    int m_raiseDepth{};
    // Made by the first Connect; expires with the event, so that a connection outliving it does nothing.
    std::shared_ptr<const void> m_alive{};
};

} // namespace engine
