#pragma once

#include "frame/subscriptions/ISubscribable.h"
#include "frame/subscriptions/SubscribableMembers.h"
#include "frame/subscriptions/Subscriptor.h"

namespace frame {

// The base of managers and gateways: Subscribe and Unsubscribe reach every subscribable member the
// object lists, then the object's own extension hook.
//
//   class PlayerManager : public Subscribable {
//   protected:
//       void ListSubscribableMembers(SubscribableMembers& a_members) override { a_members.Add(m_gateway); }
//       void SubscribeExtends() override { m_gateway->OnPlayerChanged().Add(…); }
//       void UnsubscribeExtends() override { m_gateway->OnPlayerChanged().Remove(…); }
//   };
//
// A manager puts its own event subscriptions in SubscribeExtends and removes them in UnsubscribeExtends.
// An exception from a member stops the cascade (the hook then does not run) and reaches the caller.
// Main thread only; identity type.
class Subscribable : public ISubscribable, public IHasSubscribableMembers {
public:
    Subscribable& operator=(const Subscribable&) = delete;

    // Subscriptions
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    Subscribable() = default;
    // Only for components, whose copies the engine makes: the copy walks its own members.
    Subscribable(const Subscribable& a_other) : ISubscribable(a_other), IHasSubscribableMembers(a_other) {}

    // Hooks, empty by default.
    virtual void SubscribeExtends() {}
    virtual void UnsubscribeExtends() {}
    void ListSubscribableMembers(SubscribableMembers& /*a_members*/) override {}

private:
    Subscriptor m_subscriptor{*this};
};

} // namespace frame
