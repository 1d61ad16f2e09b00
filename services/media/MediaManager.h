#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/media/IUploaderMediaGateway.h"
#include "backend/media/UploadedResource.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "frame/subscription/Subscribable.h"
#include "services/media/IMediaManager.h"

namespace backend {
class BackendContext;
}

namespace engine {
class WebClient;
}

namespace services {

// Uploads and downloads the players' pictures through the media gateways.
//
//   MediaManager media(backendContext, webClient);                 // fresh backend gateways
//   media.OnUploadedResourceSuccess().Add(engine::Delegate<const
//   std::vector<backend::UploadedResource>&>::Bind<&Profile::OnUploaded>(profile)); media.UploadResource("avatar.png",
//   pngBytes);
//
// An upload answers through the events, raised only when they have listeners; a download answers
// through its callbacks. Answers that come after the manager is gone are dropped, but an upload still
// runs to its end: the backend context holds the uploader until its answer, so the files are stored
// even when the screen that asked has gone. Main thread only.
class MediaManager final : public frame::Subscribable, public IMediaManager {
public:
    // Builds its own BackendUploaderMediaGateway and BackendDownloaderMediaGateway; the backend context
    // and the web client must outlive it.
    MediaManager(backend::BackendContext& a_backend, engine::WebClient& a_web);
    // With no backend context nothing holds the uploader beyond the manager.
    MediaManager(std::shared_ptr<backend::IUploaderMediaGateway> a_uploader,
                 std::shared_ptr<backend::IDownloaderMediaGateway> a_downloader,
                 backend::BackendContext* a_holder = nullptr);

    // IMediaManager.
    void GetResourceFromCacheOrDownload(const std::string& a_key, const std::string& a_uploadId,
                                        ResourceSuccess a_success, ResourceFailure a_failure,
                                        backend::SaveIntoCache a_saveIntoCache,
                                        backend::ForceDownload a_forceDownload) override;

    // Uploading.
    void UploadResource(const std::string& a_key, std::vector<std::uint8_t> a_binary);

    // Events.
    [[nodiscard]] engine::EventSink<const std::vector<backend::UploadedResource>&> OnUploadedResourceSuccess() {
        return m_onUploadedResourceSuccess.Sink();
    }
    [[nodiscard]] engine::EventSink<const std::string&> OnUploadedResourceFailure() {
        return m_onUploadedResourceFailure.Sink();
    }
    [[nodiscard]] engine::EventSink<const backend::Resource&> OnDownloadedResourceSuccess() {
        return m_onDownloadedResourceSuccess.Sink();
    }
    [[nodiscard]] engine::EventSink<const std::string&> OnDownloadedResourceFailure() {
        return m_onDownloadedResourceFailure.Sink();
    }
    void FireEventDownloadedResourceSuccess(const backend::Resource& a_resource);
    void FireEventDownloadedResourceFailure(const std::string& a_error);

private:
    backend::BackendContext* m_holder;
    std::shared_ptr<backend::IUploaderMediaGateway> m_uploaderMediaGateway;
    std::shared_ptr<backend::IDownloaderMediaGateway> m_downloaderMediaGateway;
    engine::Event<const std::vector<backend::UploadedResource>&> m_onUploadedResourceSuccess{};
    engine::Event<const std::string&> m_onUploadedResourceFailure{};
    engine::Event<const backend::Resource&> m_onDownloadedResourceSuccess{};
    engine::Event<const std::string&> m_onDownloadedResourceFailure{};
    engine::Lifetime m_lifetime{};
};

} // namespace services
