/*
 * Answers GET requests for photo files from a background server loop. The folder, the server and
 * its thread live in one heap object, because the request handler and the thread both keep a
 * reference to it. The constructor binds the port, starts the thread and waits for the loop to
 * run. After that the folder and port are not written again, so handlers read them without a lock.
 */
#include "platform/hostedshop/ShopPhotoServer.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include <httplib.h>

#include "platform/hostedshop/ShopCatalogue.h"

namespace platform::hostedshop {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

std::string ContentTypeOf(const std::filesystem::path& a_file) {
    const std::string extension = a_file.extension().string();
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

} // namespace

struct ShopPhotoServer::Listening {
    std::filesystem::path m_folder;
    httplib::Server m_server;
    std::thread m_thread;
    int m_port{};

    void Answer(const httplib::Request& a_request, httplib::Response& a_response) const {
        // The route's pattern demands a leading '/', so there is a character to drop:
        // "/photos/a.png" becomes "photos/a.png".
        const std::string_view path = std::string_view(a_request.path).substr(1);
        std::error_code error;
        const std::filesystem::path file = m_folder / std::filesystem::path(path);
        // The path rule is tested first, so a refused path is not looked up on disk. Taking an
        // error code makes a failed lookup a 404 instead of an exception.
        if (!ShopCatalogue::IsPhotoPath(path) || !std::filesystem::is_regular_file(file, error)) {
            a_response.status = 404;
            return;
        }
        std::ifstream stream(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        // A file that could not be opened has its fail bit set without end-of-file, and ends here.
        if (!stream.good() && !stream.eof()) {
            a_response.status = 500;
            return;
        }
        a_response.set_content(std::move(bytes), ContentTypeOf(file));
    }
};

ShopPhotoServer::ShopPhotoServer(std::filesystem::path a_folder) : m_listening(std::make_unique<Listening>()) {
    Listening& listening = *m_listening;
    listening.m_folder = std::move(a_folder);
    listening.m_server.Get(R"(/.*)", [&listening](const httplib::Request& a_request, httplib::Response& a_response) {
        listening.Answer(a_request, a_response);
    });
    // Bound before the thread starts, so a failure reaches the caller with no thread to join.
    listening.m_port = listening.m_server.bind_to_any_port(LOOPBACK);
    if (listening.m_port <= 0) throw std::runtime_error("ShopPhotoServer: no loopback port could be bound");
    listening.m_thread = std::thread([&listening] { listening.m_server.listen_after_bind(); });
    // stop() is ignored until the server loop runs, so the destructor could not end it before that.
    while (!listening.m_server.is_running())
        std::this_thread::yield();
}

ShopPhotoServer::~ShopPhotoServer() {
    // Ends the loop in listen_after_bind(); without it the join would wait for ever.
    m_listening->m_server.stop();
    m_listening->m_thread.join();
}

std::string ShopPhotoServer::BaseUrl() const {
    return std::string("http://") + LOOPBACK + ":" + std::to_string(m_listening->m_port) + "/";
}

} // namespace platform::hostedshop
