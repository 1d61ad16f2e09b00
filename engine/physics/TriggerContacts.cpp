/*
 * Finds the collider pairs that overlap on a step, compares them with the pairs of the step before
 * and delivers the differences as enter, stay and exit hooks. Step fills m_found, merges it with
 * m_contacts into m_events, swaps the two lists and only then runs hooks. EndContactsOf works on
 * the same m_contacts when a collider leaves, even from within a hook. Registration numbers
 * identify a pair; the pointers only serve to reach the colliders.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <string_view>

#include "engine/core/HookGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/physics/TriggerListener.h"

namespace engine {

void TriggerContacts::Step(std::span<Collider* const> a_colliders) {
    FindOverlaps(a_colliders);
    CollectEvents();
    // Swapped before any hook runs, so that EndContactsOf called from a hook edits the new
    // contacts. The old list becomes the buffer that the next FindOverlaps clears.
    std::swap(m_contacts, m_found);
    // Hooks may end contacts (EndContactsOf) or start new registrations; each event checks that its
    // pair still stands before it goes out, on both sides.
    for (const Event& event : m_events) {
        // The reference survives the hooks because EndContactsOf changes m_contacts, not m_events.
        const Contact& contact = event.m_contact;
        if (!StillRegistered(*contact.m_first, contact.m_firstId) ||
            !StillRegistered(*contact.m_second, contact.m_secondId))
            continue;
        Deliver(event.m_phase, *contact.m_first, *contact.m_second);
        // Checked again because the first side's hooks may have unregistered either collider.
        if (!StillRegistered(*contact.m_first, contact.m_firstId) ||
            !StillRegistered(*contact.m_second, contact.m_secondId))
            continue;
        Deliver(event.m_phase, *contact.m_second, *contact.m_first);
    }
    m_events.clear();
}

void TriggerContacts::EndContactsOf(Collider& a_leaving) {
    const std::uint64_t id = a_leaving.RegistrationId();
    // The partition must be stable: the contacts that remain keep their sorted order, which the
    // merge in CollectEvents relies on.
    const auto ending = std::stable_partition(m_contacts.begin(), m_contacts.end(), [id](const Contact& a_contact) {
        return a_contact.m_firstId != id && a_contact.m_secondId != id;
    });
    // Moved out first: a hook below may end further contacts, which edits the list.
    std::vector<Contact> ended(std::make_move_iterator(ending), std::make_move_iterator(m_contacts.end()));
    m_contacts.erase(ending, m_contacts.end());
    for (const Contact& contact : ended) {
        const bool leavingIsFirst = contact.m_firstId == id;
        Collider& partner = leavingIsFirst ? *contact.m_second : *contact.m_first;
        const std::uint64_t partnerId = leavingIsFirst ? contact.m_secondId : contact.m_firstId;
        // Only the partner is told; the leaving collider's own object gets no exit from here.
        if (StillRegistered(partner, partnerId)) Deliver(Phase::Exit, partner, a_leaving);
    }
}

void TriggerContacts::FindOverlaps(std::span<Collider* const> a_colliders) {
    m_live.clear();
    m_shapes.clear();
    m_bounds.clear();
    for (Collider* collider : a_colliders) {
        // A destroyed collider is left out, so its old pairs are missing from m_found and come out
        // as exits.
        if (collider->IsDestroyed()) continue;
        m_live.push_back(collider);
        m_shapes.push_back(collider->WorldShape());
        // The three lists run in parallel: index i means the same collider in each.
        m_bounds.push_back(WorldBounds(m_shapes.back()));
    }
    m_found.clear();
    for (std::size_t i = 0; i < m_live.size(); ++i)
        for (std::size_t j = i + 1; j < m_live.size(); ++j) {
            Collider& a = *m_live[i];
            Collider& b = *m_live[j];
            if (!a.IsTrigger() && !b.IsTrigger()) continue;
            if (&a.Object() == &b.Object() || !m_bounds[i].Intersects(m_bounds[j])) continue;
            // The exact shape test comes last, after the cheaper trigger, object and bounds tests
            // have ruled out what they can.
            if (!ShapeQueries::Overlaps(m_shapes[i], m_shapes[j])) continue;
            // The lower number goes first, so a pair has one key whatever the order of the span:
            // numbers 7 and 3 are stored as (3, 7).
            const bool aFirst = a.RegistrationId() < b.RegistrationId();
            Collider& first = aFirst ? a : b;
            Collider& second = aFirst ? b : a;
            m_found.push_back({first.RegistrationId(), second.RegistrationId(), &first, &second});
        }
    std::sort(m_found.begin(), m_found.end());
}

void TriggerContacts::CollectEvents() {
    // Both lists are sorted by pair: one merge walk tells new, continuing and ended contacts apart.
    m_events.clear();
    auto before = m_contacts.begin();
    auto now = m_found.begin();
    while (before != m_contacts.end() || now != m_found.end()) {
        // With (1,2), (1,4) before and (1,4), (2,3) now, the walk gives Exit (1,2), Stay (1,4),
        // Enter (2,3). A list that has run out counts as greater than what is left in the other.
        if (now == m_found.end() || (before != m_contacts.end() && *before < *now)) {
            m_events.push_back({Phase::Exit, *before++});
        } else if (before == m_contacts.end() || *now < *before) {
            m_events.push_back({Phase::Enter, *now++});
        } else {
            m_events.push_back({Phase::Stay, *now++});
            ++before;
        }
    }
}

void TriggerContacts::Deliver(Phase a_phase, Collider& a_self, Collider& a_other) {
    // Indexed by the phase's value, so the names must stay in the order of the Phase enumerators.
    static constexpr std::string_view kHookNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    SceneObject& object = a_self.Object();
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    // By index, so that a hook adding a component to the object does not upset the walk.
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.GetComponentAt(index);
        // A cast across to a sibling base: it gives null for a component that does not implement
        // the interface.
        auto* listener = dynamic_cast<ITriggerListener*>(&component);
        if (!listener || component.IsDestroyed()) continue;
        HookGuard::Run(kHookNames[static_cast<int>(a_phase)], component, [&] {
            switch (a_phase) {
            case Phase::Enter:
                listener->OnTriggerEnter(a_other);
                break;
            case Phase::Stay:
                listener->OnTriggerStay(a_other);
                break;
            case Phase::Exit:
                listener->OnTriggerExit(a_other);
                break;
            }
        });
    }
}

bool TriggerContacts::StillRegistered(const Collider& a_collider, std::uint64_t a_id) {
    // The number is compared too, so a collider that left and registered again under a new number
    // does not pass for the old contact.
    return a_collider.IsRegistered() && a_collider.RegistrationId() == a_id;
}

} // namespace engine
