#pragma once
// The embedded backend's file storage: a loopback HTTP receiver that takes the files the client posts to
// the upload URLs it was given, keeps them in the data folder and serves them back to the downloader.
//
//   UploadReceiver uploads(dataFolder / "uploads", settings.m_uploads);
//   const std::optional<std::string> url = uploads.IssueUploadUrl(playerId);  // http://127.0.0.1:PORT/upload/…
//   for (const CompletedUpload& done : uploads.TakeCompleted()) Push(done);   // main thread, each frame
//   const std::optional<std::string> file = uploads.FileUrl(uploadId);        // http://127.0.0.1:PORT/files/…
//
// It listens on 127.0.0.1 only, from the first URL asked for. An upload URL takes one post of one PNG or
// JPEG image in the multipart field "file", of at most the settings' size, whose bytes must be what its
// content type says; anything else is refused with an HTTP error and keeps nothing. Upload ids are ours,
// random, and name the stored files, so no posted name ever reaches a path. The receiver's thread only
// writes the files and queues the completions; the owner takes them on the main thread. Destroying it
// stops the server and waits for its thread.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "localbackend/EmbeddedBackendSettings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localbackend {

// A file stored from a post to an upload URL.
struct CompletedUpload {
    std::string m_uploadId;
    std::string m_playerId;
    // The posted file name, which the client tells its uploads apart by.
    std::string m_fileName;
};

class UploadReceiver {
public:
    UploadReceiver(std::filesystem::path a_folder, UploadSettings a_settings);
    ~UploadReceiver();
    UploadReceiver(const UploadReceiver&) = delete;
    UploadReceiver& operator=(const UploadReceiver&) = delete;

    // A URL for one post by the player; nothing when the receiver cannot listen. The oldest unused URLs
    // stop working once more than the settings' count wait.
    [[nodiscard]] std::optional<std::string> IssueUploadUrl(std::string_view a_playerId);
    // The URL the stored upload is fetched from; nothing for an id that names no stored upload.
    [[nodiscard]] std::optional<std::string> FileUrl(std::string_view a_uploadId) const;
    // The uploads stored since the last call, oldest first.
    [[nodiscard]] std::vector<CompletedUpload> TakeCompleted();

private:
    struct Ticket {
        std::string m_token;
        std::string m_playerId;
    };

    [[nodiscard]] bool Start();
    void OnPost(const httplib::Request& a_request, httplib::Response& a_response);
    void OnGet(const httplib::Request& a_request, httplib::Response& a_response) const;
    // The stored file of an upload id, when the id is one of ours and its file exists.
    [[nodiscard]] std::optional<std::filesystem::path> StoredFile(std::string_view a_uploadId) const;
    [[nodiscard]] std::optional<std::string> TakeTicket(std::string_view a_token);
    [[nodiscard]] std::string Url(std::string_view a_path) const;

    const std::filesystem::path m_folder;
    const UploadSettings m_settings;
    mutable std::mutex m_mutex;
    std::deque<Ticket> m_tickets;
    std::vector<CompletedUpload> m_completed;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port{};
    bool m_failedToListen{};
};

} // namespace localbackend
