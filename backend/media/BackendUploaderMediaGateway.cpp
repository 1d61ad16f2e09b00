/*
 * Uploads a list of files as one batch that ends with a single success or failure. It asks the
 * backend for one URL per file, posts the files once all the URLs are there, and succeeds when an
 * upload-complete message has brought an id for each file. The state of the running batch sits in
 * m_batch, which is empty when nothing runs. The first error, the time limit, a new upload or the
 * end of the uploader stops the batch through EndBatch. Answers and the timer carry the batch's
 * number, and Running turns away those of an earlier batch.
 */
#include "backend/media/BackendUploaderMediaGateway.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "backend/pipeline/BackendContext.h"
#include "backend/requests/ZVKEventRequest.h"
#include "engine/core/AnswerLifetime.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"
#include "engine/web/WebClient.h"
#include "engine/render/ImageCodec.h"
#include "platform/backendsdk/BackendAnswer.h"
#include "platform/backendsdk/BackendError.h"
#include "platform/backendsdk/BackendMessages.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/UploadRequests.h"

namespace backend {
namespace {

constexpr std::string_view FORM_FIELD{"file"};
constexpr std::string_view PNG_TYPE{"image/png"};
constexpr std::string_view JPEG_TYPE{"image/jpeg"};

// The type the bytes are: the profile photo goes up as JPEG, the identity documents as PNG.
[[nodiscard]] std::string ContentType(const std::vector<std::uint8_t>& a_bytes) {
    // PNG is the fallback, so bytes recognised as neither format are also sent as image/png.
    const bool jpeg = engine::DetectImageFormat(a_bytes.data(), a_bytes.size()) == engine::ImageFormat::Jpeg;
    return std::string(jpeg ? JPEG_TYPE : PNG_TYPE);
}

// The reason to refuse a batch before anything is sent, or nothing.
[[nodiscard]] std::optional<std::string_view> Refusal(const std::vector<UploadResource>& a_resources) {
    // An empty batch would send no request and get no answer, so it would end at the time limit.
    if (a_resources.empty()) return BackendUploaderMediaGateway::s_nothingToUploadText;
    std::set<std::string_view> names;
    for (const UploadResource& resource : a_resources) {
        // The files are checked in order and the first problem decides the text: for the names
        // "a.png", "a.png" and "" the answer is the same-name text, because the second file is
        // reached before the third.
        if (resource.Key().empty()) return BackendUploaderMediaGateway::s_unnamedFileText;
        // Results are told apart by file name only, so two files of one name could not be.
        if (!names.insert(resource.Key()).second) return BackendUploaderMediaGateway::s_sameNameText;
    }
    return std::nullopt;
}

} // namespace

// The whole state of one upload. m_pending grows in the order the URLs arrive and m_uploaded in
// the order the messages arrive, so an index into m_resources does not fit either of them.
struct BackendUploaderMediaGateway::Batch {
    std::uint64_t m_id{};
    std::vector<UploadResource> m_resources;
    UploadSuccess m_success;
    UploadFailure m_failure;
    std::vector<PendingUploadResource> m_pending{};
    std::vector<UploadedResource> m_uploaded{};
    // Set once the files are posted: only then can a message be about one of them.
    bool m_posting{};
    // The posts run as long as these handles are kept.
    std::vector<engine::WebRequest> m_posts{};
    // Empty until UploadFiles registers the listener; a batch that ends while it waits for URLs
    // has none to remove.
    std::optional<platform::backendsdk::ListenerId> m_listener{};
    engine::tween::Sequence m_timer{};
};

BackendUploaderMediaGateway::BackendUploaderMediaGateway(BackendContext& a_backend, engine::WebClient& a_web,
                                                         engine::tween::TweenEngine& a_timers,
                                                         UploadSettings a_settings)
    : m_backend(a_backend), m_web(a_web), m_timers(a_timers), m_settings(a_settings) {}

BackendUploaderMediaGateway::BackendUploaderMediaGateway(BackendContext& a_backend, engine::WebClient& a_web)
    : BackendUploaderMediaGateway(a_backend, a_web, engine::tween::TweenEngine::Shared()) {}

BackendUploaderMediaGateway::~BackendUploaderMediaGateway() {
    if (m_batch)
        engine::Log::Warning("BackendUploaderMediaGateway: the upload of " +
                             std::to_string(m_batch->m_resources.size()) +
                             " files still running ends with the uploader; its callbacks will not run");
    // The returned batch is dropped here with its callbacks unused. The call is needed to remove
    // the SDK listener and kill the timer, and it does nothing when no batch runs.
    EndBatch();
}

void BackendUploaderMediaGateway::Upload(const UploadResource& a_resource, UploadSuccess a_success,
                                         UploadFailure a_failure) {
    // A single file is a batch of one, so the same checks apply, and it replaces a running batch
    // in the same way.
    Upload(std::vector<UploadResource>{a_resource}, std::move(a_success), std::move(a_failure));
}

void BackendUploaderMediaGateway::Upload(std::vector<UploadResource> a_resources, UploadSuccess a_success,
                                         UploadFailure a_failure) {
    engine::Log::Message("*** Upload " + std::to_string(a_resources.size()));
    // This comes before the new list is checked, so an upload that is refused ends the running one
    // as well.
    if (m_batch) {
        engine::Log::Warning("BackendUploaderMediaGateway: a new upload replaces the one still running, whose "
                             "callbacks will not run");
        EndBatch();
    }
    if (const std::optional<std::string_view> refusal = Refusal(a_resources)) {
        engine::Log::Warning("BackendUploaderMediaGateway: upload refused: " + std::string(*refusal));
        if (a_failure) a_failure(std::string(*refusal));
        return;
    }

    // The parameters are moved from here, so the code below reads the files through m_batch.
    m_batch = std::make_unique<Batch>(Batch{.m_id = ++m_lastBatchId,
                                            .m_resources = std::move(a_resources),
                                            .m_success = std::move(a_success),
                                            .m_failure = std::move(a_failure)});
    // The callbacks capture this number and not a pointer to the batch, which may be gone by the
    // time they run.
    const std::uint64_t batchId = m_batch->m_id;
    // One limit covers the whole batch, from before the first URL request to the last
    // upload-complete message, however many files there are.
    m_batch->m_timer =
        m_timers.NewSequence()
            .AppendInterval(static_cast<float>(m_settings.m_timeLimitSeconds))
            .AppendCallback(engine::BindToLifetime(m_lifetime, [this, batchId] { OnTimeLimit(batchId); }))
            .SetUpdate(engine::tween::UpdateType::Unscaled)
            .SetLiveness(m_lifetime.Token());

    // The request does not name its file, so the captured index is what ties an answer to its
    // resource, in whatever order the answers arrive.
    for (std::size_t index = 0; index < m_batch->m_resources.size(); ++index) {
        m_backend.Sdk().Send(
            platform::backendsdk::UploadUrlRequest().SetTimeLimitMs(DefaultMaxResponseTimeInSeconds),
            engine::BindAnswerToLifetime(m_lifetime, "BackendUploaderMediaGateway: an upload URL",
                                         [this, batchId, index](const platform::backendsdk::BackendAnswer& a_answer) {
                                             OnUploadUrl(batchId, index, a_answer);
                                         }),
            engine::BindAnswerToLifetime(m_lifetime, "BackendUploaderMediaGateway: the failure of an upload URL",
                                         [this, batchId](const platform::backendsdk::BackendError& a_error) {
                                             // One missing URL fails the whole batch. If two of
                                             // three requests fail, the first failure ends the
                                             // batch and the second finds it no longer running, so
                                             // the failure callback runs once.
                                             if (Running(batchId)) Fail(a_error.ErrorsText());
                                         }));
    }
}

const std::vector<BackendUploaderMediaGateway::PendingUploadResource>&
BackendUploaderMediaGateway::PendingUploadResources() const {
    // The static empty list gives the returned reference something to refer to when no batch runs.
    // A reference into a batch is valid until that batch ends.
    static const std::vector<PendingUploadResource> s_none;
    return m_batch ? m_batch->m_pending : s_none;
}

const std::vector<UploadedResource>& BackendUploaderMediaGateway::UploadedResources() const {
    static const std::vector<UploadedResource> s_none;
    // The batch has already left m_batch when the success callback runs, so this list is empty
    // there unless a new upload has begun; the callback gets the ids as its argument.
    return m_batch ? m_batch->m_uploaded : s_none;
}

void BackendUploaderMediaGateway::OnUploadUrl(std::uint64_t a_batchId, std::size_t a_index,
                                              const platform::backendsdk::BackendAnswer& a_answer) {
    Batch* batch = Running(a_batchId);
    if (!batch) return;
    std::string url = a_answer.StringField("url");
    if (url.empty()) {
        engine::Log::Error("BackendUploaderMediaGateway: the upload-URL answer holds no URL: " + a_answer.JsonText());
        Fail(s_unreadableAnswerText);
        return;
    }
    engine::Log::Message("*** addPendingUploadResource " + std::to_string(batch->m_pending.size()) + "/" +
                         std::to_string(batch->m_resources.size()));
    batch->m_pending.push_back(PendingUploadResource{batch->m_resources[a_index], std::move(url)});
    // With three files, the first two answers bring the count to 1 and 2 and just wait; the third
    // makes it 3 and starts the posts. A URL that fails therefore ends the batch before any file
    // has been posted.
    if (batch->m_pending.size() == batch->m_resources.size()) UploadFiles();
}

// Needs a running batch with a URL for every file, which OnUploadUrl has checked before it calls
// this.
void BackendUploaderMediaGateway::UploadFiles() {
    engine::Log::Message("*** uploadFiles");
    Batch& batch = *m_batch;
    // The listener and m_posting are both set before the first post, since a message that came
    // earlier would be missed or ignored and its file would wait until the time limit.
    batch.m_listener = m_backend.Sdk().AddUploadCompleteListener(
        engine::BindToLifetime(m_lifetime, [this](const platform::backendsdk::UploadCompleteMessage& a_message) {
            GetUploadMessage(a_message);
        }));
    batch.m_posting = true;
    const std::uint64_t batchId = batch.m_id;
    batch.m_posts.reserve(batch.m_pending.size());
    for (const PendingUploadResource& pending : batch.m_pending) {
        engine::Log::Message("*** uploadFile");
        // The file is sent under its key, the name GetUploadMessage later compares with the
        // message's original file name. Under another name the message would be ignored and the
        // batch would run into its time limit.
        batch.m_posts.push_back(m_web.PostForm(
            pending.m_url,
            engine::WebFormFile{std::string(FORM_FIELD), pending.m_resource.Key(), pending.m_resource.Binary(),
                                ContentType(pending.m_resource.Binary())},
            engine::BindAnswerToLifetime(
                m_lifetime, "BackendUploaderMediaGateway: the post of \"" + pending.m_resource.Key() + "\"",
                [this, batchId](const engine::WebResponse& a_response) { OnPosted(batchId, a_response); }),
            m_settings.m_postLimits));
    }
}

void BackendUploaderMediaGateway::OnPosted(std::uint64_t a_batchId, const engine::WebResponse& a_response) {
    // A successful post reports nothing: the backend's message says when the file is stored.
    if (!Running(a_batchId) || a_response.Succeeded()) return;
    // One failed post fails the whole batch. Ids already received for other files are not passed
    // on, because the failure callback gets a text alone.
    Fail(a_response.m_errorText);
}

// Messages are matched by file name and not by batch number, so one that belongs to no file of
// this batch must be passed over without failing it.
void BackendUploaderMediaGateway::GetUploadMessage(const platform::backendsdk::UploadCompleteMessage& a_message) {
    Batch* batch = m_batch.get();
    if (!batch || !batch->m_posting) return;
    const std::string fileName = a_message.OriginalFileName();
    const bool ours = std::ranges::any_of(
        batch->m_resources, [&](const UploadResource& a_resource) { return a_resource.Key() == fileName; });
    // A repeated message must not count twice: with files "a" and "b", two messages for "a" would
    // otherwise bring the count to 2 of 2 and report success without an id for "b".
    const bool counted = std::ranges::any_of(
        batch->m_uploaded, [&](const UploadedResource& a_uploaded) { return a_uploaded.Key() == fileName; });
    if (!ours || counted) {
        engine::Log::Message("BackendUploaderMediaGateway: ignoring the upload-complete message of \"" + fileName +
                             "\", which is no file of this upload still waiting for its id");
        return;
    }
    engine::Log::Message("*** GetUploadMessage " + std::to_string(batch->m_pending.size()) + "/" +
                         std::to_string(batch->m_uploaded.size()));
    std::string uploadId = a_message.UploadId();
    // Checked after the name, so a message without an id fails the batch when it concerns a file
    // still awaited and is ignored otherwise.
    if (uploadId.empty()) {
        engine::Log::Error("BackendUploaderMediaGateway: the upload-complete message of \"" + fileName +
                           "\" holds no upload id");
        Fail(s_unreadableAnswerText);
        return;
    }
    batch->m_uploaded.emplace_back(fileName, std::move(uploadId));
    // Posting starts when all the URLs are in, so m_pending holds one entry per file and its size
    // is the number of ids to wait for.
    if (batch->m_uploaded.size() == batch->m_pending.size()) {
        engine::Log::Message("*** GetUploadMessage finish");
        Succeed();
    }
}

void BackendUploaderMediaGateway::OnTimeLimit(std::uint64_t a_batchId) {
    // The limit of a batch that has ended must not fail the one that followed it.
    if (!Running(a_batchId)) return;
    std::ostringstream text;
    // The text is built before Fail, which empties m_batch.
    text << "BackendUploaderMediaGateway: the upload of " << m_batch->m_resources.size()
         << " files did not finish within " << m_settings.m_timeLimitSeconds
         << " s; it fails, and a new upload may start";
    engine::Log::Warning(text.str());
    Fail(s_timedOutText);
}

// The batch is ended before its callback runs, so the callback may start a new upload without
// replacing this one. A Batch pointer held by the calling method is invalid afterwards, so callers
// return at once.
void BackendUploaderMediaGateway::Fail(std::string_view a_text) {
    const std::unique_ptr<Batch> ended = EndBatch();
    if (ended && ended->m_failure) ended->m_failure(std::string(a_text));
}

void BackendUploaderMediaGateway::Succeed() {
    const std::unique_ptr<Batch> ended = EndBatch();
    // The local batch keeps the list of ids alive while the callback runs.
    if (ended && ended->m_success) ended->m_success(ended->m_uploaded);
}

// Stops the running batch without calling either callback and hands it to the caller. Fail and
// Succeed go on to use its callbacks, while the destructor and a replacing Upload let it go. The
// batch leaves m_batch first, so the rest of the uploader sees none running; a second call returns
// null.
std::unique_ptr<BackendUploaderMediaGateway::Batch> BackendUploaderMediaGateway::EndBatch() {
    std::unique_ptr<Batch> ended = std::move(m_batch);
    if (!ended) return nullptr;
    if (ended->m_listener) m_backend.Sdk().RemoveUploadCompleteListener(*ended->m_listener);
    ended->m_timer.Kill();
    // Dropping the handles stops the posts still running and skips their callbacks.
    ended->m_posts.clear();
    return ended;
}

// Gives the batch if it is still the one with this number, else null. When batch 4 has been
// replaced by batch 5, a late URL for 4 gets null and is dropped and not added to the files of 5.
BackendUploaderMediaGateway::Batch* BackendUploaderMediaGateway::Running(std::uint64_t a_batchId) const {
    return m_batch && m_batch->m_id == a_batchId ? m_batch.get() : nullptr;
}

} // namespace backend
