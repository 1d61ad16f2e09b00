/*
 * Fetches photos by URL, turns them into sprites and caches the ones that succeed. A load asks the
 * cache first, then joins a running download of the same URL or starts one, and waits; whichever
 * load resumes first runs Finish for all of them. Two maps keyed by URL carry the shared state,
 * sprites held strongly and downloads weakly. Neither is locked, so calls belong on one thread.
 */
#include "store/merchandise/WebImageLoading.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/IAsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineWaits.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebClient.h"

namespace store {
namespace {

// One download of a URL, shared by every load that waits for it. The first load to see it done makes the
// sprite or the error, so that it is decoded once.
struct Download final : engine::IAsyncOperation {
    [[nodiscard]] bool IsDone() const override { return m_request.IsDone(); }

    engine::WebRequest m_request;
    // Set by the first Finish; with m_sprite still null it means that the download failed.
    bool m_finished{};
    std::shared_ptr<engine::Sprite> m_sprite;
};

// Photos are far smaller; a bigger answer is refused before it is read whole.
constexpr std::size_t MAX_PHOTO_BYTES = 8u * 1024u * 1024u;

// Holds only sprites that decoded, and keeps each alive even when nothing shows it.
std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>& TextureCache() {
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> s_textureCache;
    return s_textureCache;
}

// The loads waiting for a download own it; once none waits, it is abandoned and its entry reads as expired.
std::map<std::string, std::weak_ptr<Download>, std::less<>>& InFlight() {
    static std::map<std::string, std::weak_ptr<Download>, std::less<>> s_inFlight;
    return s_inFlight;
}

std::shared_ptr<Download> StartDownload(const std::string& a_url) {
    if (const auto found = InFlight().find(a_url); found != InFlight().end()) {
        // The lock fails when the loads that owned the download are gone; the stale entry is
        // dropped and a fresh download starts.
        if (std::shared_ptr<Download> running = found->second.lock()) return running;
        InFlight().erase(found);
    }
    if (!WebImageLoading::WebSlot::IsInstalled()) return nullptr;
    auto download = std::make_shared<Download>();
    download->m_request = WebImageLoading::WebSlot::Get("WebImageLoading")
                              .Get(a_url, {}, engine::WebLimits{.m_maxResponseBytes = MAX_PHOTO_BYTES});
    // The map stores a weak reference, so the returned pointer is what keeps the download alive.
    InFlight().insert_or_assign(a_url, download);
    return download;
}

std::shared_ptr<engine::Sprite> SpriteOf(const std::string& a_url, const engine::WebResponse& a_response) {
    if (!a_response.Succeeded()) {
        engine::Log::Warning("WebImageLoading: the photo " + a_url +
                             " could not be downloaded: " + a_response.m_errorText);
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (const std::string error = texture->TryLoadImage(a_response.m_body); !error.empty()) {
        engine::Log::Warning("WebImageLoading: the photo " + a_url + " is not a picture: " + error);
        return nullptr;
    }
    // The size is read after decoding, since the texture starts as 1 by 1, and before the texture
    // is moved away below.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return engine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, WebImageLoading::PIXELS_PER_UNIT);
}

void Finish(const std::string& a_url, Download& a_download) {
    if (a_download.m_finished) return;
    a_download.m_finished = true;
    // Without a response the sprite stays null, which Load reports as a failure.
    if (const engine::WebResponse* response = a_download.m_request.Response())
        a_download.m_sprite = SpriteOf(a_url, *response);
    // A failure is not cached, so a later load of the same URL tries again.
    if (a_download.m_sprite) TextureCache().insert_or_assign(a_url, a_download.m_sprite);
    // Removes the entry only while it still points to this download, so that another one under the
    // same URL keeps its place.
    if (const auto found = InFlight().find(a_url);
        found != InFlight().end() && found->second.lock().get() == &a_download)
        InFlight().erase(found);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the wait. Each path that runs to the end calls at most one of the
// two callbacks, and either may be empty.
engine::Routine Load(std::string a_url, WebImageLoading::Success a_success, WebImageLoading::Failure a_failure) {
    if (std::shared_ptr<engine::Sprite> cached = WebImageLoading::Cached(a_url)) {
        if (a_success) a_success(cached);
        co_return;
    }
    const std::shared_ptr<Download> download = StartDownload(a_url);
    if (!download) {
        engine::Log::Warning("WebImageLoading: no web client is installed; the photo " + a_url + " is not loaded");
        if (a_failure) a_failure();
        co_return;
    }
    // The local pointer shares ownership during the wait, so the download lasts as long as some
    // load waits for it.
    co_await engine::wait::For(download);
    Finish(a_url, *download);
    if (download->m_sprite) {
        if (a_success) a_success(download->m_sprite);
    } else if (a_failure) {
        a_failure();
    }
}

} // namespace

void WebImageLoading::LoadImage(engine::Component& a_owner, const std::string& a_url, Success a_success,
                                Failure a_failure) {
    (void)a_owner.StartRoutine(Load(a_url, std::move(a_success), std::move(a_failure)));
}

std::shared_ptr<engine::Sprite> WebImageLoading::Cached(const std::string& a_url) {
    const auto found = TextureCache().find(a_url);
    return found == TextureCache().end() ? nullptr : found->second;
}

std::size_t WebImageLoading::DownloadsInFlight() {
    // Abandoned downloads leave expired entries behind, so they are swept out before counting.
    std::erase_if(InFlight(), [](const auto& a_entry) { return a_entry.second.expired(); });
    return InFlight().size();
}

} // namespace store
