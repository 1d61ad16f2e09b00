#pragma once

namespace tapgame {

// The defences of the rival's outfit that fire during a main game.
class IDefenseManager {
public:
    virtual ~IDefenseManager() = default;
    IDefenseManager(const IDefenseManager&) = delete;
    IDefenseManager& operator=(const IDefenseManager&) = delete;

protected:
    IDefenseManager() = default;
};

} // namespace tapgame
