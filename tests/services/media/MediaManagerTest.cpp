/*
 * Checks how MediaManager passes downloads and uploads to its gateways and how it reports their
 * results. The fakes answer nothing by themselves: they keep the callbacks they are given, and a
 * test invokes them later to play success, failure or a late answer. Downloads answer through
 * callbacks given per call, while uploads answer through events that listeners join beforehand.
 * The last test also covers who keeps the uploader alive when a backend context is supplied.
 */
#include "services/media/MediaManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "tests/backend/BackendHarness.h"

namespace services {
namespace {

// Keeps the calls it gets and answers when told to.
class FakeDownloader final : public backend::IDownloaderMediaGateway {
public:
    struct Call {
        std::string m_key;
        std::string m_uploadId;
        backend::SaveIntoCache m_save{};
        backend::ForceDownload m_force{};
        DownloadSuccess m_success;
        DownloadFailure m_failure;
    };

    // The gateway takes the two flags before the callbacks, whereas MediaManager takes them after.
    // The two flag types are distinct, so swapping them would not compile.
    void GetResourceFromCacheOrDownload(const std::string& a_key, const std::string& a_uploadId,
                                        backend::SaveIntoCache a_saveIntoCache, backend::ForceDownload a_forceDownload,
                                        DownloadSuccess a_success, DownloadFailure a_failure) override {
        // Aggregate initialization, so the values must stand in the order of Call's fields.
        m_calls.push_back(
            {a_key, a_uploadId, a_saveIntoCache, a_forceDownload, std::move(a_success), std::move(a_failure)});
    }

    std::vector<Call> m_calls;
};

class FakeUploader final : public backend::IUploaderMediaGateway {
public:
    void Upload(const backend::UploadResource& a_resource, UploadSuccess a_success, UploadFailure a_failure) override {
        // Forwards to the list overload, so m_uploaded has the same shape whichever overload the
        // manager calls.
        Upload(std::vector<backend::UploadResource>{a_resource}, std::move(a_success), std::move(a_failure));
    }
    void Upload(std::vector<backend::UploadResource> a_resources, UploadSuccess a_success,
                UploadFailure a_failure) override {
        // Only the latest upload is kept. Assigning the new callbacks destroys the earlier ones,
        // which the hold test at the end relies on.
        m_uploaded = std::move(a_resources);
        m_success = std::move(a_success);
        m_failure = std::move(a_failure);
    }

    std::vector<backend::UploadResource> m_uploaded;
    UploadSuccess m_success;
    UploadFailure m_failure;
};

class MediaManagerTest : public testing::Test {
public:
    // The handlers are public because tests take their address as &MediaManagerTest::OnDownloaded,
    // which C++ refuses for a protected member named through the base class.
    void OnDownloaded(const backend::Resource& a_picture) { m_downloaded.push_back(a_picture.Key()); }
    void OnUploaded(const std::vector<backend::UploadedResource>& a_uploaded) {
        m_uploadedCount += static_cast<int>(a_uploaded.size());
    }
    void OnUploadFailed(const std::string& a_error) { m_errors.push_back(a_error); }

protected:
    std::shared_ptr<FakeUploader> m_uploader{std::make_shared<FakeUploader>()};
    std::shared_ptr<FakeDownloader> m_downloader{std::make_shared<FakeDownloader>()};
    // Built without a backend context, which only the last test supplies.
    std::unique_ptr<MediaManager> m_media{std::make_unique<MediaManager>(m_uploader, m_downloader)};
    int m_uploadedCount{};
    std::vector<std::string> m_errors;
    std::vector<std::string> m_downloaded;
};

TEST_F(MediaManagerTest, PassesADownloadToTheDownloaderInItsOrderAndAnswersThroughTheCallbacks) {
    std::string shown;
    m_media->GetResourceFromCacheOrDownload(
        "key", "upload-7", [&shown](const backend::Resource& a_picture) { shown = a_picture.Key(); },
        [](const std::string&) {}, backend::SaveIntoCache::Yes, backend::ForceDownload::No);
    ASSERT_EQ(m_downloader->m_calls.size(), 1u);
    // A reference into the vector, valid only while no further download is recorded.
    const FakeDownloader::Call& call = m_downloader->m_calls[0];
    EXPECT_EQ(call.m_key, "key");
    EXPECT_EQ(call.m_uploadId, "upload-7");
    EXPECT_EQ(call.m_save, backend::SaveIntoCache::Yes);
    EXPECT_EQ(call.m_force, backend::ForceDownload::No);

    call.m_success(backend::Resource("key", {1, 2, 3}));
    EXPECT_EQ(shown, "key");
}

TEST_F(MediaManagerTest, SendsADownloadFailureWithNoCallbackToTheErrorLog) {
    m_media->GetResourceFromCacheOrDownload(
        "key", "upload-7", [](const backend::Resource&) {}, nullptr, backend::SaveIntoCache::No,
        backend::ForceDownload::Yes);
    // Capturing starts after the request, so the matched line can only come from the failure
    // itself.
    const engine::LogCapture capture;
    m_downloader->m_calls.at(0).m_failure(R"({"error":"not a picture"})");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, R"({"error":"not a picture"})"));
}

TEST_F(MediaManagerTest, RaisesTheUploadEventsWithTheResult) {
    m_media->OnUploadedResourceSuccess().Add(
        engine::Delegate<const std::vector<backend::UploadedResource>&>::Bind<&MediaManagerTest::OnUploaded>(*this));
    m_media->OnUploadedResourceFailure().Add(
        engine::Delegate<const std::string&>::Bind<&MediaManagerTest::OnUploadFailed>(*this));

    m_media->UploadResource("avatar.png", {9, 9});
    ASSERT_EQ(m_uploader->m_uploaded.size(), 1u);
    EXPECT_EQ(m_uploader->m_uploaded[0], backend::UploadResource("avatar.png", {9, 9}));
    m_uploader->m_success({backend::UploadedResource()});
    EXPECT_EQ(m_uploadedCount, 1);

    // A second upload gives the fake fresh callbacks, so the failure is played on its own request
    // while the same listeners stay joined.
    m_media->UploadResource("avatar.png", {9, 9});
    m_uploader->m_failure("refused");
    EXPECT_EQ(m_errors, (std::vector<std::string>{"refused"}));
}

TEST_F(MediaManagerTest, DropsAnUploadAnswerThatComesAfterTheManagerIsGone) {
    m_media->OnUploadedResourceSuccess().Add(
        engine::Delegate<const std::vector<backend::UploadedResource>&>::Bind<&MediaManagerTest::OnUploaded>(*this));
    m_media->UploadResource("avatar.png", {9});
    m_media.reset();
    // The fake still owns the callback after the manager is destroyed, so calling it must neither
    // reach the dead manager nor raise its event.
    m_uploader->m_success({backend::UploadedResource()});
    EXPECT_EQ(m_uploadedCount, 0);
}

TEST_F(MediaManagerTest, FiresTheDownloadEventsForTheirListeners) {
    // Fired before anybody listens: it must do no harm and must not be replayed, so only "avatar"
    // is recorded later.
    m_media->FireEventDownloadedResourceSuccess(backend::Resource("nobody listens", {1}));
    m_media->OnDownloadedResourceSuccess().Add(
        engine::Delegate<const backend::Resource&>::Bind<&MediaManagerTest::OnDownloaded>(*this));
    // OnUploadFailed is reused because both failure events carry just an error string.
    m_media->OnDownloadedResourceFailure().Add(
        engine::Delegate<const std::string&>::Bind<&MediaManagerTest::OnUploadFailed>(*this));
    m_media->FireEventDownloadedResourceSuccess(backend::Resource("avatar", {1}));
    m_media->FireEventDownloadedResourceFailure("gone");
    EXPECT_EQ(m_downloaded, (std::vector<std::string>{"avatar"}));
    EXPECT_EQ(m_errors, (std::vector<std::string>{"gone"}));
}

TEST_F(MediaManagerTest, TheBackendContextHoldsTheUploaderOnlyWhileItsUploadsCallbacksLast) {
    backend::BackendHarness harness;
    const std::weak_ptr<FakeUploader> watched = m_uploader;
    // The exchange empties the fixture's pointer, and the assignment destroys the first manager
    // with its share. Only the new manager and whatever holds its uploads keep the uploader alive
    // from here on.
    m_media = std::make_unique<MediaManager>(std::exchange(m_uploader, nullptr), m_downloader, &harness.Context());

    m_media->UploadResource("first.png", {1});
    m_media->UploadResource("second.png", {2}); // drops the first upload's callbacks
    // Two uploads were started but one hold remains, since the first one's callbacks were
    // destroyed when the second replaced them.
    EXPECT_EQ(harness.Context().AwaitedAnswers(), 1u) << "a replaced upload leaves no hold behind";

    m_media.reset();
    const std::shared_ptr<FakeUploader> uploader = watched.lock();
    ASSERT_TRUE(uploader) << "the upload still running keeps its uploader after the manager ended";
    uploader->m_success({backend::UploadedResource()});
    // The hold lasts as long as the stored callbacks, not just until the answer, so both are
    // cleared before the count is expected to be 0.
    uploader->m_success = nullptr;
    uploader->m_failure = nullptr;
    EXPECT_EQ(m_uploadedCount, 0) << "nobody is left to hear the answer";
    EXPECT_EQ(harness.Context().AwaitedAnswers(), 0u);
}

} // namespace
} // namespace services
