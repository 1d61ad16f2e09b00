#pragma once
// Internal to engine/web: one request run to its end over libcurl, on the calling (worker) thread.
//
//   if (auto refused = CurlTransfer::CheckUrl(url)) return *refused;     // before queueing
//   CurlTransfer transfer(description, [&] { return stopping || state.IsAbandoned(); });
//   WebResponse response = transfer.Run();
//
// One instance per request, used by one thread. TLS peer and host verification stay on; only http and
// https are spoken, also across redirects. The stop predicate is polled while the transfer runs.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/web/WebResponse.h"

namespace engine {

struct WebRequestDescription;

class CurlTransfer {
public:
    using StopPredicate = std::function<bool()>;

    // Sets up libcurl once per process; call before any worker thread starts a transfer.
    static void InitialiseLibrary();
    // A response with WebError::InvalidUrl when the URL is malformed or not http/https, else nothing.
    [[nodiscard]] static std::optional<WebResponse> CheckUrl(std::string_view a_url);

    CurlTransfer(const WebRequestDescription& a_description, StopPredicate a_shouldStop);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    [[nodiscard]] WebResponse Run();

private:
    // libcurl's C callbacks, defined beside the transfer, forward to the members below.
    friend struct CurlCallbacks;

    // Each returns false to make libcurl abort the transfer.
    [[nodiscard]] bool AcceptBody(std::string_view a_bytes);
    [[nodiscard]] bool AcceptHeaderLine(std::string_view a_line);
    [[nodiscard]] bool ShouldStop() const { return m_shouldStop(); }

    [[nodiscard]] WebResponse Finish(int a_curlCode, long a_status, const char* a_errorBuffer);

    const WebRequestDescription& m_description;
    StopPredicate m_shouldStop;
    WebResponse m_response;
    std::size_t m_headerBytes{0};
    bool m_tooLarge{false};
};

} // namespace engine
