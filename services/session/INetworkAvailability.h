#pragma once

namespace services {

// What the session asks of the network connection manager when it picks the first screen: whether the
// device had internet when last sampled, and the lost-connection overlay, which the manager shows only
// over a screen that allows it. Main thread.
class INetworkAvailability {
public:
    virtual ~INetworkAvailability() = default;
    INetworkAvailability(const INetworkAvailability&) = delete;
    INetworkAvailability& operator=(const INetworkAvailability&) = delete;

    [[nodiscard]] virtual bool InternetWorks() const = 0;
    virtual void LostConectionScreen() = 0;

protected:
    INetworkAvailability() = default;
};

} // namespace services
