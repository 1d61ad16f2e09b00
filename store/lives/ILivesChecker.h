#pragma once

namespace store {

// Watches for the next free life and shows its notice; the application controller steps it every frame.
class ILivesChecker {
public:
    virtual ~ILivesChecker() = default;
    ILivesChecker(const ILivesChecker&) = delete;
    ILivesChecker& operator=(const ILivesChecker&) = delete;

    virtual void Update() = 0;

protected:
    ILivesChecker() = default;
};

} // namespace store
