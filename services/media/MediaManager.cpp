/*
 * Connects picture transfers to two gateways. A download is handed to the downloader with the
 * caller's own callbacks, while an upload is answered through this manager's events. Two separate
 * lifetimes meet in an upload: the manager's, which decides whether the events are still raised,
 * and the uploader's, which the backend context can extend until the upload's callbacks are
 * destroyed.
 */
#include "services/media/MediaManager.h"

#include <utility>

#include "backend/media/BackendDownloaderMediaGateway.h"
#include "backend/media/BackendUploaderMediaGateway.h"
#include "backend/media/UploadResource.h"
#include "backend/pipeline/BackendContext.h"
#include "engine/core/Log.h"

namespace services {
namespace {

// Lets the backend context go of the uploader once the upload's callbacks end, run or dropped (a new
// upload replaces the callbacks of one still running), so that no upload leaves a hold behind.
class UploaderHold {
public:
    // Takes over the context's hold. Copying is deleted because each copy's destructor would
    // report the same answer as arrived.
    explicit UploaderHold(backend::BackendContext::AwaitedAnswer a_hold) : m_hold(std::move(a_hold)) {}
    UploaderHold(const UploaderHold&) = delete;
    UploaderHold& operator=(const UploaderHold&) = delete;
    ~UploaderHold() { static_cast<void>(m_hold.Arrived()); }

private:
    backend::BackendContext::AwaitedAnswer m_hold;
};

} // namespace

// Passes the context's address as the holder too, so uploads started through this constructor are
// held until they are answered.
MediaManager::MediaManager(backend::BackendContext& a_backend, engine::WebClient& a_web)
    : MediaManager(std::make_shared<backend::BackendUploaderMediaGateway>(a_backend, a_web),
                   std::make_shared<backend::BackendDownloaderMediaGateway>(a_backend, a_web), &a_backend) {}

MediaManager::MediaManager(std::shared_ptr<backend::IUploaderMediaGateway> a_uploader,
                           std::shared_ptr<backend::IDownloaderMediaGateway> a_downloader,
                           backend::BackendContext* a_holder)
    : m_holder(a_holder), m_uploaderMediaGateway(std::move(a_uploader)),
      m_downloaderMediaGateway(std::move(a_downloader)) {
    TrackSubscribable(m_uploaderMediaGateway);
    TrackSubscribable(m_downloaderMediaGateway);
}

// The caller's callbacks go to the gateway directly, so a download requested here does not raise
// the downloaded events. Note that the gateway takes the two options before the callbacks, the
// reverse of this signature.
void MediaManager::GetResourceFromCacheOrDownload(const std::string& a_key, const std::string& a_uploadId,
                                                  ResourceSuccess a_success, ResourceFailure a_failure,
                                                  backend::SaveIntoCache a_saveIntoCache,
                                                  backend::ForceDownload a_forceDownload) {
    if (!a_failure) a_failure = [](const std::string& a_error) { engine::Log::Error(a_error); };
    m_downloaderMediaGateway->GetResourceFromCacheOrDownload(a_key, a_uploadId, a_saveIntoCache, a_forceDownload,
                                                             std::move(a_success), std::move(a_failure));
}

void MediaManager::UploadResource(const std::string& a_key, std::vector<std::uint8_t> a_binary) {
    // Both callbacks share this one hold, so it is released when the last of them is destroyed,
    // whichever ran. The local copy also keeps it until this method returns, which covers an
    // uploader that answers within Upload. With no holder, the hold is a default one.
    const auto hold = std::make_shared<const UploaderHold>(m_holder ? m_holder->AwaitAnswer(m_uploaderMediaGateway)
                                                                    : backend::BackendContext::AwaitedAnswer{});
    m_uploaderMediaGateway->Upload(
        backend::UploadResource(a_key, std::move(a_binary)),
        [hold, raise = engine::BindToLifetime(m_lifetime,
                                              [this](const std::vector<backend::UploadedResource>& a_uploaded) {
                                                  // The lambda captures this, so it must stay bound to
                                                  // m_lifetime: an answer may come after the manager
                                                  // has been destroyed.
                                                  m_onUploadedResourceSuccess.Raise(a_uploaded);
                                              })](const std::vector<backend::UploadedResource>& a_uploaded) mutable {
            raise(a_uploaded);
        },
        [hold, raise = engine::BindToLifetime(m_lifetime, [this](const std::string& a_error) {
                   m_onUploadedResourceFailure.Raise(a_error);
               })](const std::string& a_error) mutable { raise(a_error); });
}

// Raised only on an explicit call, for code that obtains a picture elsewhere and wants this
// manager's listeners told.
void MediaManager::FireEventDownloadedResourceSuccess(const backend::Resource& a_resource) {
    m_onDownloadedResourceSuccess.Raise(a_resource);
}

void MediaManager::FireEventDownloadedResourceFailure(const std::string& a_error) {
    m_onDownloadedResourceFailure.Raise(a_error);
}

} // namespace services
