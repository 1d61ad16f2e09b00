#pragma once
// A list of listeners of one SDK notification, each known by the id that adding it returned.
//
//   const ListenerId id = list.Add([weak = owner.Token()](const ScriptMessage& a_message) { … });
//   list.Raise("script message", message);
//   list.Remove(id);
//
// Raise walks a snapshot, so a listener may add or remove listeners while it runs; one added during a raise
// first hears the next raise, and one removed during a raise is not called by it any more. An exception that
// escapes a listener is logged and the next listener runs. Listeners are plain std::function values: a listener
// that can outlive its owner must be bound to the owner's lifetime by its caller. Main thread only.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace platform::backendsdk {

struct ListenerId {
    std::uint64_t m_value{};

    bool operator==(const ListenerId&) const = default;
};

// Ids are unique across every list of the process, so an id handed to the wrong list removes nothing.
[[nodiscard]] ListenerId NextListenerId();

template <typename... Args> class ListenerList {
public:
    using Listener = std::function<void(const Args&...)>;

    [[nodiscard]] ListenerId Add(Listener a_listener) {
        const ListenerId id = NextListenerId();
        m_entries.push_back(Entry{id, std::make_shared<Listener>(std::move(a_listener))});
        return id;
    }

    // False when the id is not in the list (never added, or removed already).
    bool Remove(ListenerId a_id) {
        const auto entry = Find(a_id);
        if (entry == m_entries.end()) return false;
        m_entries.erase(entry);
        return true;
    }

    [[nodiscard]] std::size_t Count() const { return m_entries.size(); }

    // a_what names the notification in the log line of a failing listener.
    void Raise(std::string_view a_what, const Args&... a_args) {
        if (m_entries.empty()) return;
        const std::vector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot) {
            if (Find(entry.m_id) == m_entries.end() || !*entry.m_listener) continue;
            try {
                (*entry.m_listener)(a_args...);
            } catch (const std::exception& error) {
                engine::Log::Error("BackendSdk: a " + std::string(a_what) + " listener failed: " + error.what());
            }
        }
    }

private:
    struct Entry {
        ListenerId m_id;
        // Shared, so that a snapshot keeps a listener alive while it runs even if it removes itself.
        std::shared_ptr<Listener> m_listener;
    };

    auto Find(ListenerId a_id) {
        return std::find_if(m_entries.begin(), m_entries.end(),
                            [a_id](const Entry& a_entry) { return a_entry.m_id == a_id; });
    }

    std::vector<Entry> m_entries{};
};

} // namespace platform::backendsdk
