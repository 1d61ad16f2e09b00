#pragma once

namespace services {

// The tournament door of the main game: opponents, score hits and participation reports.
class ITapperManager {
public:
    virtual ~ITapperManager() = default;
    ITapperManager(const ITapperManager&) = delete;
    ITapperManager& operator=(const ITapperManager&) = delete;

protected:
    ITapperManager() = default;
};

} // namespace services
