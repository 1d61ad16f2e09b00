/*
 * Runs one upload through MediaManager with the real backend gateways against a local test server,
 * and ends the manager before the file has been sent. The upload must still ask for its address,
 * post the file and keep its uploader alive until the backend's completion message is dispatched.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/media/BackendDownloaderMediaGateway.h"
#include "backend/media/BackendUploaderMediaGateway.h"
#include "platform/backendsdk/ScriptedAnswer.h"
#include "services/media/MediaManager.h"
#include "tests/backend/media/MediaTransferFixture.h"

namespace services {
namespace {

class MediaManagerUploadTest : public backend::MediaTransferFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, before the handler that uses its backend and server is
        // installed.
        MediaTransferFixture::SetUp();
        Backend().SetHandler("UploadUrlRequest", [this](const platform::backendsdk::WireRequest&) {
            return platform::backendsdk::ScriptedAnswer::WithJson({{"url", m_server.Url("/upload/avatar")}});
        });
    }
};

TEST_F(MediaManagerUploadTest, AnUploadWhoseManagerEndedStillStoresItsFileThenLetsTheUploaderGo) {
    auto uploader = std::make_shared<backend::BackendUploaderMediaGateway>(m_harness.Context(), m_web, m_timers);
    // Taken before the pointer is moved into the manager, so it can watch the uploader without
    // keeping it alive.
    const std::weak_ptr<backend::BackendUploaderMediaGateway> watched = uploader;
    auto media = std::make_unique<MediaManager>(
        std::move(uploader), std::make_shared<backend::BackendDownloaderMediaGateway>(m_harness.Context(), m_web),
        &m_harness.Context());
    media->UploadResource("avatar.png", {0x89, 'P', 'N', 'G'});
    media.reset();

    ASSERT_TRUE(PumpUntil([this] { return !m_server.Posts().empty(); })) << "the file is posted all the same";
    EXPECT_EQ(m_server.Posts().front().m_fileName, "avatar.png");
    // A posted file is not the end of the upload: the hold stays until the completion message
    // below.
    EXPECT_FALSE(watched.expired());

    Backend().PushUploadComplete("u-avatar", "avatar.png");
    m_harness.Dispatch();
    EXPECT_TRUE(watched.expired()) << "the stored file's message ends the hold";
    EXPECT_EQ(m_harness.Context().AwaitedAnswers(), 0u);
}

} // namespace
} // namespace services
