#pragma once

namespace tapgame {

// Dresses a Pimbo with the assets of its outfit.
class IDressingManager {
public:
    virtual ~IDressingManager() = default;
    IDressingManager(const IDressingManager&) = delete;
    IDressingManager& operator=(const IDressingManager&) = delete;

protected:
    IDressingManager() = default;
};

} // namespace tapgame
