/*
 * Queues web requests for a fixed set of worker threads and posts their answers to the main-thread
 * queue. Submit checks the URL, then either posts the refusal or appends the shared state to
 * m_waiting and wakes a worker, which runs the transfer and posts its response. m_mutex guards
 * m_waiting, m_running and m_stopping.
 */
#include "engine/web/WebClient.h"

#include <algorithm>
#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/web/CurlTransfer.h"
#include "engine/web/WebRequestState.h"

namespace engine {

WebClient::WebClient(MainThreadQueue& a_queue, std::size_t a_workerCount) : m_queue(a_queue) {
    CurlTransfer::InitialiseLibrary();
    const std::size_t count = std::max<std::size_t>(1, a_workerCount);
    m_workers.reserve(count);
    for (std::size_t worker = 0; worker < count; ++worker)
        m_workers.emplace_back([this] { RunWorker(); });
}

WebClient::~WebClient() {
    std::deque<std::shared_ptr<WebRequestState>> unstarted;
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock so that a worker about to wait cannot miss the wake-up below.
        m_stopping = true;
        unstarted.swap(m_waiting);
    }
    m_wake.notify_all();
    // Running transfers see m_stopping through their stop predicate and end early; joining must
    // finish before the members the workers use are destroyed.
    for (std::thread& worker : m_workers)
        worker.join();
    for (std::shared_ptr<WebRequestState>& state : unstarted) {
        WebResponse cancelled;
        cancelled.m_error = WebError::Cancelled;
        cancelled.m_errorText = "request cancelled: the web client shut down";
        Deliver(std::move(state), std::move(cancelled));
    }
}

WebRequest WebClient::Get(std::string a_url, WebRequest::Callback a_onDone, WebLimits a_limits) {
    return Submit({WebMethod::Get, std::move(a_url), a_limits, std::nullopt}, std::move(a_onDone));
}

WebRequest WebClient::PostForm(std::string a_url, WebFormFile a_file, WebRequest::Callback a_onDone,
                               WebLimits a_limits) {
    return Submit({WebMethod::PostForm, std::move(a_url), a_limits, std::move(a_file)}, std::move(a_onDone));
}

WebRequest WebClient::Submit(WebRequestDescription a_description, WebRequest::Callback a_onDone) {
    // Must precede the next line, which moves the description away.
    std::optional<WebResponse> refused = CurlTransfer::CheckUrl(a_description.m_url);
    auto state = std::make_shared<WebRequestState>(std::move(a_description), std::move(a_onDone));
    if (refused) {
        // Passes a copy, as the returned handle shares the same state. The callback does not run
        // inside this call.
        Deliver(state, std::move(*refused));
    } else {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(state);
        }
        m_wake.notify_one();
    }
    return WebRequest(std::move(state));
}

void WebClient::Deliver(std::shared_ptr<WebRequestState> a_state, WebResponse a_response) {
    // The lambda is mutable so that the response can be moved out of it.
    m_queue.Post([state = std::move(a_state), response = std::move(a_response)]() mutable {
        state->Complete(std::move(response));
    });
}

void WebClient::RunWorker() {
    for (;;) {
        std::shared_ptr<WebRequestState> state;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            // Stopping wins over waiting requests, which the destructor has already taken to
            // cancel.
            if (m_stopping) return;
            state = std::move(m_waiting.front());
            m_waiting.pop_front();
            // Counted under the same lock as the removal, so WaitUntilIdle cannot see the request
            // as neither waiting nor running.
            ++m_running;
        }
        // An owner that let go while the request waited gets no transfer at all.
        if (!state->IsAbandoned()) {
            // The transfer refers to the state's description and the predicate to the local
            // pointer, so state may be moved only after Run returns.
            CurlTransfer transfer(state->Description(),
                                  [this, &state] { return IsStopping() || state->IsAbandoned(); });
            WebResponse response = transfer.Run();
            if (!state->IsAbandoned()) Deliver(std::move(state), std::move(response));
        }
        {
            const std::lock_guard lock(m_mutex);
            // Lowered after Deliver, so idle implies that the answer is already posted.
            --m_running;
        }
        m_idle.notify_all();
    }
}

bool WebClient::WaitUntilIdle(std::chrono::milliseconds a_limit) {
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, a_limit, [this] { return m_waiting.empty() && m_running == 0; });
}

bool WebClient::IsStopping() const {
    // The mutex is not recursive, so callers must not hold it; the worker runs its transfer
    // unlocked.
    const std::lock_guard lock(m_mutex);
    return m_stopping;
}

} // namespace engine
