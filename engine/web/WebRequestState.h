#pragma once
// Internal to engine/web: what a request's handle, the worker running it and the delivery task share.
//
//   auto state = std::make_shared<WebRequestState>(std::move(description), std::move(callback));
//   worker:  CurlTransfer(state->Description(), [&] { return state->IsAbandoned(); }).Run();
//   main:    state->Complete(std::move(response));      // runs the callback unless abandoned
//
// The description is immutable and the abandoned flag atomic, so the worker reads only those.
// Everything else (callback, response, done flag) is touched on the main thread alone.

#include <atomic>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"

namespace engine {

enum class WebMethod { Get, PostForm };

struct WebRequestDescription {
    WebMethod m_method{WebMethod::Get};
    std::string m_url;
    WebLimits m_limits;
    // Set exactly for WebMethod::PostForm.
    std::optional<WebFormFile> m_formFile;
};

class WebRequestState {
public:
    WebRequestState(WebRequestDescription a_description, WebRequest::Callback a_onDone);
    WebRequestState(const WebRequestState&) = delete;
    WebRequestState& operator=(const WebRequestState&) = delete;

    // Any thread.
    [[nodiscard]] const WebRequestDescription& Description() const { return m_description; }
    [[nodiscard]] bool IsAbandoned() const { return m_abandoned.load(std::memory_order_acquire); }

    // Main thread. Drops the callback here, so that what it captured dies on the main thread.
    void Abandon();
    // Main thread: stores the answer, marks it done and runs the callback, unless the request was abandoned.
    void Complete(WebResponse a_response);
    [[nodiscard]] bool IsDone() const { return m_done; }
    [[nodiscard]] const WebResponse& Response() const { return m_response; }

private:
    const WebRequestDescription m_description;
    std::atomic<bool> m_abandoned{false};
    WebRequest::Callback m_onDone;
    WebResponse m_response;
    bool m_done{false};
};

} // namespace engine
