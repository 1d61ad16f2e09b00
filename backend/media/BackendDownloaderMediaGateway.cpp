/*
 * Delivers a picture from the cache, or in two steps: a backend request for the file's URL, then a
 * web request for its bytes. Each running call is an entry in m_downloads under its own number,
 * and the answers carry that number, so an answer to a call that has ended finds no entry and is
 * dropped. A started download ends through TakeDownload, which removes the entry before the
 * caller's callback runs. The answers are also bound to m_lifetime, so they do not reach a
 * downloader that is gone.
 */
#include "backend/media/BackendDownloaderMediaGateway.h"

#include <optional>
#include <utility>

#include "backend/requests/ZVKEventRequest.h"
#include "engine/core/AnswerLifetime.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/web/WebClient.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/UploadRequests.h"

namespace backend {

BackendDownloaderMediaGateway::BackendDownloaderMediaGateway(BackendContext& a_backend, engine::WebClient& a_web,
                                                             DownloadSettings a_settings)
    : AbstractGateway(a_backend), m_web(a_web), m_settings(a_settings), m_cache(a_settings.m_cache) {}

// A cache hit and an empty upload id are reported before this method returns, so a caller must be
// ready for its callback during the call itself.
void BackendDownloaderMediaGateway::GetResourceFromCacheOrDownload(
    const std::string& a_key, const std::string& a_uploadId, SaveIntoCache a_saveIntoCache,
    ForceDownload a_forceDownload, DownloadSuccess a_success, DownloadFailure a_failure) {
    if (a_forceDownload == ForceDownload::No) {
        // A cached entry without content counts as a miss. Forcing a download skips this lookup
        // but not the later save, which a_saveIntoCache decides alone.
        if (const std::optional<Resource> cached = m_cache.Get(a_key); cached && cached->HasContent()) {
            if (a_success) a_success(*cached);
            return;
        }
    }
    // Checked after the cache, so a cached picture is delivered even when there is no upload id.
    if (a_uploadId.empty()) {
        if (a_failure) a_failure(std::string(NO_UPLOAD_ID_TEXT));
        return;
    }

    // Each call gets its own number, so two calls for the same key are two downloads, each with
    // its own callbacks.
    const std::uint64_t downloadId = ++m_lastDownloadId;
    // The entry is in the list before the request goes out, so that the answer finds it. For a
    // downloader not owned by a shared_ptr, lock() gives null, and there is nothing to keep alive.
    m_downloads.emplace(downloadId, Download{.m_hold = Context().AwaitAnswer(weak_from_this().lock()),
                                             .m_key = a_key,
                                             .m_saveIntoCache = a_saveIntoCache,
                                             .m_success = std::move(a_success),
                                             .m_failure = std::move(a_failure)});
    Context().Sdk().Send(
        platform::backendsdk::UploadedFileUrlRequest()
            .SetUploadId(a_uploadId)
            .SetTimeLimitMs(DefaultMaxResponseTimeInSeconds),
        engine::BindAnswerToLifetime(m_lifetime, "BackendDownloaderMediaGateway: the URL of \"" + a_key + "\"",
                                     [this, downloadId](const platform::backendsdk::BackendAnswer& a_answer) {
                                         OnFileUrl(downloadId, a_answer);
                                     }),
        engine::BindAnswerToLifetime(m_lifetime,
                                     "BackendDownloaderMediaGateway: the failure of the URL of \"" + a_key + "\"",
                                     [this, downloadId](const platform::backendsdk::BackendError& a_error) {
                                         FailDownload(downloadId, a_error.ErrorsText());
                                     }));
}

void BackendDownloaderMediaGateway::OnFileUrl(std::uint64_t a_downloadId,
                                              const platform::backendsdk::BackendAnswer& a_answer) {
    // The entry is looked up and not taken, because the call goes on with the fetch.
    const auto download = m_downloads.find(a_downloadId);
    if (download == m_downloads.end()) return;
    const std::string url = a_answer.StringField("url");
    if (url.empty()) {
        engine::Log::Error("BackendDownloaderMediaGateway: the uploaded-file URL answer holds no URL: " +
                           a_answer.JsonText());
        FailDownload(a_downloadId, UNREADABLE_ANSWER_TEXT);
        return;
    }
    // The entry owns the fetch handle: dropping the handle stops the request and skips its
    // callback, so it must stay here until the fetch has answered.
    download->second.m_fetch = m_web.Get(
        url,
        engine::BindAnswerToLifetime(
            m_lifetime, "BackendDownloaderMediaGateway: the download of \"" + download->second.m_key + "\"",
            [this, a_downloadId](const engine::WebResponse& a_response) { OnFetched(a_downloadId, a_response); }),
        m_settings.m_fetchLimits);
}

void BackendDownloaderMediaGateway::OnFetched(std::uint64_t a_downloadId, const engine::WebResponse& a_response) {
    // Handled before TakeDownload, because FailDownload takes the entry itself; had it been taken
    // already, the failure callback would not run.
    if (!a_response.Succeeded()) {
        FailDownload(a_downloadId, a_response.m_errorText);
        return;
    }
    std::optional<Download> download = TakeDownload(a_downloadId);
    if (!download) return;
    // Decoding serves as a test of the bytes and gives the error text for the log; what is cached
    // and delivered is the body as received.
    const engine::DecodedImage decoded = engine::DecodeImage(a_response.m_body.data(), a_response.m_body.size());
    if (!decoded.m_image) {
        engine::Log::Warning("BackendDownloaderMediaGateway: the download of \"" + download->m_key +
                             "\" is not a picture (" + decoded.m_error + "); it is not kept");
        if (download->m_failure) download->m_failure(std::string(NOT_A_PICTURE_TEXT));
        return;
    }
    const Resource picture(download->m_key, a_response.m_body);
    // Saved before the callback runs, so a callback that asks for the same key can already find
    // the picture in the cache.
    if (download->m_saveIntoCache == SaveIntoCache::Yes) m_cache.Save(picture);
    if (download->m_success) download->m_success(picture);
}

void BackendDownloaderMediaGateway::FailDownload(std::uint64_t a_downloadId, std::string_view a_text) {
    std::optional<Download> download = TakeDownload(a_downloadId);
    // A call that has already ended gives no entry here, so its failure callback cannot run a
    // second time.
    if (download && download->m_failure) download->m_failure(std::string(a_text));
}

std::optional<BackendDownloaderMediaGateway::Download>
BackendDownloaderMediaGateway::TakeDownload(std::uint64_t a_downloadId) {
    const auto found = m_downloads.find(a_downloadId);
    if (found == m_downloads.end()) return std::nullopt;
    Download download = std::move(found->second);
    m_downloads.erase(found);
    // From here the returned Download keeps a shared downloader alive, so it must stay in scope
    // until the callback has returned and the downloader's members are no longer used.
    download.m_sender = download.m_hold.Arrived();
    return download;
}

} // namespace backend
