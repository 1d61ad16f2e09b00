#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/media/IUploaderMediaGateway.h"
#include "engine/core/Lifetime.h"
#include "engine/web/WebRequest.h"
#include "frame/subscription/Subscribable.h"

namespace engine {
class WebClient;
}
namespace engine::tween {
class TweenEngine;
}
namespace platform::backendsdk {
class BackendAnswer;
class UploadCompleteMessage;
} // namespace platform::backendsdk

namespace backend {

class BackendContext;

// Limits of one upload batch.
struct UploadSettings {
    // From the call to the last upload-complete message, on unscaled game time: the URL requests (10 s),
    // the posts (30 s) and the backend's messages, with room to spare.
    static constexpr double kDefaultTimeLimitSeconds = 60.0;

    double m_timeLimitSeconds{kDefaultTimeLimitSeconds};
    // The answer to a post is not read, so it may be small.
    engine::WebLimits m_postLimits{.m_maxResponseBytes = 64u * 1024u};
};

// Uploads pictures as files: asks the backend for one upload URL per file, posts each file there as the
// multipart field "file" under its key as file name, and collects the upload ids from the backend's
// upload-complete messages.
//
//   auto uploader = std::make_shared<BackendUploaderMediaGateway>(backend, webClient);
//   uploader->Upload({UploadResource("messageTemporalRenderedImage", main),
//                     UploadResource("messageTemporalRenderedThumbnail", thumbnail)}, onUploaded, onFailed);
//
// A batch counts only the upload-complete messages that name one of its own files, once per file and only
// after the files were posted; messages about any other file, from another uploader or from a batch this
// one replaced, are ignored. It ends at the first failure (a refused URL request, a failed post, a message
// without an upload id) or when the time limit runs out, and stops listening when it ends or is replaced.
// The time limit runs on the tween engine's unscaled clock, which the frame loop advances. Requests are
// sent once, never re-sent. Identity type; main thread. The backend context, the web client and the tween
// engine must outlive the uploader; destroying it drops its batch without a callback.
class BackendUploaderMediaGateway final : public frame::Subscribable, public IUploaderMediaGateway {
public:
    // A file with the URL it is posted to.
    struct PendingUploadResource {
        UploadResource m_resource;
        std::string m_url;
    };

    // What a batch that did not finish in time fails with.
    static constexpr std::string_view s_timedOutText{R"({"error":"upload timed out"})"};
    // What a batch is refused with before anything is sent.
    static constexpr std::string_view s_nothingToUploadText{R"({"error":"nothing to upload"})"};
    static constexpr std::string_view s_unnamedFileText{R"({"error":"a file to upload has no name"})"};
    static constexpr std::string_view s_sameNameText{R"({"error":"two files to upload share a name"})"};
    // What an upload-URL answer without a URL, or a message without an upload id, fails the batch with.
    static constexpr std::string_view s_unreadableAnswerText{R"({"error":"unreadable answer"})"};

    BackendUploaderMediaGateway(BackendContext& a_backend, engine::WebClient& a_web,
                                engine::tween::TweenEngine& a_timers, UploadSettings a_settings = {});
    BackendUploaderMediaGateway(BackendContext& a_backend, engine::WebClient& a_web);
    ~BackendUploaderMediaGateway() override;

    // Uploading: a new batch replaces one still running, whose callbacks then never run.
    void Upload(const UploadResource& a_resource, UploadSuccess a_success, UploadFailure a_failure) override;
    void Upload(std::vector<UploadResource> a_resources, UploadSuccess a_success, UploadFailure a_failure) override;

    // Reading the running batch; empty lists when none runs.
    [[nodiscard]] bool IsUploading() const { return m_batch != nullptr; }
    [[nodiscard]] const std::vector<PendingUploadResource>& PendingUploadResources() const;
    [[nodiscard]] const std::vector<UploadedResource>& UploadedResources() const;

private:
    struct Batch;

    // The steps of a batch, each skipped unless a_batchId is still the running batch.
    void OnUploadUrl(std::uint64_t a_batchId, std::size_t a_index, const platform::backendsdk::BackendAnswer& a_answer);
    void UploadFiles();
    void OnPosted(std::uint64_t a_batchId, const engine::WebResponse& a_response);
    void GetUploadMessage(const platform::backendsdk::UploadCompleteMessage& a_message);
    void OnTimeLimit(std::uint64_t a_batchId);

    // Ending a batch: it stops listening and drops its requests before its callback runs.
    void Fail(std::string_view a_text);
    void Succeed();
    std::unique_ptr<Batch> EndBatch();
    // The running batch when it is a_batchId, else null.
    [[nodiscard]] Batch* Running(std::uint64_t a_batchId) const;

    BackendContext& m_backend;
    engine::WebClient& m_web;
    engine::tween::TweenEngine& m_timers;
    UploadSettings m_settings;
    std::unique_ptr<Batch> m_batch{};
    std::uint64_t m_lastBatchId{};
    // Last member: answers, posts, messages and the timer check it before they touch the uploader.
    engine::Lifetime m_lifetime{};
};

} // namespace backend
