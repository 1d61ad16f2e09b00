#pragma once

namespace tapgame {

// What a main game's mode does at its start and end: a tournament game reports to the backend, a try game returns.
class IMainGameModeManager {
public:
    virtual ~IMainGameModeManager() = default;
    IMainGameModeManager(const IMainGameModeManager&) = delete;
    IMainGameModeManager& operator=(const IMainGameModeManager&) = delete;

protected:
    IMainGameModeManager() = default;
};

} // namespace tapgame
