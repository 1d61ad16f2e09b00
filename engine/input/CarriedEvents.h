#pragma once
// Events held back from one frame to the next, so that a press and a release that arrive together are
// seen in two frames instead of cancelling each other out.
//
//   if (m_carried.Holds(a_event.m_fingerId, &TouchEvent::m_fingerId)) m_carried.Carry(a_event);
//   m_carried.Replay([this](const TouchEvent& a_event) { Apply(a_event); });   // at the next frame
//
// Replay hands over what was carried in the last frame; whatever is carried while it runs waits for
// the frame after. Main thread only; identity type.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <typename Event> class CarriedEvents {
public:
    explicit CarriedEvents(std::size_t a_expected) {
        m_next.reserve(a_expected);
        m_replaying.reserve(a_expected);
    }
    CarriedEvents(const CarriedEvents&) = delete;
    CarriedEvents& operator=(const CarriedEvents&) = delete;

    void Carry(const Event& a_event) { m_next.push_back(a_event); }

    // Whether an event with this value of a_member is carried to the next frame already.
    template <typename Value, typename Member> [[nodiscard]] bool Holds(const Value& a_value, Member a_member) const {
        return std::ranges::find(m_next, a_value, a_member) != m_next.end();
    }

    template <typename Apply> void Replay(Apply&& a_apply) {
        m_replaying.swap(m_next);
        m_next.clear();
        for (const Event& event : m_replaying)
            a_apply(event);
        m_replaying.clear();
    }

private:
    std::vector<Event> m_next{};
    std::vector<Event> m_replaying{};
};

} // namespace engine
