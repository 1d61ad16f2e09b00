/*
 * Runs the downloader against a scripted backend and a loopback file server. A call asks the
 * backend for the URL of an upload id, fetches the bytes from that URL and hands its caller either
 * a picture or an error text. The fixture's URL handler and Serve both build paths with FilePath,
 * so the URL answered for an id leads to the file served for that id. The tests tell a cache
 * answer from a download by counting URL requests and server fetches, and read the cache and the
 * preference store to see what a call left behind.
 */
#include "backend/media/BackendDownloaderMediaGateway.h"

#include <cctype>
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
#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"
#include "platform/backendsdk/ScriptedAnswer.h"

namespace backend {
namespace {

using platform::backendsdk::ScriptedAnswer;

// Encodes a real picture, because the downloader refuses bytes that are not one. The test server
// stores file bodies as strings; building from the iterator range keeps NUL bytes that a C string
// would end at.
std::string PngText(int a_width, int a_height) {
    const std::vector<std::uint8_t> png = engine::Texture2D(a_width, a_height).EncodeToPNG();
    return {png.begin(), png.end()};
}

std::vector<std::uint8_t> Bytes(const std::string& a_text) {
    return {a_text.begin(), a_text.end()};
}

// Where the test backend serves a file: the id in hex, so that any id makes a plain URL path.
std::string FilePath(std::string_view a_uploadId) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string path = "/files/";
    for (const char character : a_uploadId) {
        // Two digits for each byte, high half first: "u-1" is 75 2d 31, so its path is
        // /files/752d31. Without the cast, a byte above 0x7F could be a negative char and index in
        // front of kHex.
        path += kHex[static_cast<unsigned char>(character) >> 4];
        path += kHex[static_cast<unsigned char>(character) & 0x0F];
    }
    return path;
}

// Records how one download ended.
struct Outcome {
    // Both callbacks count here, so a value of 1 means that exactly one of them ran, and ran once.
    int m_calls{};
    std::optional<Resource> m_picture;
    std::optional<std::string> m_error;
};

class BackendDownloaderMediaGatewayTest : public MediaTransferFixture {
protected:
    void SetUp() override {
        MediaTransferFixture::SetUp();
        // Answers for any id, whether or not a file is served for it. An id without a file
        // therefore gets a working URL that ends in the server's 404, not a refused URL request.
        Backend().SetHandler("UploadedFileUrlRequest", [this](const platform::backendsdk::WireRequest& a_request) {
            return ScriptedAnswer::WithJson(
                {{"url", m_server.Url(FilePath(a_request.m_attributes.value("uploadId", "")))}});
        });
    }

    void Serve(std::string_view a_uploadId, std::string a_bytes) {
        m_server.ServeFile(FilePath(a_uploadId), std::move(a_bytes));
    }

    // Starts a download whose outcome a_outcome records.
    static void Start(BackendDownloaderMediaGateway& a_downloader, const std::string& a_uploadId, Outcome& a_outcome,
                      SaveIntoCache a_save = SaveIntoCache::Yes, ForceDownload a_force = ForceDownload::No) {
        // The upload id is passed for both leading arguments, which is why the tests can look a
        // picture up in the cache by its upload id. The callbacks hold a_outcome by reference, so
        // it must outlive the download.
        a_downloader.GetResourceFromCacheOrDownload(
            a_uploadId, a_uploadId, a_save, a_force,
            [&a_outcome](const Resource& a_picture) {
                ++a_outcome.m_calls;
                a_outcome.m_picture = a_picture;
            },
            [&a_outcome](const std::string& a_error) {
                ++a_outcome.m_calls;
                a_outcome.m_error = a_error;
            });
    }
    // Starts a download and pumps until it ends, which a cache hit does within the call.
    Outcome Download(const std::string& a_uploadId, SaveIntoCache a_save = SaveIntoCache::Yes,
                     ForceDownload a_force = ForceDownload::No) {
        Outcome outcome;
        Start(m_downloader, a_uploadId, outcome, a_save, a_force);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function has to return one. If pumping gives up, the outcome comes back with m_calls at
        // 0 and neither result set.
        EXPECT_TRUE(PumpUntil([&] { return outcome.m_calls > 0; }));
        // The callbacks refer to the local outcome, so no download may still be running when this
        // function returns.
        EXPECT_EQ(m_downloader.DownloadsInFlight(), 0u);
        return outcome;
    }

    [[nodiscard]] std::size_t UrlRequests() { return Backend().RequestsFor("UploadedFileUrlRequest").size(); }

    // The limit of 4096 bytes is low enough for a failure row to exceed it with a small body.
    BackendDownloaderMediaGateway m_downloader{m_harness.Context(), m_web,
                                               DownloadSettings{.m_fetchLimits = {.m_maxResponseBytes = 4096}}};
};

TEST_F(BackendDownloaderMediaGatewayTest, AMissDownloadsAndCachesThenAHitAnswersFromTheCacheAlone) {
    const std::string avatar = PngText(4, 2);
    Serve("u-1", avatar);

    const Outcome first = Download("u-1");
    ASSERT_TRUE(first.m_picture);
    EXPECT_EQ(first.m_picture->Key(), "u-1");
    EXPECT_EQ(first.m_picture->Binary(), Bytes(avatar));
    EXPECT_EQ(UrlRequests(), 1u);
    EXPECT_EQ(Backend().RequestsFor("UploadedFileUrlRequest")[0].m_attributes.value("uploadId", ""), "u-1");

    // Both counts staying at 1 after this second call is what shows that neither the backend nor
    // the file server was asked again.
    const Outcome second = Download("u-1");
    EXPECT_EQ(second.m_picture, first.m_picture);
    EXPECT_EQ(UrlRequests(), 1u);
    EXPECT_EQ(m_server.Fetches(), 1);
}

TEST_F(BackendDownloaderMediaGatewayTest, AForcedDownloadFetchesAgainAndReplacesTheCachedPicture) {
    Serve("u-1", PngText(1, 1));
    ASSERT_TRUE(Download("u-1").m_picture);
    const std::string newer = PngText(3, 3);
    // Replaces the file on the server while the cache still holds the 1x1 picture, so the bytes
    // that come back tell which of the two answered.
    Serve("u-1", newer);

    const Outcome forced = Download("u-1", SaveIntoCache::Yes, ForceDownload::Yes);

    ASSERT_TRUE(forced.m_picture);
    EXPECT_EQ(forced.m_picture->Binary(), Bytes(newer));
    EXPECT_EQ(m_server.Fetches(), 2);
    EXPECT_EQ(Download("u-1").m_picture->Binary(), Bytes(newer));
    // One entry, not two: saving under a key that is already cached replaces its entry.
    EXPECT_EQ(m_downloader.Cache().Index().Resources().size(), 1u);
}

TEST_F(BackendDownloaderMediaGatewayTest, ADownloadNotToBeSavedLeavesTheCacheAlone) {
    Serve("u-1", PngText(1, 1));

    // The caller still gets its picture; only the saving is left out.
    ASSERT_TRUE(Download("u-1", SaveIntoCache::No).m_picture);

    EXPECT_FALSE(m_downloader.Cache().Get("u-1"));
    EXPECT_TRUE(m_downloader.Cache().Index().Resources().empty());
}

// Downloads that must fail and leave nothing in the cache.
struct FailedDownloadCase {
    std::string_view m_name;
    std::string_view m_uploadId;
    std::string m_served; // nothing served when empty
    // A part of the error text, not the whole of it.
    std::string_view m_errorHas;
};

// Rows print as their names in test listings.
void PrintTo(const FailedDownloadCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class BackendDownloaderMediaGatewayFailureTest : public BackendDownloaderMediaGatewayTest,
                                                 public testing::WithParamInterface<FailedDownloadCase> {};

TEST_P(BackendDownloaderMediaGatewayFailureTest, FailsAndCachesNothing) {
    const FailedDownloadCase& row = GetParam();
    if (!row.m_served.empty()) Serve(row.m_uploadId, row.m_served);
    const engine::LogCapture log;

    const Outcome outcome = Download(std::string(row.m_uploadId));

    EXPECT_EQ(outcome.m_calls, 1);
    // Fatal, since the next check dereferences the error.
    ASSERT_TRUE(outcome.m_error);
    EXPECT_NE(outcome.m_error->find(row.m_errorHas), std::string::npos) << *outcome.m_error;
    EXPECT_FALSE(m_downloader.Cache().Get(std::string(row.m_uploadId)));
    EXPECT_TRUE(m_downloader.Cache().Index().Resources().empty());
}

// Each row fails for its own reason. A PNG's signature and header chunk take 33 bytes, so the
// first 40 keep the header whole and cut the file in the chunk after it: reading the header alone
// would not reveal the damage. The 8192 bytes are twice the limit, and although they are no
// picture either, the size is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Table, BackendDownloaderMediaGatewayFailureTest,
    testing::Values(FailedDownloadCase{"MissingFile", "u-missing", "", "404"},
                    FailedDownloadCase{"NotAPicture", "u-text", "<html>hello</html>", "not a picture"},
                    FailedDownloadCase{"TruncatedPicture", "u-cut", PngText(8, 8).substr(0, 40), "not a picture"},
                    FailedDownloadCase{"LargerThanTheLimit", "u-big", std::string(8192, 'x'), "larger than 4096"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(BackendDownloaderMediaGatewayTest, ARefusedUrlRequestFailsWithTheBackendsErrors) {
    // A queued answer is taken before the fixture's handler, which would have given this id a URL.
    // The backend's errors reach the caller as JSON text.
    Backend().QueueAnswer("UploadedFileUrlRequest", ScriptedAnswer::WithErrors({{"uploadId", "UNKNOWN"}}));

    const Outcome outcome = Download("u-unknown");

    EXPECT_EQ(outcome.m_error, R"({"uploadId":"UNKNOWN"})");
    EXPECT_EQ(m_server.Fetches(), 0);
}

TEST_F(BackendDownloaderMediaGatewayTest, AnEmptyUploadIdFailsWithoutAsking) {
    const Outcome outcome = Download("");

    EXPECT_EQ(outcome.m_error, std::string(BackendDownloaderMediaGateway::NO_UPLOAD_ID_TEXT));
    // The handler would have answered even an empty id, so a count of zero shows that the
    // downloader itself turned it down.
    EXPECT_EQ(UrlRequests(), 0u);
}

TEST_F(BackendDownloaderMediaGatewayTest, ADownloaderDestroyedMidFetchCallsNobody) {
    Serve("u-1", PngText(1, 1));
    // Lives outside the inner scope, so that a callback arriving after the downloader has gone
    // would still be counted.
    int calls = 0;
    {
        BackendDownloaderMediaGateway downloader(m_harness.Context(), m_web);
        downloader.GetResourceFromCacheOrDownload(
            "u-1", "u-1", SaveIntoCache::Yes, ForceDownload::No, [&](const Resource&) { ++calls; },
            [&](const std::string&) { ++calls; });
        // One pump gets the call under way before the end of the scope destroys the downloader.
        Pump();
    }
    // There is no event to wait for when nothing should happen, so a fixed number of pumps gives a
    // late response its chance to arrive.
    for (int pass = 0; pass < 50; ++pass)
        Pump();

    EXPECT_EQ(calls, 0);
}

TEST_F(BackendDownloaderMediaGatewayTest, ASharedDownloaderLetGoMidCallStillFillsTheCacheAnswersAndThenGoes) {
    Serve("u-1", PngText(1, 1));
    Outcome outcome;
    // Shared ownership is the difference from the test above: a downloader on the stack ends with
    // its scope and answers nobody, while this one is kept alive by its running call.
    auto downloader = std::make_shared<BackendDownloaderMediaGateway>(m_harness.Context(), m_web);
    const std::weak_ptr<BackendDownloaderMediaGateway> watch = downloader;
    Start(*downloader, "u-1", outcome);
    // Drops the test's only owning pointer. The weak pointer does not own, so if it has not
    // expired, the call must hold a reference of its own.
    downloader.reset();
    ASSERT_FALSE(watch.expired()) << "held while its call runs";

    ASSERT_TRUE(PumpUntil([&] { return outcome.m_calls > 0; }));
    EXPECT_EQ(outcome.m_calls, 1);
    EXPECT_TRUE(outcome.m_picture) << outcome.m_error.value_or("");
    // Asked of the preference store directly, because the downloader and its Cache() are gone by
    // now.
    EXPECT_TRUE(engine::Preferences::HasKey(MediaCache::PictureKey("u-1"))) << "what it stores on success is kept";
    EXPECT_TRUE(watch.expired()) << "it goes once the call has ended";
    EXPECT_EQ(m_harness.Context().AwaitedAnswers(), 0u);
}

// Upload ids come from the backend and from other players' records: none may reach another entry of the
// preference store.
class BackendDownloaderMediaGatewayHostileIdTest : public BackendDownloaderMediaGatewayTest,
                                                   public testing::WithParamInterface<std::string_view> {};

TEST_P(BackendDownloaderMediaGatewayHostileIdTest, CannotOverwriteAnotherEntry) {
    const std::string id(GetParam());
    engine::Preferences::SetString("lastAuthenticatedPlayer", R"({"userName":"ana"})");
    // The entry that "../x" would reach if an id were followed like a path.
    engine::Preferences::SetString("x", "kept");
    Serve("u-earlier", PngText(1, 1));
    // Gives the index an entry to lose before the id under test is saved.
    ASSERT_TRUE(Download("u-earlier").m_picture);
    const std::string hostile = PngText(2, 2);
    Serve(id, hostile);

    const Outcome outcome = Download(id);

    ASSERT_TRUE(outcome.m_picture) << outcome.m_error.value_or("");
    EXPECT_EQ(engine::Preferences::GetString("lastAuthenticatedPlayer"), R"({"userName":"ana"})");
    EXPECT_EQ(engine::Preferences::GetString("x"), "kept");
    EXPECT_TRUE(engine::Preferences::HasKey(MediaCache::PictureKey(id)));
    const CachedResources index = m_downloader.Cache().Index();
    // The index lives under the key "cachedResources", which is also one of the ids. Had that
    // picture been stored under its bare id, it would have overwritten the index; two entries in
    // the order they were saved show that it did not.
    ASSERT_EQ(index.Resources().size(), 2u);
    EXPECT_EQ(index.Resources()[1].Key(), id);
    EXPECT_EQ(Download(id).m_picture->Binary(), Bytes(hostile));
    EXPECT_EQ(Download("u-earlier").m_picture->Binary(), Bytes(PngText(1, 1)));
}

INSTANTIATE_TEST_SUITE_P(Table, BackendDownloaderMediaGatewayHostileIdTest,
                         testing::Values("lastAuthenticatedPlayer", "cachedResources", "../x", "..%2Fx"),
                         [](const auto& a_info) {
                             std::string name;
                             // gtest wants test names made of letters, digits and underscores, and
                             // no two alike within a suite. "../x" becomes "___x" and "..%2Fx"
                             // becomes "___2Fx", so the rows stay distinct.
                             for (const char character : a_info.param)
                                 name += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
                             return name;
                         });

} // namespace
} // namespace backend
