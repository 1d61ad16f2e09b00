#pragma once

namespace services {

// The store's catalogue, purchases and dressing, for the screens that sell or dress.
class IStoreManager {
public:
    virtual ~IStoreManager() = default;
    IStoreManager(const IStoreManager&) = delete;
    IStoreManager& operator=(const IStoreManager&) = delete;

protected:
    IStoreManager() = default;
};

} // namespace services
