#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "frame/reactive/IDisposable.h"
#include "frame/reactive/Listener.h"
#include "frame/utils/InvalidOperationError.h"

namespace frame {

// Whether Subscribe calls the new listener at once with the current value.
enum class NotifyOnSubscribe { No, Yes };

// An observable value of a model. Writing the value notifies every listener in subscription order,
// also when the new value equals the old one; Subscribe ignores a listener that is already present and
// returns a handle whose Dispose removes it.
//
//   ZVKReactiveProperty<int> score;
//   m_disposables.push_back(score.Subscribe(Listener<int>::Bind<&ScoreLabel::OnScore>(label)));
//   score.SetValue(3);                     // label.OnScore(3)
//
// Owners and subscribers share one instance, so it is neither copied nor moved. The listener list is
// shared with the handles: a handle disposed after the property is gone does nothing harmful.
// Main thread only.
//
// The notification walks the list itself, without a copy, so the list must not change under it: a
// listener that subscribes a new listener or removes a present one on the same property makes the write
// throw InvalidOperationError as soon as that listener returns. Listeners not yet called are skipped; the
// value and the change to the list stay as they are.
template <typename T> class ZVKReactiveProperty {
public:
    ZVKReactiveProperty() = default;
    explicit ZVKReactiveProperty(T a_initValue) : m_field(std::move(a_initValue)) {}
    ZVKReactiveProperty(const ZVKReactiveProperty&) = delete;
    ZVKReactiveProperty& operator=(const ZVKReactiveProperty&) = delete;

    // Value
    [[nodiscard]] const T& Value() const noexcept { return m_field; }
    operator const T&() const noexcept { return m_field; }

    // Stores the value, then notifies every listener with it. A listener that writes the value again
    // runs a nested notification first; the listeners after it in the outer walk still receive this
    // value, because each walk sends the value it was started with.
    void SetValue(T a_value) {
        m_field = a_value;
        Notify(a_value);
    }

    // Subscriptions
    // Adds the listener unless it is already present (it then keeps its place), calls it at once when
    // asked, also when it was present, and returns a new handle for it. An absent listener is stored
    // once and skipped by notifications; calling it at once throws std::bad_function_call.
    [[nodiscard]] std::shared_ptr<IDisposable> Subscribe(Listener<T> a_listener,
                                                         NotifyOnSubscribe a_notifyOnSubcribe = NotifyOnSubscribe::No) {
        if (!m_listeners->Contains(a_listener)) m_listeners->Append(a_listener);
        if (a_notifyOnSubcribe == NotifyOnSubscribe::Yes) a_listener(m_field);
        return std::make_shared<Unsubscriber>(std::move(a_listener), m_listeners);
    }

private:
    // The ordered listeners with a version that every append and removal advances, so that a walk can
    // tell that the list changed under it without keeping an iterator that the change invalidated.
    class ListenerList {
    public:
        [[nodiscard]] std::size_t Size() const noexcept { return m_items.size(); }
        [[nodiscard]] const Listener<T>& At(std::size_t a_index) const { return m_items[a_index]; }
        [[nodiscard]] std::uint64_t Version() const noexcept { return m_version; }
        [[nodiscard]] bool Contains(const Listener<T>& a_listener) const {
            return std::find(m_items.begin(), m_items.end(), a_listener) != m_items.end();
        }

        void Append(Listener<T> a_listener) {
            m_items.push_back(std::move(a_listener));
            ++m_version;
        }

        void RemoveFirst(const Listener<T>& a_listener) {
            const auto found = std::find(m_items.begin(), m_items.end(), a_listener);
            if (found == m_items.end()) return;
            m_items.erase(found);
            ++m_version;
        }

    private:
        std::vector<Listener<T>> m_items{};
        std::uint64_t m_version{};
    };

    // The handle returned by Subscribe. It is never marked as spent: disposing it again removes the
    // listener again if that listener was subscribed anew in between, and any handle of a listener
    // removes it.
    class Unsubscriber final : public IDisposable {
    public:
        Unsubscriber(Listener<T> a_action, std::shared_ptr<ListenerList> a_listeners)
            : m_listeners(std::move(a_listeners)), m_action(std::move(a_action)) {}

        void Dispose() override { m_listeners->RemoveFirst(m_action); }

    private:
        const std::shared_ptr<ListenerList> m_listeners;
        const Listener<T> m_action;
    };

    void Notify(const T& a_value) {
        // The local owner keeps the list alive if a listener destroys the property's owner.
        const std::shared_ptr<ListenerList> listeners = m_listeners;
        const std::uint64_t version = listeners->Version();
        for (std::size_t index = 0; index < listeners->Size(); ++index) {
            // A copy, because the listener may remove itself and with it the entry (and a closure it owns).
            const Listener<T> listener = listeners->At(index);
            if (!listener) continue;
            listener(a_value);
            if (listeners->Version() != version)
                throw InvalidOperationError("ZVKReactiveProperty: a listener subscribed or removed a listener of "
                                            "the same property while it was notifying; the remaining listeners "
                                            "were skipped. Change subscriptions outside a listener.");
        }
    }

    T m_field{};
    const std::shared_ptr<ListenerList> m_listeners{std::make_shared<ListenerList>()};
};

} // namespace frame
