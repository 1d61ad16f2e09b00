#pragma once
// A web request in flight, as the caller holds it: done flag, result, and the completion callback.
//
//   m_download = client.Get(url, [this](const engine::WebResponse& a_response) { Show(a_response); });
//   …                                      // later, on the main thread: the callback runs in the frame loop
//   if (m_download.IsDone()) Use(*m_download.Response());   // or poll, as a routine awaiting it does
//
// Main thread only. The handle is the request's owner: destroying it (or assigning an empty one) before
// the answer arrives abandons the request, stops its transfer and skips the callback, so a member handle
// binds the callback to its owner's lifetime. The callback always runs later from the main-thread queue,
// never inside the call that started the request.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebResponse.h"

namespace engine {

class WebRequestState;

// Limits of one request; the defaults suit the game's picture transfers.
struct WebLimits {
    static constexpr double kDefaultTimeLimitSeconds = 30.0;
    static constexpr std::size_t kDefaultMaxResponseBytes = 16u * 1024u * 1024u;
    static constexpr long kDefaultMaxRedirects = 5;

    // Time for the whole request, connection included; 0 (or less) means kDefaultTimeLimitSeconds.
    double m_timeLimitSeconds{0.0};
    // A larger answer is refused with WebError::TooLarge.
    std::size_t m_maxResponseBytes{kDefaultMaxResponseBytes};
    long m_maxRedirects{kDefaultMaxRedirects};
};

// The one file field of a multipart form post.
struct WebFormFile {
    std::string m_fieldName;
    std::string m_fileName;
    std::vector<std::uint8_t> m_bytes;
    std::string m_contentType;
};

class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;

    // An empty handle: never done, owns nothing.
    WebRequest() = default;
    explicit WebRequest(std::shared_ptr<WebRequestState> a_state);
    WebRequest(WebRequest&& a_other) noexcept = default;
    // Abandons the request this handle held before.
    WebRequest& operator=(WebRequest&& a_other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // True from the moment the answer is delivered on the main thread, just before the callback runs.
    [[nodiscard]] bool IsDone() const;
    // The answer once IsDone(), else null. It stays valid as long as this handle does.
    [[nodiscard]] const WebResponse* Response() const;

private:
    void Abandon();

    std::shared_ptr<WebRequestState> m_state;
};

} // namespace engine
