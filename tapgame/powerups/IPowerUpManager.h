#pragma once

namespace tapgame {

// The power-ups a main game was given, and their use during the game.
class IPowerUpManager {
public:
    virtual ~IPowerUpManager() = default;
    IPowerUpManager(const IPowerUpManager&) = delete;
    IPowerUpManager& operator=(const IPowerUpManager&) = delete;

protected:
    IPowerUpManager() = default;
};

} // namespace tapgame
