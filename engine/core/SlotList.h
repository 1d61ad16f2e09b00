#pragma once
// A list of members that may be walked while members leave it: the storage of the frame steps' list and
// of the systems' rosters.
//
//   const std::size_t slot = m_list.Add(member);
//   m_list.ForEach([](T& a_member) { ... }, [](T* a_member, std::size_t a_slot) { /* it moved */ });
//   m_list.RemoveAt(slot);                     // during a walk too: the walk skips the emptied slot
//
// A walk visits the members present when it began, in the order they were added; a member added during
// a walk waits for the next one. Emptied slots are squeezed out once the outermost walk ends (or when the
// owner calls Compact outside a walk), keeping the order; the moved callback hears each member's new slot.
// Walking and re-adding allocate nothing once the list has grown. Main thread only.

#include <cstddef>
#include <vector>

namespace engine {

template <typename T> class SlotList {
public:
    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    // Membership.
    std::size_t Add(T& a_member) {
        m_slots.push_back(&a_member);
        return m_slots.size() - 1;
    }
    void RemoveAt(std::size_t a_slot) {
        m_slots[a_slot] = nullptr;
        ++m_holes;
    }
    // The slot of a member, or NoSlot; a linear search.
    [[nodiscard]] std::size_t Find(const T& a_member) const {
        for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
            if (m_slots[slot] == &a_member) return slot;
        return NoSlot;
    }

    // State.
    [[nodiscard]] std::size_t Count() const noexcept { return m_slots.size() - m_holes; }
    [[nodiscard]] std::size_t Holes() const noexcept { return m_holes; }
    [[nodiscard]] std::size_t Slots() const noexcept { return m_slots.size(); }
    [[nodiscard]] bool IsWalking() const noexcept { return m_walkDepth > 0; }

    // Walking; a_moved(T*, std::size_t) hears the members that the squeeze after the walk moves.
    template <typename Fn, typename Moved> void ForEach(Fn&& a_fn, Moved&& a_moved) {
        ++m_walkDepth;
        const std::size_t count = m_slots.size();
        for (std::size_t slot = 0; slot < count; ++slot)
            if (T* member = m_slots[slot]) a_fn(*member);
        --m_walkDepth;
        if (m_walkDepth == 0 && m_holes > 0) Compact(a_moved);
    }

    template <typename Moved> void Compact(Moved&& a_moved) {
        if (m_walkDepth > 0) return;
        std::size_t kept = 0;
        for (T* member : m_slots) {
            if (member == nullptr) continue;
            a_moved(member, kept);
            m_slots[kept++] = member;
        }
        m_slots.resize(kept);
        m_holes = 0;
    }

private:
    std::vector<T*> m_slots{};
    std::size_t m_holes{};
    int m_walkDepth{};
};

} // namespace engine
