/*
 * Runs the web client against a real HTTP server on the loopback interface. Requests go out on the
 * client's worker threads, their answers are posted to a main-thread queue, and nothing reaches a
 * handle or callback until the test pumps that queue. A gate inside one of the server's handlers
 * holds requests open, which lets tests abandon, cancel or count transfers at a known moment
 * without sleeping. State touched by server handlers is guarded by mutexes, as those handlers run
 * on the server's own threads.
 */
#include "engine/web/WebClient.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/MainThreadQueue.h"
#include "tests/support/PumpUntil.h"

namespace engine {
namespace {

// A server handler that holds its requests until the test opens it, counting those inside.
class Gate {
public:
    // Announces the arrival first, so that a test waiting for it wakes, then blocks until the gate
    // opens. Waiting releases the mutex, which lets further requests come in and be counted at the
    // same time. Once the gate is open, later requests pass straight through.
    void Pass() {
        std::unique_lock lock(m_mutex);
        ++m_entered;
        ++m_inside;
        m_mostInside = std::max(m_mostInside, m_inside);
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        --m_inside;
    }
    // Counts arrivals since the start, including requests that have already left. Returns false if
    // the cap runs out first.
    [[nodiscard]] bool WaitUntilEntered(int a_count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, tests::TRANSFER_CAP, [&] { return m_entered >= a_count; });
    }
    // There is no way to close the gate again, so opening it twice does no harm.
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    [[nodiscard]] int MostInside() const {
        const std::lock_guard lock(m_mutex);
        return m_mostInside;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open{false};
    int m_entered{0};
    int m_inside{0};
    // The highest number of requests held at one moment; unlike m_inside it does not go down.
    int m_mostInside{0};
};

std::vector<std::uint8_t> Bytes(std::string_view a_text) {
    return {a_text.begin(), a_text.end()};
}

// A port that was bound and closed again, so nothing listens there.
int ClosedPort() {
    // The port in the address is left at zero, so the system picks a free one at bind, and
    // getsockname reads back which one it was.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

// The explicit length is needed because the data begins with a zero byte; built from the pointer
// alone, the string would be empty. The line breaks and the dashes resemble a multipart delimiter,
// so an upload that confused content with framing would damage it.
const std::string BINARY_BODY{"\x00\x01\xff\r\n--boundary\r\n\x7f", 19};
const std::string BIG_BODY(4096, 'x');

class WebClientTest : public testing::Test {
protected:
    void SetUp() override {
        m_server.Get("/bytes", [](const httplib::Request&, httplib::Response& a_res) {
            a_res.set_header("X-Pimbo", "yes");
            a_res.set_content(BINARY_BODY, "application/octet-stream");
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& a_res) {
            a_res.status = 404;
            a_res.set_content("no such thing", "text/plain");
        });
        m_server.Get("/big", [](const httplib::Request&, httplib::Response& a_res) {
            a_res.set_content(BIG_BODY, "text/plain");
        });
        m_server.Get("/big-streamed", [](const httplib::Request&, httplib::Response& a_res) {
            // A chunked answer declares no length, so the client can notice an oversize body only
            // while it arrives. Four pieces of 1024 bytes make up the same 4096 as the plain
            // answer.
            a_res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& a_sink) {
                for (int chunk = 0; chunk < 4; ++chunk)
                    a_sink.write(BIG_BODY.data(), 1024);
                a_sink.done();
                return true;
            });
        });
        // One redirect leads to a real answer, the next leads back to itself, and the last leaves
        // HTTP for another scheme.
        m_server.Get("/hop", [](const httplib::Request&, httplib::Response& a_res) { a_res.set_redirect("/big"); });
        m_server.Get("/loop", [](const httplib::Request&, httplib::Response& a_res) { a_res.set_redirect("/loop"); });
        m_server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& a_res) {
            a_res.set_redirect("ftp://127.0.0.1/file");
        });
        m_server.Get("/block", [this](const httplib::Request&, httplib::Response& a_res) {
            m_gate.Pass();
            a_res.set_content("released", "text/plain");
        });
        // The hit count tells a request that was dropped before sending from one whose answer was
        // merely ignored.
        m_server.Get("/counted", [this](const httplib::Request&, httplib::Response& a_res) {
            const std::lock_guard lock(m_countMutex);
            ++m_countedHits;
            a_res.set_content("counted", "text/plain");
        });
        m_server.Post("/upload", [this](const httplib::Request& a_req, httplib::Response& a_res) {
            const std::lock_guard lock(m_countMutex);
            if (a_req.has_file("file")) m_received = a_req.get_file_value("file");
            a_res.set_content("stored", "text/plain");
        });
        // Binding happens before the server thread starts, so the port is known here and Url() can
        // use it.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_serverThread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() is ignored until the server loop runs, so teardown waits for it here.
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    void TearDown() override {
        // The gate opens first because a handler still waiting in it would keep the server thread
        // from finishing, and the join would hang.
        m_gate.Open();
        m_server.stop();
        m_serverThread.join();
    }

    [[nodiscard]] std::string Url(std::string_view a_path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(a_path);
    }

    // Runs the frame loop's first step until the condition holds.
    template <typename Condition> [[nodiscard]] bool RunUntil(Condition a_condition) {
        // Pumping happens on the calling thread, so the callbacks run there too. The result is
        // false if the condition is not met in time.
        return tests::PumpUntil([this] { m_queue.RunPending(); }, a_condition);
    }
    [[nodiscard]] bool RunUntilDone(const WebRequest& a_request) {
        return RunUntil([&] { return a_request.IsDone(); });
    }

    [[nodiscard]] int CountedHits() {
        const std::lock_guard lock(m_countMutex);
        return m_countedHits;
    }

    // The queue is declared before the client and so is destroyed after it, which leaves it alive
    // for anything the client posts while shutting down.
    MainThreadQueue m_queue;
    httplib::Server m_server;
    std::thread m_serverThread;
    int m_port{0};
    Gate m_gate;
    std::mutex m_countMutex;
    int m_countedHits{0};
    std::optional<httplib::MultipartFormData> m_received;
    // Two workers; tests that depend on strict order make their own client with one.
    WebClient m_client{m_queue, 2};
};

TEST_F(WebClientTest, GetDeliversBytesAndHeadersThroughTheMainThreadQueue) {
    int calls = 0;
    std::thread::id callbackThread;
    const WebRequest request = m_client.Get(Url("/bytes"), [&](const WebResponse&) {
        ++calls;
        callbackThread = std::this_thread::get_id();
    });
    // This holds even if the transfer has already finished, because the answer is delivered only
    // when the queue is pumped.
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.Response(), nullptr);

    ASSERT_TRUE(RunUntilDone(request));

    EXPECT_EQ(calls, 1);
    // The callback ran on the thread that pumps the queue, not on a worker.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    const WebResponse& response = *request.Response();
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.m_status, 200);
    EXPECT_EQ(response.BodyText(), BINARY_BODY);
    EXPECT_EQ(response.m_errorText, "");
    // Header names match whatever their case, and an absent header gives no value instead of an
    // empty one.
    EXPECT_EQ(response.Header("x-pimbo"), "yes");
    EXPECT_EQ(response.Header("CONTENT-TYPE"), "application/octet-stream");
    EXPECT_EQ(response.Header("X-Absent"), std::nullopt);
}

TEST_F(WebClientTest, PostFormSendsTheFileFieldIntact) {
    const WebRequest request =
        m_client.PostForm(Url("/upload"), {"file", "photo.png", Bytes(BINARY_BODY), "image/png"});
    ASSERT_TRUE(RunUntilDone(request));

    EXPECT_TRUE(request.Response()->Succeeded());
    EXPECT_EQ(request.Response()->BodyText(), "stored");
    // The upload was stored by a server thread, so it is read under the same mutex.
    const std::lock_guard lock(m_countMutex);
    ASSERT_TRUE(m_received.has_value());
    EXPECT_EQ(m_received->name, "file");
    EXPECT_EQ(m_received->filename, "photo.png");
    EXPECT_EQ(m_received->content_type, "image/png");
    EXPECT_EQ(m_received->content, BINARY_BODY);
}

// Selects how a row's URL is built: a path on the test server, a port where nothing listens, or
// the text exactly as given.
enum class Target { Server, ClosedPort, AsWritten };

// The defaults describe a request to the server that fails with no error, so a row names only what
// differs.
struct OutcomeCase {
    std::string_view m_name{};
    Target m_target{Target::Server};
    std::string_view m_url{}; // a path on the server, or the whole URL as written
    WebLimits m_limits{};
    WebError m_error{WebError::None};
    long m_status{0};
    std::size_t m_bodyBytes{0};
    std::string_view m_textPart{};
};

// Adds the table's parameter to the fixture, so each row gets its own server, gate and client.
class WebClientOutcomeTest : public WebClientTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(WebClientOutcomeTest, ReportsErrorStatusAndBody) {
    const OutcomeCase& row = GetParam();
    const std::string url = row.m_target == Target::Server       ? Url(row.m_url)
                            : row.m_target == Target::ClosedPort ? "http://127.0.0.1:" + std::to_string(ClosedPort())
                                                                 : std::string(row.m_url);
    // The empty callback is allowed; the result is read from the handle.
    const WebRequest request = m_client.Get(url, {}, row.m_limits);
    ASSERT_TRUE(RunUntilDone(request));

    const WebResponse& response = *request.Response();
    EXPECT_EQ(response.m_error, row.m_error) << response.m_errorText;
    EXPECT_EQ(response.m_status, row.m_status);
    EXPECT_EQ(response.m_body.size(), row.m_bodyBytes);
    // An error text is present exactly when there is an error.
    EXPECT_EQ(response.m_errorText.empty(), row.m_error == WebError::None) << response.m_errorText;
    // An empty expected part is found in any string, so rows without one pass this check.
    EXPECT_NE(response.m_errorText.find(row.m_textPart), std::string::npos) << response.m_errorText;
}

// Limits only the size and leaves the other limits at their defaults.
WebLimits MaxBytes(std::size_t a_bytes) {
    return {.m_maxResponseBytes = a_bytes};
}

// A status of 0 means that no HTTP answer arrived, as with a timeout or a refused URL. An oversize
// body keeps its status of 200 but delivers no bytes, not even the part within the limit, while a
// body of exactly 4096 bytes under a 4096 limit is accepted. A 404 is an error, yet its 13-byte
// body is kept. Failed redirects report the 302 that was last received.
INSTANTIATE_TEST_SUITE_P(
    Table, WebClientOutcomeTest,
    testing::Values(OutcomeCase{.m_name = "NotFoundKeepsStatusAndBody",
                                .m_url = "/missing",
                                .m_error = WebError::HttpStatus,
                                .m_status = 404,
                                .m_bodyBytes = 13,
                                .m_textPart = "HTTP 404"},
                    OutcomeCase{.m_name = "TimeLimitRunsOut",
                                .m_url = "/block",
                                .m_limits = {.m_timeLimitSeconds = 0.2},
                                .m_error = WebError::TimedOut,
                                .m_textPart = "timed out"},
                    OutcomeCase{.m_name = "RefusedConnection",
                                .m_target = Target::ClosedPort,
                                .m_error = WebError::Transport,
                                .m_textPart = "connect"},
                    OutcomeCase{.m_name = "FtpSchemeRefused",
                                .m_target = Target::AsWritten,
                                .m_url = "ftp://127.0.0.1/file",
                                .m_error = WebError::InvalidUrl,
                                .m_textPart = "only http and https"},
                    OutcomeCase{.m_name = "FileSchemeRefused",
                                .m_target = Target::AsWritten,
                                .m_url = "file:///tmp/picture.png",
                                .m_error = WebError::InvalidUrl,
                                .m_textPart = "only http and https"},
                    OutcomeCase{.m_name = "MalformedUrlRefused",
                                .m_target = Target::AsWritten,
                                .m_url = "http://",
                                .m_error = WebError::InvalidUrl,
                                .m_textPart = "refused URL"},
                    OutcomeCase{.m_name = "DeclaredOversizeBodyRefused",
                                .m_url = "/big",
                                .m_limits = MaxBytes(1024),
                                .m_error = WebError::TooLarge,
                                .m_status = 200,
                                .m_textPart = "larger than 1024 bytes"},
                    OutcomeCase{.m_name = "StreamedOversizeBodyRefused",
                                .m_url = "/big-streamed",
                                .m_limits = MaxBytes(1024),
                                .m_error = WebError::TooLarge,
                                .m_status = 200,
                                .m_textPart = "larger than 1024 bytes"},
                    OutcomeCase{.m_name = "BodyAtTheLimitAccepted",
                                .m_url = "/big-streamed",
                                .m_limits = MaxBytes(4096),
                                .m_status = 200,
                                .m_bodyBytes = 4096},
                    OutcomeCase{.m_name = "RedirectFollowed", .m_url = "/hop", .m_status = 200, .m_bodyBytes = 4096},
                    OutcomeCase{.m_name = "RedirectLoopCut",
                                .m_url = "/loop",
                                .m_error = WebError::Transport,
                                .m_status = 302,
                                .m_textPart = "redirects"},
                    OutcomeCase{.m_name = "RedirectToOtherSchemeRefused",
                                .m_url = "/to-ftp",
                                .m_error = WebError::Transport,
                                .m_status = 302,
                                .m_textPart = "ftp"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(WebClientTest, AbandonedRunningRequestNeverCallsBack) {
    WebClient client(m_queue, 1);
    bool calledBack = false;
    WebRequest blocked = client.Get(Url("/block"), [&](const WebResponse&) { calledBack = true; });
    // Waiting for the handler makes sure the transfer is really running when its handle is
    // dropped.
    ASSERT_TRUE(m_gate.WaitUntilEntered(1));

    // The gate stays closed during this test, so the single worker can move on only if the
    // abandoned transfer ends without the server's answer.
    blocked = {};
    // One worker runs requests in order, so this one finishing means the abandoned one has finished too.
    const WebRequest after = client.Get(Url("/bytes"));
    ASSERT_TRUE(RunUntilDone(after));
    // One more pass delivers anything still posted, so a late callback would show up in the check
    // below.
    m_queue.RunPending();

    EXPECT_FALSE(calledBack);
}

TEST_F(WebClientTest, AbandonedWaitingRequestIsNeverSent) {
    WebClient client(m_queue, 1);
    const WebRequest blocked = client.Get(Url("/block"));
    // The only worker is now held, which keeps the next two requests waiting in the client.
    ASSERT_TRUE(m_gate.WaitUntilEntered(1));
    bool calledBack = false;
    WebRequest waiting = client.Get(Url("/counted"), [&](const WebResponse&) { calledBack = true; });
    const WebRequest last = client.Get(Url("/bytes"));

    // Dropped before the gate opens, while the request cannot have been started yet.
    waiting = {};
    m_gate.Open();
    // Requests run in order, so once the last is done the worker has already gone past the
    // abandoned one.
    ASSERT_TRUE(RunUntilDone(last));

    EXPECT_TRUE(blocked.IsDone());
    EXPECT_FALSE(calledBack);
    // The server never saw the request, so it was dropped before sending and not just silenced.
    EXPECT_EQ(CountedHits(), 0);
}

TEST_F(WebClientTest, CallbackMayDestroyItsOwnHandle) {
    WebRequest request;
    long status = 0;
    // The callback can run only while the queue is pumped, so this assignment has finished before
    // the handle is emptied from inside.
    request = m_client.Get(Url("/bytes"), [&](const WebResponse& a_response) {
        request = {};
        status = a_response.m_status; // still readable: delivery keeps the answer alive while the callback runs
    });
    // The handle is empty after the callback and can't signal completion, so the status serves as
    // the signal.
    ASSERT_TRUE(RunUntil([&] { return status != 0; }));

    EXPECT_EQ(status, 200);
    // An empty handle reports that it is not done.
    EXPECT_FALSE(request.IsDone());
}

TEST_F(WebClientTest, ShutdownCancelsRunningAndWaitingRequests) {
    // Both handles are declared outside the block because they must outlive the client and still
    // receive its final answers.
    WebRequest running;
    WebRequest waiting;
    {
        // Leaving this block destroys the client with one request held at the gate and one
        // waiting. The gate is still closed, so the destructor has to break off the running
        // transfer instead of waiting for the server.
        WebClient client(m_queue, 1);
        running = client.Get(Url("/block"));
        ASSERT_TRUE(m_gate.WaitUntilEntered(1));
        waiting = client.Get(Url("/counted"));
    }
    // Even cancellations arrive through the queue, so the handles are done only after this pass.
    m_queue.RunPending();

    ASSERT_TRUE(running.IsDone());
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(running.Response()->m_error, WebError::Cancelled);
    EXPECT_EQ(waiting.Response()->m_error, WebError::Cancelled);
    EXPECT_EQ(waiting.Response()->m_errorText, "request cancelled: the web client shut down");
    EXPECT_EQ(CountedHits(), 0);
}

TEST_F(WebClientTest, WaitUntilIdleHoldsWhileTransfersRunOrWaitAndReturnsOnceTheirAnswersArePosted) {
    WebClient client(m_queue, 1);
    // A wait of zero only asks for the current state.
    EXPECT_TRUE(client.WaitUntilIdle(std::chrono::milliseconds{0})) << "nothing submitted";
    const WebRequest running = client.Get(Url("/block"));
    ASSERT_TRUE(m_gate.WaitUntilEntered(1));
    const WebRequest waiting = client.Get(Url("/counted"));

    // One transfer is held at the gate and another waits behind it, so the client is not idle.
    EXPECT_FALSE(client.WaitUntilIdle(std::chrono::milliseconds{0}));
    m_gate.Open();
    // Nobody pumps the queue during this wait, which shows that idleness depends on the answers
    // being posted, not on their delivery.
    ASSERT_TRUE(client.WaitUntilIdle(std::chrono::duration_cast<std::chrono::milliseconds>(tests::TRANSFER_CAP)));

    // Both answers are in the queue already: one pass of the frame's first step delivers them.
    m_queue.RunPending();
    EXPECT_TRUE(running.IsDone());
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(CountedHits(), 1);
}

TEST_F(WebClientTest, ConcurrencyIsBoundedByTheWorkerCount) {
    std::vector<WebRequest> requests;
    // Three requests for two workers, so one has to wait.
    for (int i = 0; i < 3; ++i)
        requests.push_back(m_client.Get(Url("/block")));
    // Both workers are inside the gate at once, which proves that requests do run in parallel.
    ASSERT_TRUE(m_gate.WaitUntilEntered(2));

    m_gate.Open();
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(requests, &WebRequest::IsDone); }));

    // A handler leaves the gate before its answer is sent, so the third request can enter only
    // after another has left. A count of 3 would mean that the client ran more transfers than it
    // has workers.
    EXPECT_EQ(m_gate.MostInside(), 2);
    for (const WebRequest& request : requests)
        EXPECT_EQ(request.Response()->BodyText(), "released");
}

} // namespace
} // namespace engine
