/*
 * Holds getters rather than pointers and calls each getter during the walk, passing the subscribe
 * or unsubscribe step to what it returns.
 */
#include "frame/subscription/Subscriptor.h"

#include <utility>

#include "frame/subscription/ISubscribable.h"

namespace frame {

// An empty function is stored unchecked and throws std::bad_function_call at the next walk.
void Subscriptor::Track(Member a_member) {
    m_members.push_back(std::move(a_member));
}

void Subscriptor::Subscribe() const {
    for (const Member& member : m_members)
        if (ISubscribable* const value = member()) value->Subscribe();
}

void Subscriptor::Unsubscribe() const {
    for (const Member& member : m_members)
        if (ISubscribable* const value = member()) value->Unsubscribe();
}

} // namespace frame
