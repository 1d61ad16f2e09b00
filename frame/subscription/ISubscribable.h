#pragma once

namespace frame {

// An object whose listening can be switched on and off as a whole: managers and gateways.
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
