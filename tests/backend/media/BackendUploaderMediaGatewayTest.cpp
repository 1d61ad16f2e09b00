/*
 * Drives the uploader through whole batches: it asks the backend for one URL per file, posts each
 * file to its URL on a loopback server, and succeeds once the backend has pushed a completion
 * message for each file. A test starts a batch through PhotoCaller, pumps until the server holds
 * the expected posts, then pushes the messages itself or advances the unscaled clock to run out
 * the time limit. A batch that ends by success, error or time limit calls back once; one that is
 * replaced, or whose uploader is destroyed, ends without a callback. Messages arriving after the
 * end change nothing.
 */
#include "backend/media/BackendUploaderMediaGateway.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/backend/media/MediaTransferFixture.h"
#include "engine/core/Log.h"
#include "platform/backendsdk/ScriptedAnswer.h"

namespace backend {
namespace {

using platform::backendsdk::ScriptedAnswer;

std::vector<std::uint8_t> Bytes(std::string_view a_text) {
    return {a_text.begin(), a_text.end()};
}

const UploadResource FRONT("messageTemporalFrontImage.png", Bytes("front \x01\x02"));
// A NUL and a 0xFF byte: the post carries bytes, not text.
const std::string BACK_BYTES("back \x00\xff", 7);
// BACK_BYTES is given its length, 7 (five characters, the NUL and 0xFF), because reading it as a C
// string would stop at the NUL. Constants in one file are initialised in order, so BACK has to
// stay below it.
const UploadResource BACK("messageTemporalBackImage.png", Bytes(BACK_BYTES));

// Plays a gateway that guards its photo upload with a busy flag, as the player and fiscal-data gateways do,
// and records how the upload ended.
struct PhotoCaller {
    // Cleared by either callback, so it stays true for a batch that ends without one.
    bool m_busy{};
    int m_calls{};
    std::optional<std::vector<UploadedResource>> m_uploaded;
    std::optional<std::string> m_error;

    void Start(IUploaderMediaGateway& a_uploader, std::vector<UploadResource> a_files) {
        // Set before Upload, because a refused batch calls back within that call; set afterwards,
        // the flag would stay true for good. The callbacks capture this, so the PhotoCaller must
        // not move or go away while its batch can still call back.
        m_busy = true;
        a_uploader.Upload(
            std::move(a_files),
            [this](const std::vector<UploadedResource>& a_uploaded) {
                m_busy = false;
                ++m_calls;
                m_uploaded = a_uploaded;
            },
            [this](const std::string& a_error) {
                m_busy = false;
                ++m_calls;
                m_error = a_error;
            });
    }
};

class BackendUploaderMediaGatewayTest : public MediaTransferFixture {
protected:
    void SetUp() override {
        MediaTransferFixture::SetUp();
        // Every upload-URL request gets a URL of its own, in the order they are asked for.
        Backend().SetHandler("UploadUrlRequest", [this](const platform::backendsdk::WireRequest&) {
            // The number in the path ties a post to its URL request: the first request gets
            // /upload/1, the second /upload/2.
            return ScriptedAnswer::WithJson({{"url", m_server.Url("/upload/" + std::to_string(++m_urls))}});
        });
    }

    [[nodiscard]] bool PumpUntilPosted(std::size_t a_count) {
        // Posts() holds everything received since the test began, so a test with a second batch
        // has to wait for the total of both.
        return PumpUntil([&] { return m_server.Posts().size() >= a_count; });
    }
    void PushUploadComplete(std::string_view a_uploadId, std::string_view a_fileName) {
        Backend().PushUploadComplete(a_uploadId, a_fileName);
        // Delivers the pushed message before returning, so callers can check its effects on the
        // next line.
        m_harness.Dispatch();
    }

    int m_urls{0};
    PhotoCaller m_caller;
    // Held by pointer so that a test can destroy it in the middle of a batch. It is declared after
    // m_caller and so destroyed before it, while the object its callbacks point to still exists.
    std::unique_ptr<BackendUploaderMediaGateway> m_uploader{
        std::make_unique<BackendUploaderMediaGateway>(m_harness.Context(), m_web, m_timers)};
};

TEST_F(BackendUploaderMediaGatewayTest, PostsEachFileToItsOwnUrlAndSucceedsOnceEveryFileIsReported) {
    m_caller.Start(*m_uploader, {FRONT, BACK});
    // Both requests are out before anything has been pumped: the second does not wait for the
    // first file to be posted.
    EXPECT_EQ(Backend().RequestsFor("UploadUrlRequest").size(), 2u);

    ASSERT_TRUE(PumpUntilPosted(2));
    std::vector<MediaTestServer::ReceivedPost> posts = m_server.Posts();
    // The two posts may arrive in either order, so they are sorted by path before being compared
    // by position.
    std::ranges::sort(posts, {}, &MediaTestServer::ReceivedPost::m_path);
    EXPECT_EQ(posts[0].m_path, "/upload/1");
    EXPECT_EQ(posts[0].m_fieldName, "file");
    EXPECT_EQ(posts[0].m_fileName, FRONT.Key());
    EXPECT_EQ(posts[0].m_contentType, "image/png");
    EXPECT_EQ(posts[0].m_bytes, std::string("front \x01\x02"));
    EXPECT_EQ(posts[1].m_path, "/upload/2");
    EXPECT_EQ(posts[1].m_fileName, BACK.Key());
    EXPECT_EQ(posts[1].m_bytes, BACK_BYTES);

    // Reported in reverse order on purpose: the result lists the files as their messages came in,
    // not as the batch named them. One message of two leaves the batch running.
    PushUploadComplete("u-back", BACK.Key());
    EXPECT_TRUE(m_caller.m_busy);
    PushUploadComplete("u-front", FRONT.Key());

    EXPECT_FALSE(m_caller.m_busy);
    ASSERT_TRUE(m_caller.m_uploaded);
    EXPECT_EQ(*m_caller.m_uploaded, (std::vector<UploadedResource>{{BACK.Key(), "u-back"}, {FRONT.Key(), "u-front"}}));
    EXPECT_FALSE(m_uploader->IsUploading());
}

TEST_F(BackendUploaderMediaGatewayTest, AJpegImageIsPostedAsJpegAndAnythingElseAsPng) {
    // The profile photo goes up as JPEG; a receiver that checks the bytes against the type refuses a
    // JPEG called PNG.
    const UploadResource photo{"messageTemporalRenderedImage", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}};
    // The photo's key has no file extension, but its bytes begin with FF D8 FF, as JPEG data does.
    // BACK holds no picture at all and still goes up as image/png.
    m_caller.Start(*m_uploader, {photo, BACK});
    ASSERT_TRUE(PumpUntilPosted(2));
    std::vector<MediaTestServer::ReceivedPost> posts = m_server.Posts();
    std::ranges::sort(posts, {}, &MediaTestServer::ReceivedPost::m_path);
    EXPECT_EQ(posts[0].m_contentType, "image/jpeg");
    EXPECT_EQ(posts[1].m_contentType, "image/png");
}

TEST_F(BackendUploaderMediaGatewayTest, IgnoresMessagesAboutOtherFilesAndRepeatsOfItsOwn) {
    m_caller.Start(*m_uploader, {FRONT, BACK});
    ASSERT_TRUE(PumpUntilPosted(2));

    PushUploadComplete("u-other", "someoneElsesPhoto.png");
    PushUploadComplete("u-front", FRONT.Key());
    // The second message for FRONT carries another id. The batch has two files, so counting
    // messages instead of distinct files would end it here; the check below also shows that the
    // first id is the one kept.
    PushUploadComplete("u-front-again", FRONT.Key());
    EXPECT_TRUE(m_caller.m_busy);
    EXPECT_EQ(m_uploader->UploadedResources(), (std::vector<UploadedResource>{{FRONT.Key(), "u-front"}}));

    PushUploadComplete("u-back", BACK.Key());
    ASSERT_TRUE(m_caller.m_uploaded);
    EXPECT_EQ(*m_caller.m_uploaded, (std::vector<UploadedResource>{{FRONT.Key(), "u-front"}, {BACK.Key(), "u-back"}}));
}

TEST_F(BackendUploaderMediaGatewayTest, ALostMessageFailsTheBatchAtTheTimeLimitAndClearsTheBusyFlag) {
    const engine::LogCapture log;
    m_caller.Start(*m_uploader, {FRONT, BACK});
    ASSERT_TRUE(PumpUntilPosted(2));
    PushUploadComplete("u-front", FRONT.Key());

    // Unscaled time: a paused game does not hold the limit back.
    AdvanceUnscaled(UploadSettings::kDefaultTimeLimitSeconds - 1.0);
    // One second short of the limit the batch still waits. The next step takes it half a second
    // past, and the whole batch fails although one of its two files was reported.
    EXPECT_TRUE(m_caller.m_busy);
    AdvanceUnscaled(1.5);

    EXPECT_FALSE(m_caller.m_busy);
    EXPECT_EQ(m_caller.m_error, std::string(BackendUploaderMediaGateway::s_timedOutText));
    EXPECT_FALSE(m_uploader->IsUploading());

    // The lost message turning up late reaches nobody.
    PushUploadComplete("u-back", BACK.Key());
    AdvanceUnscaled(UploadSettings::kDefaultTimeLimitSeconds);
    // The late message and another full time limit have both passed, and the error remains the
    // only call.
    EXPECT_EQ(m_caller.m_calls, 1);
}

TEST_F(BackendUploaderMediaGatewayTest, AFailedBatchLetsTheNextOneStartAfresh) {
    m_caller.Start(*m_uploader, {FRONT});
    ASSERT_TRUE(PumpUntilPosted(1));
    AdvanceUnscaled(UploadSettings::kDefaultTimeLimitSeconds + 1.0);
    ASSERT_TRUE(m_caller.m_error);

    // A caller of its own, so that m_caller's count shows whether the failed batch hears anything
    // of the retry.
    PhotoCaller retry;
    retry.Start(*m_uploader, {FRONT});
    // Two, because the server still holds the failed batch's post.
    ASSERT_TRUE(PumpUntilPosted(2));
    PushUploadComplete("u-front", FRONT.Key());

    EXPECT_EQ(retry.m_uploaded, (std::vector<UploadedResource>{{FRONT.Key(), "u-front"}}));
    EXPECT_EQ(m_caller.m_calls, 1);
    // The retry's own time limit started with it, not with the failed batch.
    AdvanceUnscaled(UploadSettings::kDefaultTimeLimitSeconds + 1.0);
    EXPECT_EQ(retry.m_calls, 1);
}

TEST_F(BackendUploaderMediaGatewayTest, ANewBatchReplacesTheRunningOneWhoseLateResultsCountForNothing) {
    PhotoCaller first;
    first.Start(*m_uploader, {UploadResource("photo.png", Bytes("first"))});
    ASSERT_TRUE(PumpUntilPosted(1));

    // The second batch's URL comes a second later, so the first batch's message arrives in between.
    Backend().QueueAnswer("UploadUrlRequest",
                          ScriptedAnswer::WithJson({{"url", m_server.Url("/upload/second")}}).After(1.0));
    // Both batches name their file "photo.png", so the name in a message cannot tell them apart.
    // When the first batch's message arrives, the second has not even got its URL, and the message
    // must not count as its result.
    m_uploader->Upload(
        UploadResource("photo.png", Bytes("second")),
        [this](const std::vector<UploadedResource>& a_uploaded) { m_caller.m_uploaded = a_uploaded; },
        [this](const std::string& a_error) { m_caller.m_error = a_error; });
    PushUploadComplete("u-first", "photo.png");
    EXPECT_TRUE(m_uploader->UploadedResources().empty());

    // Moves on by the one second that the queued answer is delayed.
    m_harness.Dispatch(1.0);
    ASSERT_TRUE(PumpUntilPosted(2));
    // No sorting needed: the first batch's post had arrived before the second batch began.
    EXPECT_EQ(m_server.Posts()[1].m_path, "/upload/second");
    EXPECT_EQ(m_server.Posts()[1].m_bytes, "second");
    PushUploadComplete("u-second", "photo.png");

    EXPECT_EQ(m_caller.m_uploaded, (std::vector<UploadedResource>{{"photo.png", "u-second"}}));
    EXPECT_EQ(first.m_calls, 0);
    // The replaced batch gets neither callback, so nothing clears the flag of the caller that
    // started it.
    EXPECT_TRUE(first.m_busy);
}

TEST_F(BackendUploaderMediaGatewayTest, ARefusedUploadUrlFailsWithTheBackendsErrorsAndPostsNothing) {
    // Only one answer is queued, so the first URL request is refused and the second gets its URL
    // from the handler. One refusal is enough to end the batch.
    Backend().QueueAnswer("UploadUrlRequest", ScriptedAnswer::WithErrors({{"error", "quota"}}));
    m_caller.Start(*m_uploader, {FRONT, BACK});
    Pump();

    EXPECT_FALSE(m_caller.m_busy);
    EXPECT_EQ(m_caller.m_error, R"({"error":"quota"})");
    // The other URL still answered, but the batch had ended.
    Pump();
    EXPECT_TRUE(m_server.Posts().empty());
    EXPECT_EQ(m_caller.m_calls, 1);
}

TEST_F(BackendUploaderMediaGatewayTest, AnUploadUrlAnswerWithoutAUrlFailsTheBatch) {
    // This answer is no refusal, but its JSON has no "url" member, and that ends the batch as an
    // unreadable answer.
    Backend().QueueAnswer("UploadUrlRequest", ScriptedAnswer::WithJson({{"address", "elsewhere"}}));
    const engine::LogCapture log;
    m_caller.Start(*m_uploader, {FRONT});
    Pump();

    EXPECT_EQ(m_caller.m_error, std::string(BackendUploaderMediaGateway::s_unreadableAnswerText));
}

TEST_F(BackendUploaderMediaGatewayTest, AFailedPostFailsTheBatchWithTheWebError) {
    m_server.AnswerPostsWith(500);
    m_caller.Start(*m_uploader, {FRONT});

    // Waits for the busy flag and not for the post, because the server records a post before its
    // status gets back to the uploader.
    ASSERT_TRUE(PumpUntil([&] { return !m_caller.m_busy; }));
    ASSERT_TRUE(m_caller.m_error);
    EXPECT_NE(m_caller.m_error->find("500"), std::string::npos);

    PushUploadComplete("u-front", FRONT.Key());
    EXPECT_EQ(m_caller.m_calls, 1);
}

TEST_F(BackendUploaderMediaGatewayTest, AMessageOfItsFileWithoutAnUploadIdFailsTheBatch) {
    const engine::LogCapture log;
    m_caller.Start(*m_uploader, {FRONT});
    ASSERT_TRUE(PumpUntilPosted(1));

    // The file name matches, so the message belongs to this batch, and the missing id fails it at
    // once instead of leaving it to the time limit.
    PushUploadComplete("", FRONT.Key());

    EXPECT_EQ(m_caller.m_error, std::string(BackendUploaderMediaGateway::s_unreadableAnswerText));
}

TEST_F(BackendUploaderMediaGatewayTest, AnUploaderDestroyedMidBatchCallsNobodyAndStopsListening) {
    m_caller.Start(*m_uploader, {FRONT});
    ASSERT_TRUE(PumpUntilPosted(1));

    m_uploader.reset();
    PushUploadComplete("u-front", FRONT.Key());
    // The message has tried the subscription; running past the limit tries the timer as well.
    AdvanceUnscaled(UploadSettings::kDefaultTimeLimitSeconds + 1.0);

    EXPECT_EQ(m_caller.m_calls, 0);
}

// Batches refused before anything is sent.
struct RefusedBatchCase {
    std::string_view m_name;
    std::vector<UploadResource> m_files;
    // The whole error text, compared for equality.
    std::string_view m_error;
};

// Rows print as their names in test listings.
void PrintTo(const RefusedBatchCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class BackendUploaderMediaGatewayRefusalTest : public BackendUploaderMediaGatewayTest,
                                               public testing::WithParamInterface<RefusedBatchCase> {};

TEST_P(BackendUploaderMediaGatewayRefusalTest, FailsAtOnceAndSendsNothing) {
    const engine::LogCapture log;
    // Nothing is pumped after this, so the refusal has to come from within the Upload call itself.
    m_caller.Start(*m_uploader, GetParam().m_files);

    EXPECT_FALSE(m_caller.m_busy);
    EXPECT_EQ(m_caller.m_error, std::string(GetParam().m_error));
    EXPECT_TRUE(Backend().Requests().empty());
    EXPECT_FALSE(m_uploader->IsUploading());
}

// In the last two rows FRONT is a good file, so one bad file refuses the whole batch. Names must
// differ because a completion message says which file it is about by name alone.
INSTANTIATE_TEST_SUITE_P(
    Table, BackendUploaderMediaGatewayRefusalTest,
    testing::Values(RefusedBatchCase{"NoFiles", {}, BackendUploaderMediaGateway::s_nothingToUploadText},
                    RefusedBatchCase{"FileWithoutName",
                                     {FRONT, UploadResource("", Bytes("x"))},
                                     BackendUploaderMediaGateway::s_unnamedFileText},
                    RefusedBatchCase{"TwoFilesOfOneName",
                                     {FRONT, UploadResource(FRONT.Key(), Bytes("x"))},
                                     BackendUploaderMediaGateway::s_sameNameText}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace backend
