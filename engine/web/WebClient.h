#pragma once
// Sends web requests (GET of bytes, multipart POST of one file) on a small pool of worker threads and
// delivers each answer through the main-thread queue, so callbacks run on the main thread in the frame loop.
//
//   engine::WebClient client(queue);
//   m_upload = client.PostForm(url, {"file", "photo.png", bytes, "image/png"},
//                              [this](const engine::WebResponse& a_response) { OnPosted(a_response); });
//   m_download = client.Get(url, {}, engine::WebLimits{.m_timeLimitSeconds = 10});
//
// Create, use and destroy it on the main thread; the queue must outlive it. At most the worker count of
// transfers run at once, the rest wait in order. Only http and https URLs are accepted; a refused URL is
// answered through the queue like any other failure. The destructor stops running transfers, answers the
// waiting ones with WebError::Cancelled and joins every worker before it returns. WaitUntilIdle blocks the
// calling thread (a script runner that must not race real transfers against its fixed clock) until no
// transfer waits or runs; their answers still arrive through the queue.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/WebRequest.h"

namespace engine {

class MainThreadQueue;
class WebRequestState;
struct WebRequestDescription;

class WebClient {
public:
    static constexpr std::size_t DEFAULT_WORKER_COUNT = 4;

    // A worker count of 0 is taken as 1.
    explicit WebClient(MainThreadQueue& a_queue, std::size_t a_workerCount = DEFAULT_WORKER_COUNT);
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    ~WebClient();

    // Requests. The callback may be empty for a caller that polls the handle instead.
    [[nodiscard]] WebRequest Get(std::string a_url, WebRequest::Callback a_onDone = {}, WebLimits a_limits = {});
    [[nodiscard]] WebRequest PostForm(std::string a_url, WebFormFile a_file, WebRequest::Callback a_onDone = {},
                                      WebLimits a_limits = {});

    // Waits at most a_limit, in real time, until every submitted transfer has ended and its answer is posted;
    // false when some still wait or run then.
    [[nodiscard]] bool WaitUntilIdle(std::chrono::milliseconds a_limit);

private:
    [[nodiscard]] WebRequest Submit(WebRequestDescription a_description, WebRequest::Callback a_onDone);
    void Deliver(std::shared_ptr<WebRequestState> a_state, WebResponse a_response);
    void RunWorker();
    [[nodiscard]] bool IsStopping() const;

    MainThreadQueue& m_queue;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::shared_ptr<WebRequestState>> m_waiting;
    // Transfers taken by a worker whose answer is not posted yet.
    std::size_t m_running{0};
    bool m_stopping{false};
    // Last, so the workers start once everything they touch exists.
    std::vector<std::thread> m_workers;
};

} // namespace engine
