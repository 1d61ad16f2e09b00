/*
 * Checks FiscalDataGateWay against a scripted backend and a scripted uploader. The pending-list
 * operations are table rows run through the shared checks of GatewayTest: an answer is queued, the
 * operation is called, and Dispatch delivers the answer to callbacks that record it. The photo
 * operations bypass the backend: the test ends their upload batch by hand with Succeed or Fail and
 * looks at the record or error text that comes back. The three photo operations share one busy
 * flag, so a test that starts an upload has to end it before another photo call can get through.
 */
#include "backend/gateways/FiscalDataGateWay.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"
#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"
#include "tests/backend/gateways/GatewayTestSupport.h"
#include "backend/gateways/PhotoUpload.h"
#include "tests/backend/gateways/ScriptedUploader.h"

namespace backend {
namespace {

using Row = OperationCase<FiscalDataGateWay>;
using MissingValue = MissingValueCase<FiscalDataGateWay>;
using services::ZVKFiscalDataValidationEventData;

// Kept as std::string because the tables store them in string vectors and UploadedResource is
// given them as strings.
const std::string FRONT_KEY{PlayerFiscalDataDTO::FrontImageKey};
const std::string BACK_KEY{PlayerFiscalDataDTO::BackImageKey};

class FiscalDataGateWayTest : public GatewayTest<FiscalDataGateWay> {
protected:
    // The raw pointer is taken before the move, since the unique_ptr is null afterwards. It stays
    // valid for as long as m_gateway holds the uploader.
    FiscalDataGateWayTest() {
        auto uploader = std::make_unique<ScriptedUploader>();
        m_uploader = uploader.get();
        m_gateway = std::make_unique<FiscalDataGateWay>(m_harness.Context(), std::move(uploader));
    }

    // Records the upload ids of the record a photo operation hands back, as "front/back".
    [[nodiscard]] Success<PlayerFiscalDataDTO> UploadIds() {
        // The lambda holds the fixture's address, so it may run only while the test is alive. A
        // record with front "u-f" and no back id is noted as "u-f/".
        return [this](const PlayerFiscalDataDTO& a_record) {
            m_uploadIds.push_back(a_record.UploadIdDniFront() + "/" + a_record.UploadIdDniBack());
        };
    }

    // Owned by the gateway.
    ScriptedUploader* m_uploader{};
    // One entry per success callback, so its size also tells how many photo calls succeeded.
    std::vector<std::string> m_uploadIds;
};

// The operations over the pending list ---------------------------------------------------------------------

class FiscalDataGateWayOperationTest : public FiscalDataGateWayTest, public testing::WithParamInterface<Row> {};

// The answer is queued before the call but delivered by Dispatch, which lets the check see the
// call pending in between.
TEST_P(FiscalDataGateWayOperationTest, SendsItsEventAndHandsOverTheRecord) {
    ExpectSentAndRead(GetParam());
}

// No row here sets a failure form, so all take the default Text form: one not-authenticated event,
// then the answer's errors as text.
TEST_P(FiscalDataGateWayOperationTest, ReportsTheNotAuthorisedAnswerInItsForm) {
    ExpectNotAuthorisedInItsForm(GetParam());
}

// In the Text form the time-out is reported and the call goes out again with identical attributes,
// client request id included. The second queued answer then reaches the success callback.
TEST_P(FiscalDataGateWayOperationTest, ReportsATimeOutInItsForm) {
    ExpectTimeOutInItsForm(GetParam());
}

// A row lists name, call, event, attributes, time limit, script data and the fragment that the
// recorded success must contain. The fragment is searched for in the dumped value, so
// `"name":"Ana"` matches without spelling out the whole record.
INSTANTIATE_TEST_SUITE_P(
    Table, FiscalDataGateWayOperationTest,
    testing::Values(
        Row{"GetData",
            [](FiscalDataGateWay& a_gateway, Outcomes& a_seen) {
                a_gateway.GetData(a_seen.Ok<FiscalDataDTO>(), a_seen.Error());
            },
            "FiscalData_GetFiscalData", Bare("FiscalData_GetFiscalData"), s_tenSeconds,
            R"({"myFiscalData":{"name":"Ana","paypalEmail":"a@b.c"}})", R"("name":"Ana")"},
        Row{"UpdateData",
            [](FiscalDataGateWay& a_gateway, Outcomes& a_seen) {
                // The attributes are compared as exact text, so member order and the ".0" of the
                // date count. The status 0 is not passed in: it is what the record holds by
                // default, and a default ErrorFields gives the seven false members. The answer's 1
                // comes back as a FiscalDataStatus, which is recorded as its number, "ok 1".
                a_gateway.UpdateData(FiscalDataDTO("Ana", "Ruiz", 1700000000000.0, "Calle 1", "a@b.c", "u-f", "u-b",
                                                   ErrorFields(), true),
                                     a_seen.Ok<store::FiscalDataStatus>(), a_seen.Error());
            },
            "FiscalData_UpdateFiscalData",
            With("FiscalData_UpdateFiscalData",
                 R"("fiscalData":{"name":"Ana","lastName":"Ruiz","expirationDateDNI":1700000000000.0,)"
                 R"("fiscalAdress":"Calle 1","paypalEmail":"a@b.c","uploadDNIFront":"u-f","uploadDNIBack":"u-b",)"
                 R"("moneyTransferInProcess":true,"fiscalDataStatus":0,"errorFields":{"name":false,"lastName":false,)"
                 R"("expirationDateDNI":false,"fiscalAdress":false,"paypalEmail":false,"uploadDNIFront":false,)"
                 R"("uploadDNIBack":false}})"),
            s_tenSeconds, R"({"fiscalDataUpdatedOk":1})", "ok 1"},
        Row{"GetFiscalDataNotification",
            [](FiscalDataGateWay& a_gateway, Outcomes& a_seen) {
                // The callback takes an optional, because an answer may hold no notification. Here
                // it holds one, so the record itself is dumped; the empty case is a row of the
                // missing-value table.
                a_gateway.GetFiscalDataNotification(a_seen.Ok<std::optional<ZVKFiscalDataValidationEventData>>(),
                                                    a_seen.Error());
            },
            "Player_GetFiscalDataNotification", Bare("Player_GetFiscalDataNotification"), s_tenSeconds,
            R"({"fiscalDataNotification":{"fiscalDataId":"f-1","validated":true}})", R"("fiscalDataId":"f-1")"},
        Row{"FiscalDataNotificationRead",
            [](FiscalDataGateWay& a_gateway, Outcomes& a_seen) {
                // The success callback takes no value, so an empty script data object is enough
                // and the outcome is a plain "ok".
                a_gateway.FiscalDataNotificationRead("f-1", a_seen.Done(), a_seen.Error());
            },
            "Player_FiscalDataNotificationRead", With("Player_FiscalDataNotificationRead", R"("fiscalDataId":"f-1")"),
            s_tenSeconds, R"({})", "ok"},
        Row{"CheckPaypalAccountFree",
            [](FiscalDataGateWay& a_gateway, Outcomes& a_seen) {
                a_gateway.CheckPaypalAccountFree("a@b.c", a_seen.Ok<bool>(), a_seen.Error());
            },
            "FiscalData_CheckPaypalAccountFree",
            With("FiscalData_CheckPaypalAccountFree", R"("paypalAccount":"a@b.c")"), s_tenSeconds,
            R"({"paypalAccountFree":true})", "ok true"}),
    OperationName());

class FiscalDataGateWayMissingValueTest : public FiscalDataGateWayTest,
                                          public testing::WithParamInterface<MissingValue> {};

// The answer's script data is `{"other":1}`: it is present but lacks the member the operation
// reads. An answer with no script data at all is a separate test below.
TEST_P(FiscalDataGateWayMissingValueTest, GivesTheFallback) {
    ExpectReadWithoutItsValue(GetParam());
}

// Each of these readers falls back instead of failing, so the outcomes start with "ok" and the
// failure callback stays unused.
INSTANTIATE_TEST_SUITE_P(
    Table, FiscalDataGateWayMissingValueTest,
    testing::Values(MissingValue{"UpdateIsUnespecified",
                                 [](FiscalDataGateWay& a_gateway, Outcomes& a_seen) {
                                     // What is sent does not matter here, so a default record will
                                     // do. The missing status reads as the enumerator with value
                                     // 0.
                                     a_gateway.UpdateData(FiscalDataDTO(), a_seen.Ok<store::FiscalDataStatus>(),
                                                          a_seen.Error());
                                 },
                                 "FiscalData_UpdateFiscalData", "ok 0"},
                    MissingValue{"PaypalAccountIsNotFree",
                                 [](FiscalDataGateWay& a_gateway, Outcomes& a_seen) {
                                     // Without the value the account counts as not free, so an
                                     // incomplete answer cannot let an account through as
                                     // available.
                                     a_gateway.CheckPaypalAccountFree("a@b.c", a_seen.Ok<bool>(), a_seen.Error());
                                 },
                                 "FiscalData_CheckPaypalAccountFree", "ok false"},
                    MissingValue{"NotificationIsNone",
                                 [](FiscalDataGateWay& a_gateway, Outcomes& a_seen) {
                                     // An empty optional is dumped as null, which tells "no
                                     // notification" apart from a notification with default
                                     // fields.
                                     a_gateway.GetFiscalDataNotification(
                                         a_seen.Ok<std::optional<ZVKFiscalDataValidationEventData>>(), a_seen.Error());
                                 },
                                 "Player_GetFiscalDataNotification", "ok null"}),
    OperationName());

// The answer is an empty JSON object with no script data in it, one level further out than in the
// missing-value table. The caller still gets a success with status 0, so the log line is the only
// trace that the value was absent.
TEST_F(FiscalDataGateWayTest, AnUpdateAnswerWithoutScriptDataIsUnespecifiedAfterALogLine) {
    Backend().QueueAnswer("FiscalData_UpdateFiscalData",
                          platform::backendsdk::ScriptedAnswer::WithJson(nlohmann::ordered_json::object()));
    m_gateway->UpdateData(FiscalDataDTO(), m_outcomes.Ok<store::FiscalDataStatus>(), m_outcomes.Error());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"ok 0"});
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, "fiscalDataUpdatedOk"));
}

// Photo uploads ----------------------------------------------------------------------------------------------

using PhotoCall = std::function<void(FiscalDataGateWay&, Success<PlayerFiscalDataDTO>, TextFailure)>;

// One-byte lists serve as images, since these tests look at keys and upload ids rather than at the
// bytes. The record starts without upload ids, so whatever ids it holds afterwards came from the
// upload.
PhotoCall BothPhotos() {
    return [](FiscalDataGateWay& a_gateway, Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure) {
        a_gateway.UpdatePlayerDniPhotos(PlayerFiscalDataDTO(), {{1}, {2}}, std::move(a_success), std::move(a_failure));
    };
}

PhotoCall FrontPhoto() {
    return [](FiscalDataGateWay& a_gateway, Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure) {
        a_gateway.UpdatePlayerDniFrontPhoto(PlayerFiscalDataDTO(), {{1}}, std::move(a_success), std::move(a_failure));
    };
}

// The back photo is the first and only image of its own list, not the second of a front and back
// pair.
PhotoCall BackPhoto() {
    return [](FiscalDataGateWay& a_gateway, Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure) {
        a_gateway.UpdatePlayerDniBackPhoto(PlayerFiscalDataDTO(), {{2}}, std::move(a_success), std::move(a_failure));
    };
}

// One photo operation, the keys it must upload and the ids it must write.
struct PhotoCase {
    std::string m_name;
    PhotoCall m_call;
    // In upload order. The first one is also the key named in the error when none of them comes
    // back.
    std::vector<std::string> m_keys;
    // The upload ids written, as "front/back", when the backend stored the front as "u-f" and the back as "u-b".
    std::string m_written;
};

// Found by googletest through argument-dependent lookup; without it a failing row would be shown
// as raw bytes.
void PrintTo(const PhotoCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class FiscalDataGateWayPhotoTest : public FiscalDataGateWayTest, public testing::WithParamInterface<PhotoCase> {};

// The results are given back first and front second, so ids assigned by position instead of by key
// would end up swapped.
TEST_P(FiscalDataGateWayPhotoTest, UploadsItsPhotosAndWritesOnlyTheirUploadIds) {
    const PhotoCase& row = GetParam();
    row.m_call(*m_gateway, UploadIds(), m_outcomes.Error());
    // An assertion that stops the test, because the next line reads batch 0.
    ASSERT_EQ(m_uploader->Batches().size(), 1u);
    EXPECT_EQ(m_uploader->Keys(0), row.m_keys);
    // Every upload of the batch is reported; the operation takes the ones of its own keys.
    m_uploader->Succeed(0, {UploadedResource(BACK_KEY, "u-b"), UploadedResource(FRONT_KEY, "u-f")});
    // An id the operation did not ask for is left out: the Front row expects "u-f/" although "u-b"
    // was reported as well.
    EXPECT_EQ(m_uploadIds, std::vector<std::string>{row.m_written});
    // The photo operation only hands back the record; it sends no backend request of its own.
    EXPECT_TRUE(Backend().Requests().empty());
}

// The second call is always the one for both photos, whichever operation failed first, so the flag
// must be free for the others too.
TEST_P(FiscalDataGateWayPhotoTest, FreesTheSharedFlagWhenTheUploadFails) {
    const PhotoCase& row = GetParam();
    row.m_call(*m_gateway, UploadIds(), m_outcomes.Error());
    m_uploader->Fail(0, "HTTP 413");
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"error HTTP 413"});
    BothPhotos()(*m_gateway, UploadIds(), m_outcomes.Error());
    EXPECT_EQ(m_uploader->Batches().size(), 2u);
}

// An upload that succeeded but lacks a wanted key counts as a failure. With both keys missing, the
// Both row still expects a single error, the one for the front key, and no record.
TEST_P(FiscalDataGateWayPhotoTest, FailsWhenTheUploadListLacksOneOfItsKeys) {
    const PhotoCase& row = GetParam();
    row.m_call(*m_gateway, UploadIds(), m_outcomes.Error());
    m_uploader->Succeed(0, {UploadedResource("someone-else.png", "u-x")});
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"error " + MissingUploadText(row.m_keys.front())});
    EXPECT_TRUE(m_uploadIds.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FiscalDataGateWayPhotoTest,
                         testing::Values(PhotoCase{"Both", BothPhotos(), {FRONT_KEY, BACK_KEY}, "u-f/u-b"},
                                         PhotoCase{"Front", FrontPhoto(), {FRONT_KEY}, "u-f/"},
                                         PhotoCase{"Back", BackPhoto(), {BACK_KEY}, "/u-b"}),
                         OperationName());

// Two photo operations that overlap: the first holds the flag, the second must be dropped.
struct SharedFlagCase {
    std::string m_name;
    PhotoCall m_running;
    PhotoCall m_dropped;
};

void PrintTo(const SharedFlagCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class FiscalDataGateWaySharedFlagTest : public FiscalDataGateWayTest,
                                        public testing::WithParamInterface<SharedFlagCase> {};

// The dropped call gets its own Outcomes, so a callback wrongly run for it cannot be mistaken for
// one of the running call.
TEST_P(FiscalDataGateWaySharedFlagTest, DropsAnyPhotoCallWhileAnotherUploads) {
    const SharedFlagCase& row = GetParam();
    row.m_running(*m_gateway, UploadIds(), m_outcomes.Error());
    Outcomes dropped;
    // Done() takes no argument, so this lambda ignores the record and calls it, which would record
    // "ok".
    row.m_dropped(
        *m_gateway, [&dropped](const PlayerFiscalDataDTO&) { dropped.Done()(); }, dropped.Error());
    EXPECT_EQ(m_uploader->Batches().size(), 1u);
    // Both keys are reported so that whichever operation is running finds the ones it needs.
    m_uploader->Succeed(0, {UploadedResource(FRONT_KEY, "u-f"), UploadedResource(BACK_KEY, "u-b")});
    EXPECT_EQ(m_uploadIds.size(), 1u);
    EXPECT_TRUE(dropped.Seen().empty());
}

// The three pairs put every photo operation once in the running place and once in the dropped
// place.
INSTANTIATE_TEST_SUITE_P(Table, FiscalDataGateWaySharedFlagTest,
                         testing::Values(SharedFlagCase{"BothThenFront", BothPhotos(), FrontPhoto()},
                                         SharedFlagCase{"FrontThenBack", FrontPhoto(), BackPhoto()},
                                         SharedFlagCase{"BackThenBoth", BackPhoto(), BothPhotos()}),
                         OperationName());

// The fixture holds its gateway in a unique_ptr, which cannot share ownership, so this test makes
// its own through make_shared.
TEST_F(FiscalDataGateWayTest, ASharedGatewayLetGoDuringItsPhotoUploadStillReportsTheFailureAndThenGoes) {
    auto uploader = std::make_unique<ScriptedUploader>();
    // Bound before the move. The uploader then lives and dies with the gateway, so this reference
    // is usable only while the gateway exists.
    const ScriptedUploader& scripted = *uploader;
    auto gateway = std::make_shared<FiscalDataGateWay>(m_harness.Context(), std::move(uploader));
    const std::weak_ptr<FiscalDataGateWay> watch = gateway;
    BothPhotos()(*gateway, UploadIds(), m_outcomes.Error());
    gateway.reset();
    // Must stop the test when it fails: with the gateway gone, the uploader used next would be
    // gone too.
    ASSERT_FALSE(watch.expired()) << "held while its upload runs";

    scripted.Fail(0, "HTTP 413");

    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"error HTTP 413"});
    // The upload held the last owning reference. From here on the scripted uploader is destroyed
    // as well and must not be touched.
    EXPECT_TRUE(watch.expired()) << "it goes once the upload has reported";
    EXPECT_EQ(m_harness.Context().AwaitedAnswers(), 0u);
}

// Too few images is a caller's error, thrown at once instead of going to the failure callback. The
// front upload at the end starts a batch, which shows that the refused calls did not leave the
// flag set.
TEST_F(FiscalDataGateWayTest, APhotoCallWithTooFewImagesIsRefusedAndLeavesTheFlagFree) {
    EXPECT_THROW(m_gateway->UpdatePlayerDniPhotos(PlayerFiscalDataDTO(), {{1}}, {}, {}), std::invalid_argument);
    EXPECT_THROW(m_gateway->UpdatePlayerDniBackPhoto(PlayerFiscalDataDTO(), {}, {}, {}), std::invalid_argument);
    EXPECT_TRUE(m_uploader->Batches().empty());
    FrontPhoto()(*m_gateway, UploadIds(), {});
    EXPECT_EQ(m_uploader->Batches().size(), 1u);
}

} // namespace
} // namespace backend
