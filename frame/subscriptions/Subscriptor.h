#pragma once

#include "frame/subscriptions/SubscribableMembers.h"

namespace frame {

// Subscribes or unsubscribes every subscribable member of an object, so that one call cascades through
// a tree of managers and gateways.
//
//   Subscriptor subscriptor{*this};
//   subscriptor.Subscribe();     // m_gateway->Subscribe(), m_otherManager->Subscribe(), …
//
// The members are listed anew on every call, so a member replaced since the last call is the one reached.
// An exception from a member stops the cascade there and reaches the caller. The instance must outlive
// the subscriptor (it is normally the subscriptor's owner). Main thread only.
class Subscriptor {
public:
    explicit Subscriptor(IHasSubscribableMembers& a_instance) : m_instance(&a_instance) {}
    Subscriptor(const Subscriptor&) = delete;
    Subscriptor& operator=(const Subscriptor&) = delete;

    void Subscribe();
    void Unsubscribe();

private:
    void Cascade(void (ISubscribable::*a_step)());

    IHasSubscribableMembers* m_instance;
};

} // namespace frame
