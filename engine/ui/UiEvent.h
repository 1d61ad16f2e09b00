#pragma once
// A control's event with listeners added and removed at run time: a button's click, a toggle's or a
// slider's value change, an input field's end of editing.
//
//   button.OnClick().AddListener(Delegate<>::Bind<&HomeView::OnPlay>(view));   // removable by identity
//   const ListenerId id = toggle.OnValueChanged().AddListener(view.GetLifetime(), [&](bool a_on) { … });
//   toggle.OnValueChanged().RemoveListener(id);  button.OnClick().RemoveAllListeners();
//
// Listeners run in the order added; adding the same delegate twice makes it run twice, and removing it
// removes every copy. A lambda is identified by the id AddListener returns; one added with a lifetime
// is skipped once that lifetime ends (delegates of components guard themselves). An invoke walks the
// listeners present when it began: a listener added during it runs from the next invoke on, one
// removed during it and not yet run is skipped; nothing is copied per call. A copy of an event (made
// when a component is instantiated) has no listeners: they belong to the original's owners. Main
// thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"

namespace engine::ui {

// Whether changing a control's value (a toggle's, a slider's, a field's text) raises its value-changed event.
enum class Notify { No, Yes };

struct ListenerId {
    std::uint64_t m_value{};
    bool operator==(const ListenerId&) const = default;
};

template <typename... Args> class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    // Subscription.
    void AddListener(const Delegate<Args...>& a_listener) {
        if (a_listener) Append(Slot{.m_delegate = a_listener});
    }
    ListenerId AddListener(Callback a_callback) { return AddCallback(std::move(a_callback), {}, false); }
    ListenerId AddListener(const Lifetime& a_owner, Callback a_callback) {
        return AddCallback(std::move(a_callback), a_owner.Token(), true);
    }
    void RemoveListener(const Delegate<Args...>& a_listener) {
        RemoveWhere([&a_listener](const Slot& a_slot) { return a_slot.m_delegate && a_slot.m_delegate == a_listener; });
    }
    void RemoveListener(ListenerId a_id) {
        RemoveWhere([a_id](const Slot& a_slot) { return a_slot.m_id == a_id; });
    }
    void RemoveAllListeners() {
        RemoveWhere([](const Slot&) { return true; });
    }
    [[nodiscard]] std::size_t ListenerCount() const noexcept { return m_liveCount; }

    // Publishing.
    void Invoke(Args... a_args) {
        const InvokeScope scope(*this);
        const std::size_t count = m_slots.size();
        for (std::size_t index = 0; index < count; ++index) {
            // Slots live on the heap, so a listener that adds others cannot move the one running.
            Slot& slot = *m_slots[index];
            if (!slot.m_live) continue;
            if (slot.m_delegate)
                slot.m_delegate(a_args...);
            else if (!slot.m_guarded || !slot.m_guard.expired())
                slot.m_callback(a_args...);
        }
    }

private:
    struct Slot {
        Delegate<Args...> m_delegate{};
        Callback m_callback{};
        ListenerId m_id{};
        std::weak_ptr<const void> m_guard{};
        bool m_guarded{};
        bool m_live{true};
    };

    class InvokeScope {
    public:
        explicit InvokeScope(UiEvent& a_event) : m_event(a_event) { ++m_event.m_invokeDepth; }
        ~InvokeScope() {
            --m_event.m_invokeDepth;
            m_event.Compact();
        }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;

    private:
        UiEvent& m_event;
    };

    ListenerId AddCallback(Callback a_callback, std::weak_ptr<const void> a_guard, bool a_guarded) {
        if (!a_callback) return {};
        const ListenerId id{++m_lastId};
        Append(Slot{
            .m_callback = std::move(a_callback), .m_id = id, .m_guard = std::move(a_guard), .m_guarded = a_guarded});
        return id;
    }

    void Append(Slot a_slot) {
        m_slots.push_back(std::make_unique<Slot>(std::move(a_slot)));
        ++m_liveCount;
    }

    template <typename Match> void RemoveWhere(Match&& a_match) {
        for (const auto& slot : m_slots) {
            if (!slot->m_live || !a_match(*slot)) continue;
            slot->m_live = false;
            --m_liveCount;
        }
        Compact();
    }

    // Removed slots are freed only when no invoke is walking them.
    void Compact() {
        if (m_invokeDepth > 0 || m_liveCount == m_slots.size()) return;
        std::erase_if(m_slots, [](const std::unique_ptr<Slot>& a_slot) { return !a_slot->m_live; });
    }

    std::vector<std::unique_ptr<Slot>> m_slots{};
    std::size_t m_liveCount{};
    std::uint64_t m_lastId{};
    int m_invokeDepth{};
};

} // namespace engine::ui
