/*
 * Gives the media tests a real HTTP endpoint whose files and post status can be changed while it
 * runs, and whose received posts and fetch count can be read back. The constructor registers the
 * handlers, binds a port and returns only once the listening thread is running, so Url can be used
 * straight away. Tests and handlers meet only in the members guarded by m_mutex.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

namespace backend {

// A loopback HTTP server playing the backend's file storage: it takes posted files at /upload/… and serves
// files at /files/…. Handlers run on the server's threads, so everything they share is locked.
class MediaTestServer {
public:
    struct ReceivedPost {
        std::string m_path;
        std::string m_fieldName;
        std::string m_fileName;
        std::string m_contentType;
        std::string m_bytes;
    };

    MediaTestServer() {
        m_server.Post(R"(/upload/.*)", [this](const httplib::Request& a_request, httplib::Response& a_response) {
            const std::lock_guard lock(m_mutex);
            // One entry for each file part of the form. It is recorded whatever status is
            // answered, so a post refused with 500 still shows up in Posts().
            for (const auto& [name, file] : a_request.files)
                m_posts.push_back({a_request.path, name, file.filename, file.content_type, file.content});
            a_response.status = m_postStatus;
            a_response.set_content("stored", "text/plain");
        });
        m_server.Get(R"(/files/.*)", [this](const httplib::Request& a_request, httplib::Response& a_response) {
            const std::lock_guard lock(m_mutex);
            // Counted before the lookup, so a fetch that ends in 404 counts as well.
            ++m_fetches;
            const auto file = m_files.find(a_request.path);
            if (file == m_files.end()) {
                a_response.status = 404;
                return;
            }
            a_response.set_content(file->second, "application/octet-stream");
        });
        // Bound before the thread starts, so m_port is final by the time anyone reads it. The
        // system picks a free port, which lets several servers run side by side.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() is ignored until the server loop runs, so the destructor could not end it before that.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~MediaTestServer() {
        // Ends the listening loop so that join can return. Destroying a thread that was not joined
        // would end the program.
        m_server.stop();
        m_thread.join();
    }
    // The handlers and the thread hold this, so the server has to stay one object at one address.
    MediaTestServer(const MediaTestServer&) = delete;
    MediaTestServer& operator=(const MediaTestServer&) = delete;

    [[nodiscard]] bool IsListening() const { return m_port > 0; }
    [[nodiscard]] std::string Url(std::string_view a_path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(a_path);
    }

    // Scripting
    void ServeFile(const std::string& a_path, std::string a_bytes) {
        const std::lock_guard lock(m_mutex);
        m_files[a_path] = std::move(a_bytes);
    }
    void AnswerPostsWith(int a_status) {
        const std::lock_guard lock(m_mutex);
        m_postStatus = a_status;
    }

    // Recorded
    [[nodiscard]] std::vector<ReceivedPost> Posts() const {
        const std::lock_guard lock(m_mutex);
        // Returns a copy made under the lock, so a test can sort or index it while more posts
        // arrive.
        return m_posts;
    }
    [[nodiscard]] int Fetches() const {
        const std::lock_guard lock(m_mutex);
        return m_fetches;
    }

private:
    // Mutable because the const readers lock it too.
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::vector<ReceivedPost> m_posts;
    int m_postStatus{200};
    int m_fetches{0};
    httplib::Server m_server;
    std::thread m_thread;
    int m_port{0};
};

} // namespace backend
