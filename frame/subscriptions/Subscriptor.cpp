/*
 * Both public calls run through one walk, which asks the instance for its current members and
 * applies the chosen step to each in list order.
 */
#include "frame/subscriptions/Subscriptor.h"

namespace frame {

void Subscriptor::Subscribe() {
    Cascade(&ISubscribable::Subscribe);
}

void Subscriptor::Unsubscribe() {
    Cascade(&ISubscribable::Unsubscribe);
}

void Subscriptor::Cascade(void (ISubscribable::*a_step)()) {
    SubscribableMembers members;
    m_instance->ListSubscribableMembers(members);
    for (ISubscribable* member : members.Members()) (member->*a_step)();
}

} // namespace frame
