/*
 * Drives the upload path end to end: the SDK hands out an upload URL, a real HTTP client posts a
 * file to it, and the backend then announces the stored file and serves it back under a second
 * URL. The fixture signs a player up first, because URLs are given only within a session. HTTP
 * calls return their status at once, but SDK answers and upload-complete messages reach the test
 * only when the harness dispatches them.
 */
#include "localbackend/UploadReceiver.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/Log.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "platform/backendsdk/BackendMessages.h"
#include "platform/backendsdk/UploadRequests.h"

namespace localbackend {
namespace {

using platform::backendsdk::BackendAnswer;
using platform::backendsdk::BackendError;

// Only the leading signature is real. That is enough to be accepted as an image, so the receiver
// goes by the first bytes and the declared type and doesn't decode the picture.
const std::string PNG_BYTES = std::string("\x89PNG\r\n\x1a\n", 8) + "pretend image data";
const std::string JPEG_BYTES = std::string("\xFF\xD8\xFF\xE0", 4) + "pretend image data";

EmbeddedBackendSettings SmallUploads() {
    EmbeddedBackendSettings settings = TestSettings();
    // Small enough for a test to exceed with a short string, yet well above the 26 bytes of
    // PNG_BYTES.
    settings.m_uploads.m_maxBytes = 1024;
    return settings;
}

// A URL cut into what an HTTP client needs: "http://127.0.0.1:PORT" and the path.
std::pair<std::string, std::string> SplitUrl(const std::string& a_url) {
    const std::size_t path = a_url.find('/', std::string_view("http://").size());
    return {a_url.substr(0, path), a_url.substr(path)};
}

// The embedded backend's upload URLs, posted to and fetched from over loopback HTTP as the client's web
// client does, with the upload-complete messages the SDK delivers.
class UploadReceiverTest : public testing::Test {
protected:
    void SetUp() override {
        m_harness.SignUp("anna");
        m_listener =
            Sdk().AddUploadCompleteListener([this](const platform::backendsdk::UploadCompleteMessage& a_message) {
                m_completed.emplace_back(a_message.UploadId(), a_message.OriginalFileName());
            });
    }

    // The "url" of an answer to a_request, or the errors text.
    std::string Ask(const platform::backendsdk::BackendRequest& a_request) {
        // Both callbacks write to this local by reference, so the answer has to be dispatched
        // before the function returns. If neither callback runs, the result is an empty string.
        std::string outcome;
        Sdk().Send(
            a_request, [&outcome](const BackendAnswer& a_answer) { outcome = a_answer.StringField("url"); },
            [&outcome](const BackendError& a_error) { outcome = "error " + a_error.ErrorsText(); });
        m_harness.Dispatch();
        return outcome;
    }
    std::string UploadUrl() { return Ask(platform::backendsdk::UploadUrlRequest()); }
    int Post(const std::string& a_url, const std::string& a_bytes, const std::string& a_contentType,
             const std::string& a_field = "file") {
        const auto [host, path] = SplitUrl(a_url);
        httplib::Client client(host);
        const httplib::MultipartFormDataItems items{{a_field, a_bytes, "messageTemporalFrontImage.png", a_contentType}};
        const httplib::Result result = client.Post(path, items);
        // -1 means no HTTP response came back at all, which keeps a failed connection apart from
        // any status the receiver sends.
        return result ? result->status : -1;
    }
    // What the backend pushes once it notices the stored files, as the frame loop lets it each frame.
    void DeliverPushes() {
        // Advance comes first because it lets the backend notice the stored files and queue its
        // messages; Dispatch then hands them to the listener that fills m_completed.
        m_harness.Run().Backend().Advance();
        m_harness.Dispatch();
    }
    platform::backendsdk::BackendSdk& Sdk() { return m_harness.Run().Sdk(); }

    // Constructed before SetUp runs, so the small size limit is in force from the backend's start.
    EmbeddedBackendHarness m_harness{SmallUploads()};
    std::vector<std::pair<std::string, std::string>> m_completed;
    platform::backendsdk::ListenerId m_listener{};
};

TEST_F(UploadReceiverTest, PostedImageIsStoredAnnouncedAndServedBack) {
    // Capturing starts before the URL is requested, so the check at the end covers the log of the
    // whole round trip.
    const engine::LogCapture log;
    const std::string url = UploadUrl();
    ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0U) << url;
    EXPECT_EQ(Post(url, PNG_BYTES, "image/png"), 200);
    DeliverPushes();
    ASSERT_EQ(m_completed.size(), 1U);
    const auto& [uploadId, fileName] = m_completed[0];
    EXPECT_EQ(fileName, "messageTemporalFrontImage.png");

    const std::string fileUrl = Ask(platform::backendsdk::UploadedFileUrlRequest().SetUploadId(uploadId));
    ASSERT_EQ(fileUrl.rfind("http://127.0.0.1:", 0), 0U) << fileUrl;
    const auto [host, path] = SplitUrl(fileUrl);
    httplib::Client client(host);
    const httplib::Result fetched = client.Get(path);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, 200);
    EXPECT_EQ(fetched->body, PNG_BYTES);
    EXPECT_EQ(fetched->get_header_value("Content-Type"), "image/png");
    // The backend's folder on disk must not show up in any log entry.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.m_text.find(m_harness.BackendFolder().string()), std::string::npos) << entry.m_text;
}

TEST_F(UploadReceiverTest, AnUploadUrlTakesOnePost) {
    const std::string url = UploadUrl();
    EXPECT_EQ(Post(url, JPEG_BYTES, "image/jpeg"), 200);
    // The first successful post uses the URL up, so the same bytes now get 404 and no second
    // message follows.
    EXPECT_EQ(Post(url, JPEG_BYTES, "image/jpeg"), 404);
    DeliverPushes();
    EXPECT_EQ(m_completed.size(), 1U);
}

struct RefusedUploadCase {
    std::string_view m_name;
    std::string m_bytes;
    std::string m_contentType;
    std::string m_field;
    int m_status{};
};

// Combines the fixture's signed-up backend with table rows, so each refusal starts from a fresh
// harness and an unused URL.
class RefusedUploadTest : public UploadReceiverTest, public testing::WithParamInterface<RefusedUploadCase> {};

TEST_P(RefusedUploadTest, KeepsNothingAndLeavesTheUrlUsable) {
    const RefusedUploadCase& row = GetParam();
    const std::string url = UploadUrl();
    EXPECT_EQ(Post(url, row.m_bytes, row.m_contentType, row.m_field), row.m_status);
    DeliverPushes();
    EXPECT_TRUE(m_completed.empty());
    // Unlike a successful post, a refused one doesn't use the URL up: a good file can still be
    // sent to it.
    EXPECT_EQ(Post(url, PNG_BYTES, "image/png"), 200);
}

// The oversized row keeps a valid signature and type, 26 + 1024 = 1050 bytes against a limit of
// 1024, so size alone causes the 413. "JpegBytesCalledPng" pairs two accepted formats, which shows
// that the bytes must match the declared type and not just be some known image.
INSTANTIATE_TEST_SUITE_P(Table, RefusedUploadTest,
                         testing::Values(RefusedUploadCase{"OverTheSizeLimit", PNG_BYTES + std::string(1024, 'x'),
                                                           "image/png", "file", 413},
                                         RefusedUploadCase{"NotAnImageType", PNG_BYTES, "text/html", "file", 415},
                                         RefusedUploadCase{"JpegBytesCalledPng", JPEG_BYTES, "image/png", "file", 415},
                                         RefusedUploadCase{"AnotherFormField", PNG_BYTES, "image/png", "photo", 400}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(UploadReceiverTest, UnknownUploadsAreNotServed) {
    EXPECT_EQ(UploadUrl().rfind("http://", 0), 0U);
    // Ask puts "error" in front of a refusal, so finding it at position 0 tells a refusal from a
    // URL.
    EXPECT_EQ(Ask(platform::backendsdk::UploadedFileUrlRequest().SetUploadId("u-0123")).rfind("error", 0), 0U);
    EXPECT_EQ(
        Ask(platform::backendsdk::UploadedFileUrlRequest().SetUploadId("../localbackend.sqlite")).rfind("error", 0),
        0U);
    // This URL is requested only for its host and port; the paths tried below are made up.
    const auto [host, path] = SplitUrl(UploadUrl());
    httplib::Client client(host);
    // The slash is sent encoded as %2F, so the name reaches the server as one path segment and
    // ".." is not resolved on the way.
    const httplib::Result traversal = client.Get("/files/..%2Flocalbackend.sqlite");
    ASSERT_TRUE(traversal);
    EXPECT_EQ(traversal->status, 404);
    EXPECT_EQ(Post(host + "/upload/t-unknown", PNG_BYTES, "image/png"), 404);
}

TEST_F(UploadReceiverTest, WithoutASessionNoUrlIsGiven) {
    // SetUp has already signed up, so the session must be ended here to reach the refusal.
    m_harness.Run().Backend().EndSession();
    EXPECT_EQ(UploadUrl(), R"(error {"authentication":"NOTAUTHORIZED"})");
}

} // namespace
} // namespace localbackend
