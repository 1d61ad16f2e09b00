#pragma once

namespace services {

// The player's own data, profile and lives: what screens ask of the player service.
class IPlayerManager {
public:
    virtual ~IPlayerManager() = default;
    IPlayerManager(const IPlayerManager&) = delete;
    IPlayerManager& operator=(const IPlayerManager&) = delete;

protected:
    IPlayerManager() = default;
};

} // namespace services
