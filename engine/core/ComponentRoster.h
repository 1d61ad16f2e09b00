#pragma once
// The enabled components of one kind that a system steps, in the order they joined.
//
//   m_roster.Add(*this);                                   // in OnEnable
//   m_roster.ForEach([&](Animator& a_animator) { a_animator.Update(delta); });
//   m_roster.Remove(*this);                                // in OnDisable; safe during a walk
//
// The walking rules are SlotList's: a walk visits the members present when it began, one removed during
// it is skipped, one added during it waits for the next walk. Removal searches the list, which suits
// rosters of tens of members. Main thread only.

#include <cstddef>

#include "engine/core/SlotList.h"

namespace engine {

template <typename T> class ComponentRoster {
public:
    ComponentRoster() = default;
    ComponentRoster(const ComponentRoster&) = delete;
    ComponentRoster& operator=(const ComponentRoster&) = delete;

    void Add(T& a_member) { (void)m_list.Add(a_member); }
    void Remove(T& a_member) {
        const std::size_t slot = m_list.Find(a_member);
        if (slot == SlotList<T>::NoSlot) return;
        m_list.RemoveAt(slot);
        m_list.Compact(&Unmoved);
    }
    [[nodiscard]] std::size_t Count() const noexcept { return m_list.Count(); }

    template <typename Fn> void ForEach(Fn&& a_fn) { m_list.ForEach(a_fn, &Unmoved); }

private:
    // Members keep no slot of their own, so a move needs no bookkeeping.
    static void Unmoved(T*, std::size_t) {}

    SlotList<T> m_list;
};

} // namespace engine
