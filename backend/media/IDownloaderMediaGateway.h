#pragma once

#include <functional>
#include <string>

#include "backend/media/Resource.h"

namespace backend {

// Whether a downloaded picture is kept in the local media cache.
enum class SaveIntoCache { No, Yes };
// Whether the cache is skipped and the picture fetched again.
enum class ForceDownload { No, Yes };

// Gets a picture by upload id, from the local media cache when it holds one, else from the backend.
//
//   m_downloader->GetResourceFromCacheOrDownload(uploadId, uploadId, SaveIntoCache::Yes, ForceDownload::No,
//       [this](const Resource& a_picture) { ShowAvatar(a_picture); },
//       [](const std::string& a_error) { engine::Log::Error(a_error); });
//
// Exactly one callback runs per call while the downloader lives: a cache hit answers within the call, a
// download later from the frame loop. Success always carries a picture that decodes (PNG or JPEG); anything
// else fails. Main thread.
class IDownloaderMediaGateway {
public:
    using DownloadSuccess = std::function<void(const Resource&)>;
    using DownloadFailure = std::function<void(const std::string&)>;

    virtual ~IDownloaderMediaGateway() = default;

    virtual void GetResourceFromCacheOrDownload(const std::string& a_key, const std::string& a_uploadId,
                                                SaveIntoCache a_saveIntoCache, ForceDownload a_forceDownload,
                                                DownloadSuccess a_success, DownloadFailure a_failure) = 0;
};

} // namespace backend
