#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tapgame {

// The behaviours of a defence's current activation that have not ended yet, in the order they were
// made: the bites still out, the shields not broken, the sons not hit. The defence ends when the last
// one leaves.
//
//   m_bites.Add(bite);                      // in the group's generation function
//   if (m_bites.Remove(a_bite) && m_bites.Empty()) OnEnd();
//
// Main thread only; identity type.
template <typename T> class BehaviourRoster {
public:
    using Members = std::vector<std::shared_ptr<T>>;

    BehaviourRoster() = default;
    BehaviourRoster(const BehaviourRoster&) = delete;
    BehaviourRoster& operator=(const BehaviourRoster&) = delete;

    void Add(std::shared_ptr<T> a_member) { m_members.push_back(std::move(a_member)); }
    // True when the behaviour was a member; a second call for it removes nothing.
    bool Remove(const T& a_member) {
        const auto found =
            std::find_if(m_members.begin(), m_members.end(),
                         [&a_member](const std::shared_ptr<T>& a_entry) { return a_entry.get() == &a_member; });
        if (found == m_members.end()) return false;
        m_members.erase(found);
        return true;
    }
    // A new activation starts with no members.
    void Clear() noexcept { m_members.clear(); }
    [[nodiscard]] bool Contains(const T& a_member) const {
        return std::any_of(m_members.begin(), m_members.end(),
                           [&a_member](const std::shared_ptr<T>& a_entry) { return a_entry.get() == &a_member; });
    }
    [[nodiscard]] bool Empty() const noexcept { return m_members.empty(); }
    [[nodiscard]] std::size_t Count() const noexcept { return m_members.size(); }
    [[nodiscard]] const Members& List() const noexcept { return m_members; }
    // The members as they are now, for a walk during which members may leave.
    [[nodiscard]] Members Snapshot() const { return m_members; }

private:
    Members m_members{};
};

} // namespace tapgame
