#pragma once

namespace frame {

// Something a manager or component subscribes and unsubscribes as a whole: its event handlers, its
// members' handlers, its pending requests.
class ISubscribable {
public:
    virtual ~ISubscribable() = default;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

protected:
    ISubscribable() = default;
    ISubscribable(const ISubscribable&) = default;
    ISubscribable& operator=(const ISubscribable&) = default;
};

} // namespace frame
