#pragma once

#include <memory>

#include "frame/subscription/ISubscribable.h"
#include "frame/subscription/Subscriptor.h"

namespace frame {

// The base of managers and gateways: subscribing one subscribes every member it tracks, then runs its own
// extension hook; unsubscribing does the same the other way.
//
//   class PlayerManager : public Subscribable {
//   public:
//       explicit PlayerManager(std::shared_ptr<IPlayerGateway> a_gateway) : m_gateway(std::move(a_gateway)) {
//           TrackSubscribable(m_gateway);   // reached whenever the manager subscribes
//       }
//   protected:
//       void SubscribeExtends() override { /* the manager's own event subscriptions */ }
//   };
//
// Identity type; main thread.
class Subscribable : public ISubscribable {
public:
    Subscribable(const Subscribable&) = delete;
    Subscribable& operator=(const Subscribable&) = delete;
    ~Subscribable() override = default;

    // The tracked members first, then the extension hook.
    void Subscribe() override;
    void Unsubscribe() override;

    virtual void SubscribeExtends() {}
    virtual void UnsubscribeExtends() {}

protected:
    Subscribable() = default;

    // A member reached by every subscription, read anew each time; its value takes part when it implements
    // ISubscribable. The member must be a field of this object, so that it lives as long as the tracking.
    template <typename T> void TrackSubscribable(const std::shared_ptr<T>& a_member) {
        m_subscriptor.Track([&a_member] { return dynamic_cast<ISubscribable*>(a_member.get()); });
    }
    template <typename T> void TrackSubscribable(const std::unique_ptr<T>& a_member) {
        m_subscriptor.Track([&a_member] { return dynamic_cast<ISubscribable*>(a_member.get()); });
    }

private:
    Subscriptor m_subscriptor{};
};

} // namespace frame
