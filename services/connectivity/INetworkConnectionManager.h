#pragma once

namespace services {

// The per-frame connectivity check the application controller runs after every frame.
class INetworkConnectionManager {
public:
    virtual ~INetworkConnectionManager() = default;
    INetworkConnectionManager(const INetworkConnectionManager&) = delete;
    INetworkConnectionManager& operator=(const INetworkConnectionManager&) = delete;

    virtual void Check() = 0;

protected:
    INetworkConnectionManager() = default;
};

} // namespace services
