/*
 * Runs a small HTTP server on its own thread, which turns one-time upload tokens into image files
 * on disk. A token is issued by the owner, spent by a matching post, and replaced by a new upload
 * id that names the stored file and its completion entry. The waiting tokens and the completions
 * are shared between the owner and the server's handlers, so both are touched only under the
 * mutex. The stored files need no list: a lookup goes to the folder itself, by id and known
 * extension.
 */
#include "localbackend/UploadReceiver.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include <httplib.h>

#include "engine/core/Log.h"
#include "engine/storage/PrivateFiles.h"
#include "localbackend/RandomIds.h"

namespace localbackend {
namespace {

constexpr std::string_view UPLOAD_PATH = "/upload/";
constexpr std::string_view FILES_PATH = "/files/";
constexpr std::string_view FORM_FIELD = "file";
// Room for the multipart framing around the file.
constexpr std::size_t MULTIPART_FRAMING_BYTES = 16 * 1024;

struct ImageKind {
    std::string_view m_contentType;
    std::string_view m_extension;
    std::string_view m_signature;
};

// One table serves both directions: a post's content type picks the extension, and a stored file's
// extension gives back the content type.
constexpr ImageKind IMAGE_KINDS[] = {{"image/png", ".png", "\x89PNG\r\n\x1a\n"},
                                     {"image/jpeg", ".jpg", "\xFF\xD8\xFF"}};

// The match is exact, so a content type with parameters or other letter case is not found. The
// pointer refers to the static table and stays valid.
const ImageKind* KindOf(std::string_view a_contentType) {
    const auto kind =
        std::find_if(std::begin(IMAGE_KINDS), std::end(IMAGE_KINDS),
                     [a_contentType](const ImageKind& a_kind) { return a_kind.m_contentType == a_contentType; });
    return kind == std::end(IMAGE_KINDS) ? nullptr : &*kind;
}

// Ids and tokens are our own: a prefix, a dash and lower-case hex digits.
bool IsOurId(std::string_view a_id) {
    // With neither dots nor slashes allowed, an id joined to the folder can only name an entry
    // directly inside it.
    return !a_id.empty() && a_id.size() <= 64 && std::all_of(a_id.begin(), a_id.end(), [](char a_c) {
        return (a_c >= '0' && a_c <= '9') || (a_c >= 'a' && a_c <= 'z') || a_c == '-';
    });
}

void Refuse(httplib::Response& a_response, int a_status, std::string_view a_reason) {
    a_response.status = a_status;
    a_response.set_content(std::string(a_reason), "text/plain");
}

} // namespace

UploadReceiver::UploadReceiver(std::filesystem::path a_folder, UploadSettings a_settings)
    : m_folder(std::move(a_folder)), m_settings(a_settings) {}

UploadReceiver::~UploadReceiver() {
    if (!m_server) return;
    // The handlers use this object's members, so the thread must have ended before any member is
    // destroyed; stop() makes the listening call return, and the join waits for it.
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::optional<std::string> UploadReceiver::IssueUploadUrl(std::string_view a_playerId) {
    if (!Start()) return std::nullopt;
    const std::string token = NewRandomId("t");
    {
        const std::lock_guard lock(m_mutex);
        m_tickets.push_back({token, std::string(a_playerId)});
        // Drops from the front, where the oldest tokens are, so URLs that are never used cannot
        // pile up.
        while (m_tickets.size() > m_settings.m_maxWaitingUrls)
            m_tickets.pop_front();
    }
    return Url(std::string(UPLOAD_PATH) + token);
}

std::optional<std::string> UploadReceiver::FileUrl(std::string_view a_uploadId) const {
    // Before the server runs there is no port to build a URL with, even if the file exists.
    if (!m_server || !StoredFile(a_uploadId)) return std::nullopt;
    return Url(std::string(FILES_PATH) + std::string(a_uploadId));
}

std::vector<CompletedUpload> UploadReceiver::TakeCompleted() {
    const std::lock_guard lock(m_mutex);
    // Emptied under the same lock as it is read, so each completion is handed out once.
    return std::exchange(m_completed, {});
}

// Starts the server on first use and does nothing on later calls. A failed bind is remembered, so
// later requests are refused without another try.
bool UploadReceiver::Start() {
    if (m_server) return true;
    if (m_failedToListen) return false;
    engine::EnsurePrivateFolder(m_folder, "UploadReceiver");
    auto server = std::make_unique<httplib::Server>();
    // This limit covers the whole request body, so it must exceed the file limit; OnPost checks
    // the file's own size.
    server->set_payload_max_length(m_settings.m_maxBytes + MULTIPART_FRAMING_BYTES);
    server->Post(
        std::string(UPLOAD_PATH) + "([^/]+)",
        [this](const httplib::Request& a_request, httplib::Response& a_response) { OnPost(a_request, a_response); });
    server->Get(
        std::string(FILES_PATH) + "([^/]+)",
        [this](const httplib::Request& a_request, httplib::Response& a_response) { OnGet(a_request, a_response); });
    // The system picks a free port. Binding comes before the thread starts, so the port is already
    // known when the first URL is built.
    m_port = server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_failedToListen = true;
        engine::Log::Error("LocalBackend: the upload receiver could not listen on 127.0.0.1; uploads are refused");
        return false;
    }
    m_server = std::move(server);
    // The thread borrows the server by raw pointer; m_server owns it and outlives the thread,
    // which the destructor joins.
    m_thread = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    // stop() is ignored until the server loop runs, so the destructor could not end it before that.
    while (!m_server->is_running())
        std::this_thread::yield();
    return true;
}

void UploadReceiver::OnPost(const httplib::Request& a_request, httplib::Response& a_response) {
    const std::string token = a_request.matches.size() > 1 ? a_request.matches[1].str() : std::string();
    if (!IsOurId(token)) return Refuse(a_response, 404, "no such upload URL");
    const auto file = a_request.files.find(std::string(FORM_FIELD));
    if (file == a_request.files.end() || a_request.files.size() != 1)
        return Refuse(a_response, 400, "one file in the form field \"file\"");
    const httplib::MultipartFormData& part = file->second;
    if (part.content.size() > m_settings.m_maxBytes) return Refuse(a_response, 413, "the file is too large");
    const ImageKind* kind = KindOf(part.content_type);
    // The declared type alone is not enough: the content must also begin with that type's
    // signature, so a JPEG posted as image/png is refused.
    if (!kind || !std::string_view(part.content).starts_with(kind->m_signature))
        return Refuse(a_response, 415, "a PNG or JPEG image whose bytes are what its type says");
    // Taken only after the request has passed its checks, so a refused post leaves the URL usable.
    // From here on the URL is spent, even if storing fails.
    const std::optional<std::string> playerId = TakeTicket(token);
    if (!playerId) return Refuse(a_response, 404, "no such upload URL, or it was used");

    const std::string uploadId = NewRandomId("u");
    const std::filesystem::path stored = m_folder / (uploadId + std::string(kind->m_extension));
    // Written under a name StoredFile never looks for, then renamed, so a half-written file is not
    // served.
    const std::filesystem::path partial = m_folder / (uploadId + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(part.content.data(), static_cast<std::streamsize>(part.content.size()));
        // Closing flushes the buffered bytes, so the stream check below also sees a write that
        // fails only at the end.
        out.close();
        std::error_code renamed;
        if (out) std::filesystem::rename(partial, stored, renamed);
        if (!out || renamed) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            engine::Log::Error("LocalBackend: an upload could not be stored in the data folder");
            return Refuse(a_response, 500, "the file could not be stored");
        }
    }
    {
        // Queued after the rename, so the file is already in place when the owner learns its id.
        const std::lock_guard lock(m_mutex);
        m_completed.push_back({uploadId, *playerId, part.filename});
    }
    a_response.set_content("stored", "text/plain");
}

void UploadReceiver::OnGet(const httplib::Request& a_request, httplib::Response& a_response) const {
    const std::string uploadId = a_request.matches.size() > 1 ? a_request.matches[1].str() : std::string();
    const std::optional<std::filesystem::path> stored = StoredFile(uploadId);
    if (!stored) return Refuse(a_response, 404, "no such file");
    std::ifstream in(*stored, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string extension = stored->extension().string();
    const auto kind = std::find_if(std::begin(IMAGE_KINDS), std::end(IMAGE_KINDS),
                                   [&extension](const ImageKind& a_kind) { return a_kind.m_extension == extension; });
    a_response.set_content(
        bytes, std::string(kind == std::end(IMAGE_KINDS) ? "application/octet-stream" : kind->m_contentType));
}

std::optional<std::filesystem::path> UploadReceiver::StoredFile(std::string_view a_uploadId) const {
    if (!IsOurId(a_uploadId)) return std::nullopt;
    for (const ImageKind& kind : IMAGE_KINDS) {
        const std::filesystem::path file = m_folder / (std::string(a_uploadId) + std::string(kind.m_extension));
        std::error_code ignored;
        // The error code overload does not throw; a file that cannot be examined counts as absent.
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

// Finding and erasing happen under one lock, so of two simultaneous posts to the same URL only one
// gets the player id.
std::optional<std::string> UploadReceiver::TakeTicket(std::string_view a_token) {
    const std::lock_guard lock(m_mutex);
    const auto ticket = std::find_if(m_tickets.begin(), m_tickets.end(),
                                     [a_token](const Ticket& a_ticket) { return a_ticket.m_token == a_token; });
    if (ticket == m_tickets.end()) return std::nullopt;
    std::string playerId = std::move(ticket->m_playerId);
    m_tickets.erase(ticket);
    return playerId;
}

std::string UploadReceiver::Url(std::string_view a_path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(a_path);
}

} // namespace localbackend
