#pragma once

#include <functional>
#include <vector>

namespace frame {

class ISubscribable;

// Cascades a subscription to the members its owner tracks, so that one call reaches a whole tree of
// managers and gateways.
//
//   m_subscriptor.Track([this] { return m_gateway.get(); });   // in the constructor; m_gateway is subscribable
//   m_subscriptor.Subscribe();                                  // the gateway subscribes
//
// Each member is read anew at every walk, so a member that was replaced is reached in its new value and
// an empty one is skipped. Members are walked in the order they were tracked; one tracked twice is called
// twice. A member whose call throws stops the walk, and the exception reaches the caller. Main thread.
class Subscriptor {
public:
    // The member's current value, or null when it holds nothing subscribable.
    using Member = std::function<ISubscribable*()>;

    Subscriptor() = default;
    Subscriptor(const Subscriptor&) = delete;
    Subscriptor& operator=(const Subscriptor&) = delete;

    void Track(Member a_member);

    void Subscribe() const;
    void Unsubscribe() const;

private:
    std::vector<Member> m_members{};
};

} // namespace frame
