#pragma once

namespace frame {

// Something that ends a subscription or releases a resource when its owner is done with it.
// Subscriptions hand these out as shared handles, so a view's disposal collection and the code that
// subscribed can both hold the same handle; disposing it twice must be harmless.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;

protected:
    IDisposable() = default;
    IDisposable(const IDisposable&) = default;
    IDisposable& operator=(const IDisposable&) = default;
};

} // namespace frame
