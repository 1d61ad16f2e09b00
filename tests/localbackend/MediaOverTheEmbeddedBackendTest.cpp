#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/media/BackendDownloaderMediaGateway.h"
#include "backend/media/BackendUploaderMediaGateway.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenEngine.h"
#include "engine/web/WebClient.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "tests/support/PumpUntil.h"

namespace localbackend {
namespace {

// The client's media gateways against the embedded backend: a photo goes up through an upload URL, its id
// comes back in the upload-complete message, and the downloader fetches the same bytes by that id.
class MediaOverTheEmbeddedBackendTest : public testing::Test {
protected:
    void SetUp() override { m_harness.SignUp("anna"); }

    // Each pass runs the frame loop's first stages: finished web requests, what the backend pushes, then the
    // SDK's dispatch.
    template <typename Condition> [[nodiscard]] bool PumpUntil(Condition a_condition) {
        return tests::PumpUntil(
            [this] {
                m_queue.RunPending();
                m_harness.Run().Backend().Advance();
                m_harness.Dispatch();
            },
            a_condition);
    }

    EmbeddedBackendHarness m_harness;
    engine::MainThreadQueue m_queue;
    engine::tween::TweenEngine m_timers;
    engine::WebClient m_web{m_queue, 2};
};

TEST_F(MediaOverTheEmbeddedBackendTest, UploadedPhotoIsDownloadedByItsId) {
    engine::Texture2D picture(4, 3);
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    backend::BackendUploaderMediaGateway uploader(m_harness.Run().Context(), m_web, m_timers);
    std::optional<std::vector<backend::UploadedResource>> uploaded;
    std::string failure;
    uploader.Upload(
        {backend::UploadResource("messageTemporalRenderedImage", png)},
        [&uploaded](const std::vector<backend::UploadedResource>& a_uploaded) { uploaded = a_uploaded; },
        [&failure](const std::string& a_error) { failure = a_error; });
    ASSERT_TRUE(PumpUntil([&] { return uploaded.has_value() || !failure.empty(); }));
    ASSERT_TRUE(uploaded.has_value()) << failure;
    ASSERT_EQ(uploaded->size(), 1U);
    const std::string uploadId = (*uploaded)[0].UploadId();
    EXPECT_EQ(uploadId.rfind("u-", 0), 0U) << uploadId;

    backend::BackendDownloaderMediaGateway downloader(m_harness.Run().Context(), m_web);
    std::optional<backend::Resource> downloaded;
    downloader.GetResourceFromCacheOrDownload(
        uploadId, uploadId, backend::SaveIntoCache::No, backend::ForceDownload::Yes,
        [&downloaded](const backend::Resource& a_resource) { downloaded = a_resource; },
        [&failure](const std::string& a_error) { failure = a_error; });
    ASSERT_TRUE(PumpUntil([&] { return downloaded.has_value() || !failure.empty(); }));
    ASSERT_TRUE(downloaded.has_value()) << failure;
    EXPECT_EQ(downloaded->Binary(), png);
}

} // namespace
} // namespace localbackend
