#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/media/IDownloaderMediaGateway.h"
#include "backend/media/MediaCache.h"
#include "backend/pipeline/AbstractGateway.h"
#include "backend/pipeline/BackendContext.h"
#include "engine/core/Lifetime.h"
#include "engine/web/WebRequest.h"

namespace engine {
class WebClient;
}

namespace backend {

// Limits of a download: the picture's size, and the cache's bounds.
struct DownloadSettings {
    // Avatars and photos are far smaller; a bigger answer is refused before it is read whole.
    static constexpr std::size_t DEFAULT_MAX_PICTURE_BYTES = 8u * 1024u * 1024u;

    engine::WebLimits m_fetchLimits{.m_maxResponseBytes = DEFAULT_MAX_PICTURE_BYTES};
    MediaCacheSettings m_cache{};
};

// Gets pictures by upload id: from the media cache when it holds one, else asks the backend for the
// uploaded file's URL, fetches it and, when asked to, keeps it in the cache.
//
//   BackendDownloaderMediaGateway downloader(backend, webClient);
//   downloader.GetResourceFromCacheOrDownload(id, id, SaveIntoCache::Yes, ForceDownload::No, onPicture, onError);
//
// What is fetched comes from outside: an answer over the size limit, or bytes that do not decode as a PNG
// or JPEG picture, fail the call and are never cached. Requests are sent once, never re-sent, and do not
// enter the pending list. A shared downloader is held by the backend context while a call waits for its
// URL or its fetch, so that a call whose screen let go of it still ends, fills the cache and reports; calls
// still fetching when a downloader owned alone goes are dropped without a callback. Identity type; main
// thread. The backend context and the web client must outlive it.
class BackendDownloaderMediaGateway final : public AbstractGateway, public IDownloaderMediaGateway {
public:
    static constexpr std::string_view NO_UPLOAD_ID_TEXT{R"({"error":"no upload id"})"};
    static constexpr std::string_view NOT_A_PICTURE_TEXT{R"({"error":"not a picture"})"};

    BackendDownloaderMediaGateway(BackendContext& a_backend, engine::WebClient& a_web,
                                  DownloadSettings a_settings = {});

    // Downloading ---------------------------------------------------------------------------------------
    void GetResourceFromCacheOrDownload(const std::string& a_key, const std::string& a_uploadId,
                                        SaveIntoCache a_saveIntoCache, ForceDownload a_forceDownload,
                                        DownloadSuccess a_success, DownloadFailure a_failure) override;

    // Reading -------------------------------------------------------------------------------------------
    [[nodiscard]] MediaCache& Cache() { return m_cache; }
    // Calls waiting for a URL or a fetch.
    [[nodiscard]] std::size_t DownloadsInFlight() const { return m_downloads.size(); }

private:
    struct Download {
        // The downloader kept for the call's callbacks once the call is taken out of the list; first, so
        // that it goes last.
        std::shared_ptr<const void> m_sender{};
        BackendContext::AwaitedAnswer m_hold{};
        std::string m_key;
        SaveIntoCache m_saveIntoCache{SaveIntoCache::No};
        DownloadSuccess m_success;
        DownloadFailure m_failure;
        engine::WebRequest m_fetch{};
    };

    void OnFileUrl(std::uint64_t a_downloadId, const platform::backendsdk::BackendAnswer& a_answer);
    void OnFetched(std::uint64_t a_downloadId, const engine::WebResponse& a_response);
    void FailDownload(std::uint64_t a_downloadId, std::string_view a_text);
    // Takes the call out of the list before its callback runs, since the callback may start another; nothing
    // when it is no longer there.
    [[nodiscard]] std::optional<Download> TakeDownload(std::uint64_t a_downloadId);

    engine::WebClient& m_web;
    DownloadSettings m_settings;
    MediaCache m_cache;
    std::map<std::uint64_t, Download> m_downloads{};
    std::uint64_t m_lastDownloadId{};
    // Last member: answers and fetches check it before they touch the downloader.
    engine::Lifetime m_lifetime{};
};

} // namespace backend
