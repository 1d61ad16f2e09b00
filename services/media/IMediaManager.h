#pragma once

namespace services {

// Pictures of players and their upload and download, for the screens that show or change them.
class IMediaManager {
public:
    virtual ~IMediaManager() = default;
    IMediaManager(const IMediaManager&) = delete;
    IMediaManager& operator=(const IMediaManager&) = delete;

protected:
    IMediaManager() = default;
};

} // namespace services
