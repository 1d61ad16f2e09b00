#pragma once
// The trigger contacts of a physics world from one fixed step to the next, and their delivery to the
// ITriggerListener hooks of both objects (see TriggerListener.h for the rules).
//
//   contacts.Step(world.Colliders());     // on every fixed step: enter, stay and exit
//   contacts.EndContactsOf(collider);     // a collider leaves: its partners get OnTriggerExit now
//
// A pair is in contact when at least one of the two is a trigger, they sit on different objects and
// their shapes overlap (touching counts). Events go out in a fixed order: by the pair's registration
// numbers, the earlier-registered collider's object first. A hook that disables, destroys or enables
// colliders is safe: an event whose pair has since ended is dropped. The buffers are kept from step
// to step, so a step allocates only while the numbers of colliders or contacts grow. Main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/Shapes.h"

namespace engine {

class Collider;

class TriggerContacts {
public:
    TriggerContacts() = default;
    TriggerContacts(const TriggerContacts&) = delete;
    TriggerContacts& operator=(const TriggerContacts&) = delete;

    void Step(std::span<Collider* const> a_colliders);
    void EndContactsOf(Collider& a_leaving);
    [[nodiscard]] std::size_t Count() const { return m_contacts.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    struct Contact {
        std::uint64_t m_firstId{};
        std::uint64_t m_secondId{};
        // Raw, as a registered collider is never freed: it leaves (EndContactsOf) in its OnDisable,
        // which the engine runs before freeing it. A Ref would read null from the Destroy call on,
        // before the partner has heard the contact end.
        Collider* m_first{};
        Collider* m_second{};
        [[nodiscard]] bool operator<(const Contact& a_other) const {
            return m_firstId != a_other.m_firstId ? m_firstId < a_other.m_firstId : m_secondId < a_other.m_secondId;
        }
        [[nodiscard]] bool SamePair(const Contact& a_other) const {
            return m_firstId == a_other.m_firstId && m_secondId == a_other.m_secondId;
        }
    };
    struct Event {
        Phase m_phase{};
        Contact m_contact{};
    };

    void FindOverlaps(std::span<Collider* const> a_colliders);
    void CollectEvents();
    // Calls the phase's hook on every listener of a_self's object, with a_other, while the pair holds.
    static void Deliver(Phase a_phase, Collider& a_self, Collider& a_other);
    [[nodiscard]] static bool StillRegistered(const Collider& a_collider, std::uint64_t a_id);

    std::vector<Contact> m_contacts;
    std::vector<Contact> m_found;
    std::vector<Event> m_events;
    std::vector<Collider*> m_live;
    std::vector<Shape> m_shapes;
    std::vector<Bounds> m_bounds;
};

} // namespace engine
