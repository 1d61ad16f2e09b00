#pragma once

#include "engine/core/Event.h"

namespace backend {

// An event of a record that belongs to the record object, not to its value: a copy (and a move, which
// copies) starts without listeners, an assignment keeps the listeners of the record assigned to, and
// listeners take no part in the record's equality. So a record read in place from JSON keeps whoever
// listens to it, while one that a list moves to a new place is a new object with none.
template <typename... Args> class PerInstanceEvent {
public:
    PerInstanceEvent() = default;
    PerInstanceEvent(const PerInstanceEvent&) {}
    PerInstanceEvent& operator=(const PerInstanceEvent&) { return *this; }

    [[nodiscard]] engine::EventSink<Args...> Sink() { return m_event.Sink(); }
    void Raise(Args... a_args) { m_event.Raise(a_args...); }

    bool operator==(const PerInstanceEvent&) const { return true; }

private:
    engine::Event<Args...> m_event;
};

} // namespace backend
