#pragma once

#include <functional>
#include <string>

#include "backend/media/IDownloaderMediaGateway.h"
#include "backend/media/Resource.h"

namespace services {

// The players' pictures by upload id, from the media cache or the backend. MediaManager implements it.
//
//   m_media->GetResourceFromCacheOrDownload(uploadId, uploadId, [this](const backend::Resource& a_picture) {
//   Show(a_picture); },
//                                           nullptr, backend::SaveIntoCache::Yes, backend::ForceDownload::No);
//
// Exactly one of the callbacks runs per call (see IDownloaderMediaGateway); with no failure callback a
// failure goes to the error log. Main thread only.
class IMediaManager {
public:
    using ResourceSuccess = std::function<void(const backend::Resource&)>;
    using ResourceFailure = std::function<void(const std::string&)>;

    IMediaManager() = default;
    virtual ~IMediaManager() = default;
    IMediaManager(const IMediaManager&) = delete;
    IMediaManager& operator=(const IMediaManager&) = delete;

    virtual void GetResourceFromCacheOrDownload(const std::string& a_key, const std::string& a_uploadId,
                                                ResourceSuccess a_success, ResourceFailure a_failure,
                                                backend::SaveIntoCache a_saveIntoCache,
                                                backend::ForceDownload a_forceDownload) = 0;
};

} // namespace services
