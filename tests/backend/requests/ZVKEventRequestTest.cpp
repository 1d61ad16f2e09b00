/*
 * Checks how event requests look on the wire and how their answers are read. One parameterized
 * test does the bulk: a row pairs a request with the exact attributes text and time limit it must
 * carry and, if its type can read an answer, with sample script data and the expected readings.
 * Event derives both the sending closure and the reader from one request type. The test queues the
 * request through a gateway on a fresh harness, then hands made-up answers straight to the reader,
 * so the two halves share no round trip. Smaller tests cover optional attributes, password
 * masking, fallback logging and null or mistyped values.
 */
#include "backend/requests/ZVKEventRequest.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/backend/BackendHarness.h"
#include "backend/cipher/LocationPreProcessor.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/pipeline/AbstractGateway.h"
#include "backend/requests/alert/GetAlertsCount_Request.h"
#include "backend/requests/arcade/Arcade_ArcadeLevelCompleted_Request.h"
#include "backend/requests/arcade/Arcade_GetMyArcadeProfile_Request.h"
#include "backend/requests/fiscaldata/FiscalData_CheckPaypalAccountFree_Request.h"
#include "backend/requests/fiscaldata/FiscalData_GetFiscalData_Request.h"
#include "backend/requests/fiscaldata/FiscalData_UpdateFiscalData_Request.h"
#include "backend/requests/game/ClickerMultiplayerMiniGame_Click_Request.h"
#include "backend/requests/notification/Notification_GetLoserPrizeNotification_Request.h"
#include "backend/requests/notification/Player_LoserPrizeRead_Request.h"
#include "backend/requests/notification/Player_LoserPrize_Request.h"
#include "backend/requests/notification/RetryNotification_GetNotifications_Request.h"
#include "backend/requests/notification/RetryNotification_NotificationRead_Request.h"
#include "backend/requests/player/EmailActivationCode_Request.h"
#include "backend/requests/player/FiscalData_FiscalDataNotificationRead_Request.h"
#include "backend/requests/player/FiscalData_GetFiscalDataNotification_Request.h"
#include "backend/requests/player/PlayerConfiguration_UpdateLanguage_Request.h"
#include "backend/requests/player/PlayerConfiguration_UpdateTutorialState_Request.h"
#include "backend/requests/player/Player_ClaimMoney_Request.h"
#include "backend/requests/player/Player_GetBuyLivesInfo_Request.h"
#include "backend/requests/player/Player_GetConscienceRanking_Request.h"
#include "backend/requests/player/Player_GetGeneralRanking_Request.h"
#include "backend/requests/player/Player_GetMoneyTransferNotification_Request.h"
#include "backend/requests/player/Player_GetMyProfile_Request.h"
#include "backend/requests/player/Player_GetMyWalletTransactionsHistory_Request.h"
#include "backend/requests/player/Player_GetOtherPlayer_Request.h"
#include "backend/requests/player/Player_GetWallet_Request.h"
#include "backend/requests/player/Player_GetWebClaimMoney_Request.h"
#include "backend/requests/player/Player_Logout_Request.h"
#include "backend/requests/player/Player_MoneyTransferNotificationRead_Request.h"
#include "backend/requests/player/Player_RateUsLater_Request.h"
#include "backend/requests/player/Player_RateUsWalletBack_Request.h"
#include "backend/requests/player/Player_RateUsWon_Request.h"
#include "backend/requests/player/Player_RateUsYes_Request.h"
#include "backend/requests/player/Player_RemoveAccount_Request.h"
#include "backend/requests/player/Player_Report_Request.h"
#include "backend/requests/player/Player_SetEmail_Request.h"
#include "backend/requests/player/Player_SetIsUpToDateTermsOfServiceToTrue_Request.h"
#include "backend/requests/player/Player_SetPassword_Request.h"
#include "backend/requests/player/Player_UpdateEmail_Request.h"
#include "backend/requests/player/Player_UpdatePlayerProfile_Request.h"
#include "backend/requests/player/Player_UpdatePlayerPushNotificationsEnabled_Request.h"
#include "backend/requests/player/Player_ValidateInvitation_Request.h"
#include "backend/requests/project/Player_GetCompilationNumber_Request.h"
#include "backend/requests/store/House_PimboCustomDress_Request.h"
#include "backend/requests/store/Store_BuyAccessory_Request.h"
#include "backend/requests/store/Store_BuyDudid_Request.h"
#include "backend/requests/store/Store_BuyLives_Request.h"
#include "backend/requests/store/Store_BuyPowerUp_Request.h"
#include "backend/requests/store/Store_DressAccessories_Request.h"
#include "backend/requests/store/Store_DressAccessory_Request.h"
#include "backend/requests/store/Store_GetCategory_Request.h"
#include "backend/requests/store/Store_GetCurrentPowerUps_Request.h"
#include "backend/requests/store/Store_GetSubcategory_Request.h"
#include "backend/requests/tapper/Home_PodiumPimboCustom_Request.h"
#include "backend/requests/tapper/Tapper_CanPlayToTapper_Request.h"
#include "backend/requests/tapper/Tapper_CheckIfLeaderboardEntryUpdated_Request.h"
#include "backend/requests/tapper/Tapper_CheckIfTapperInFirstDeathTime_Request.h"
#include "backend/requests/tapper/Tapper_GetActiveTapperRanking_Request.h"
#include "backend/requests/tapper/Tapper_GetCurrentTapperAndNextProgrammed_Request.h"
#include "backend/requests/tapper/Tapper_GetLastTapperRanking_Request.h"
#include "backend/requests/tapper/Tapper_GetPimboInfoAttackAndDefense_Request.h"
#include "backend/requests/tapper/Tapper_GetPimboOponent_Request.h"
#include "backend/requests/tapper/Tapper_GetTapperPendingResult_Request.h"
#include "backend/requests/tapper/Tapper_IncreaseTaps_Request.h"
#include "backend/requests/tapper/Tapper_ScoreHit_Request.h"
#include "backend/requests/tapper/Tapper_SendParticipationReportDTO_Request.h"
#include "backend/requests/tapper/Tapper_SendParticipationReport_Request.h"
#include "backend/requests/tapper/Tapper_SubscribeToTapper_Request.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace backend {
namespace {

using platform::backendsdk::BackendAnswer;
using platform::backendsdk::WireRequest;

// Compared with WireRequest::m_timeLimitMs, so the unit is milliseconds: 10000 is ten seconds.
constexpr std::optional<std::int64_t> TEN_SECONDS{10000};
// An empty optional: the row expects the request to reach the wire with no time limit of its own.
// It is a real expectation, since a request that did set a limit would fail the comparison.
constexpr std::optional<std::int64_t> SDK_DEFAULT{};
// What a reader gives when it cannot give a value.
constexpr std::string_view FAILS{"fails"};

// Sends requests through the pipeline, as the gateways do, so that the wire shows the client request id.
class WireGateway final : public AbstractGateway {
public:
    // The context is passed on to the base by reference, so the harness that owns it has to
    // outlive the gateway.
    explicit WireGateway(BackendContext& a_context) : AbstractGateway(a_context) {}

    // Hands the pipeline a factory instead of the request itself. The lambda holds its own copy of
    // a_request, so it does not matter to the pipeline whether the caller's object still exists
    // when the factory runs. The last two arguments deal with the answer, which these tests leave
    // unread here; reading is checked apart, through ReaderOf.
    template <typename Request> void Send(const Request& a_request) {
        Queue(
            "Golden", [a_request] { return a_request; }, Unread({}), TextForm({}));
    }
};

// What reading an answer gives, written as JSON text.
template <typename T> std::string Describe(const T& a_value) {
    // Turning the value into JSON text gives answers of unrelated types one comparable form: a
    // bool becomes true, an empty optional null, an empty list [], an enum its number. The rows
    // look for pieces such as "gold":3 with no space after the colon, so they depend on Dump
    // staying compact.
    return engine::json::Dump(engine::json::ToJson(a_value));
}

// What the reader gives for a successful answer with these script data; none for no script data at all.
using Reader = std::function<std::string(const std::optional<engine::json::Json>& a_scriptData)>;

// Builds the reader of a request type at compile time. A type whose answer can be deserialized
// gets a closure that wraps script data in an answer and describes the result; other types get an
// empty Reader, which tests as false. The row test uses that emptiness to notice a type that
// gained or lost its reader.
template <typename Request> Reader ReaderOf() {
    // The requires expression asks whether BuildResponse(answer).Deserialize() compiles for this
    // type. With if constexpr the untaken branch is not instantiated, so request types without
    // such an answer still compile here.
    if constexpr (requires(const BackendAnswer& a_answer) { Request::BuildResponse(a_answer).Deserialize(); }) {
        // Takes an optional so that a caller can tell two cases apart: an empty object means
        // script data without the key, nullopt means an answer with no script data whatever. Some
        // readers treat them differently.
        return [](const std::optional<engine::json::Json>& a_scriptData) -> std::string {
            engine::json::Json answer{{"kind", "CustomEventResponse"}};
            // On nullopt the scriptData key is left out of the answer altogether; it is not
            // written as null or as an empty object.
            if (a_scriptData) answer["scriptData"] = *a_scriptData;
            // AnswerReadError alone is turned into a value the rows can expect. Another exception
            // type passes through and fails the test, so a reader that breaks in an unforeseen way
            // is not mistaken for one that refuses properly.
            try {
                return Describe(Request::BuildResponse(BackendAnswer(answer)).Deserialize());
            } catch (const AnswerReadError&) {
                // The bare word cannot be confused with a described value, because JSON text for a
                // string would carry quotes and the literals are true, false and null.
                return std::string(FAILS);
            }
        };
    } else {
        // An empty std::function. Calling it would throw std::bad_function_call, so the row test
        // checks for it before use.
        return {};
    }
}

// What a row expects of its reader in three situations. The members are views and own nothing: the
// rows fill them from string literals and FAILS, which live as long as the program. A std::string
// built on the spot would be gone before the test runs.
struct Reads {
    // Script data holding the answer key, and a piece of what reading it gives.
    std::string_view m_scriptData;
    // Searched for inside the described value, so a row can name one field of a record and need
    // not spell out the others that the reader fills in.
    std::string_view m_gives;
    // What the reader gives when the key is absent, and when the answer has no script data.
    std::string_view m_withoutKey;
    // Unlike m_gives, this and m_withoutKey are compared with the whole reading. They are kept
    // apart because readers may differ: the Notification_GetRetryNotifications row fails without
    // the key but gives [] without script data.
    std::string_view m_withoutScriptData;
};

// One row of the table. Request classes are unrelated types as far as the table is concerned, so
// the sending and the reading are kept as std::function and the row itself is a plain, copyable
// value.
struct EventCase {
    // Becomes part of the test's name, so GoogleTest requires it to be unique within its
    // instantiation and made of letters, digits and underscores.
    std::string m_name;
    // Owns a copy of the request and sends it through the gateway it is given, since the gateway
    // is created per test, long after the row was built.
    std::function<void(WireGateway&)> m_send;
    // The complete attributes text, compared character for character, so the order of the
    // attributes counts too. It includes the client request id that is absent when
    // WireRequest::From is used alone.
    std::string m_attributes;
    std::optional<std::int64_t> m_timeLimitMs;
    // Empty when the request type has no answer to deserialize.
    Reader m_read;
    // Must be set exactly when m_read is non-empty; the test fails a row where the two disagree.
    std::optional<Reads> m_reads;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// EventCase. Without it a failing row would be reported as a dump of the struct's bytes.
void PrintTo(const EventCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// Makes a row from a request object. Request is deduced from the argument, and the same type then
// selects ReaderOf, so a row cannot send one class and read with another. It also means that a
// chain of setters has to end in the concrete request type: with a base type, the detection in
// ReaderOf would look at the base. Leave a_reads out for a request whose answer is not read.
template <typename Request>
EventCase Event(std::string a_name, Request a_request, std::string a_attributes, std::optional<std::int64_t> a_limit,
                std::optional<Reads> a_reads = std::nullopt) {
    // The closure captures the request by value because the temporaries written in the tables are
    // gone by the time a test calls it.
    return EventCase{std::move(a_name),       [a_request](WireGateway& a_gateway) { a_gateway.Send(a_request); },
                     std::move(a_attributes), a_limit,
                     ReaderOf<Request>(),     a_reads};
}

// The attributes text of an event with no attribute of its own.
std::string Bare(std::string_view a_eventKey) {
    // For Player_Logout this gives {"eventKey":"Player_Logout","clientRequestId":"id-1"}. The id
    // can be a constant because GoogleTest builds a new fixture, and with it a new harness, for
    // each case, and a case sends one request. The key is inserted without escaping, so it must
    // need none.
    return R"({"eventKey":")" + std::string(a_eventKey) + R"(","clientRequestId":"id-1"})";
}

// Builds a DTO from JSON text, which lets a row name just the fields it cares about. T appears in
// the return type alone, so callers have to state it, as in From<FiscalDataDTO>(...).
template <typename T> T From(std::string_view a_json) {
    return engine::json::FromJson<T>(engine::json::Parse(a_json));
}

// Gives a location source whose inputs do not vary. The Tapper_SubscribeToTapper row calls
// GetLocationFromGPS for its expected text and compares that with what the request puts on the
// wire, so separate uses must yield the same string.
const LocationPreProcessor& FixedLocation() {
    // The first callable ignores its two floats and returns 12.5, and the second returns a
    // constant device id, which removes what could change between calls. As a function-local
    // static the object is built on first use and lives until the program ends, so the request
    // made from it can be sent long after EventsNeverSent has returned.
    static const LocationPreProcessor s_location(
        DeviceDataCipherSettings{}, [](float, float) { return 12.5f; }, [] { return std::string("device-7"); });
    return s_location;
}

// State for one row. GoogleTest constructs it anew for each parameter, so recorded requests and id
// numbering do not leak from one case into the next.
class ZVKEventRequestTest : public testing::TestWithParam<EventCase> {
protected:
    // Declared ahead of the gateway on purpose: members are initialized in declaration order and
    // destroyed in reverse, so the context exists before the gateway takes it and is still there
    // when the gateway goes away.
    BackendHarness m_harness;
    WireGateway m_gateway{m_harness.Context()};
    engine::LogCapture m_log;
};

// Sends the row's request and compares the wire, then tries the reader on three answers: one with
// the key, one with empty script data and one with no script data. The answers are made by the
// reader closure, not by the harness, so a failure in the second part says nothing about the
// sending.
TEST_P(ZVKEventRequestTest, TravelsAndReadsAsTheProtocolSays) {
    const EventCase& row = GetParam();
    row.m_send(m_gateway);
    // An ASSERT because the next line calls front(), which is undefined on an empty container. It
    // also requires the request to have reached the backend by the time Send returns, as nothing
    // here waits or pumps the pipeline.
    ASSERT_EQ(m_harness.Backend().Requests().size(), 1u);
    // A reference into the harness's own record, so do not send anything more while it is in use.
    const WireRequest& sent = m_harness.Backend().Requests().front();
    EXPECT_EQ(sent.AttributesText(), row.m_attributes);
    // Compares two optionals: an unset limit equals SDK_DEFAULT and differs from a limit of zero.
    EXPECT_EQ(sent.m_timeLimitMs, row.m_timeLimitMs);

    // Guards both directions. A type that can read but whose row lacks Reads would otherwise go
    // unchecked, and a row with Reads for a type without a reader would call an empty
    // std::function below. It has to come before the early return, which would hide the first
    // case.
    ASSERT_EQ(static_cast<bool>(row.m_read), row.m_reads.has_value()) << "a reader exactly for the events that read";
    // An event whose answer is not read is finished once its wire form has been checked.
    if (!row.m_reads) return;
    const Reads& reads = *row.m_reads;
    const std::string read = row.m_read(engine::json::Parse(reads.m_scriptData));
    // The streamed text shows the full reading on failure, which the substring search alone would
    // not reveal.
    EXPECT_NE(read.find(reads.m_gives), std::string::npos) << read;
    // Script data that is present but empty, so the answer key is absent. Depending on the reader
    // the result is a default such as 0 or false, null for an optional record, or FAILS.
    EXPECT_EQ(row.m_read(engine::json::Json::object()), reads.m_withoutKey);
    // Here the scriptData entry itself is absent from the answer.
    EXPECT_EQ(row.m_read(std::nullopt), reads.m_withoutScriptData);
}

// Written by hand, not by Describe, so the row using it also pins the field names and their order.
// It matches TournamentPowerUp(2, 1, 4, 2) and TournamentPowerUp(2, 3, 9, 1), whose arguments are
// category, subcategory, item and amount in that order.
const std::string POWER_UPS_TEXT =
    R"({"items":[{"categoryId":2,"subcategoryId":1,"itemId":4,"amount":2},{"categoryId":2,"subcategoryId":3,"itemId":9,"amount":1}]})";
// This text and the next three come from Describe, the same conversion to JSON that the readings
// use. Their rows therefore check under which attribute the object travels and that it arrives
// whole, and leave the object's inner layout unpinned.
const std::string FISCAL_DATA_TEXT = Describe(From<FiscalDataDTO>(R"({"name":"Ana"})"));
// The arguments must stay equal to those of the Player_UpdatePlayerProfile row, or the expected
// text no longer describes the object sent.
const std::string PROFILE_TEXT = Describe(ProfilePlayerData(86400000.0, "up-1", "up-2"));
// Kept equal to the report built in the Tapper_SendParticipationReport row.
const std::string REPORT_TEXT = Describe(ParticipationReport(120, "rival", "device-7"));
// Kept equal to the object built in the Tapper_SendParticipationReportDTO row.
const std::string REPORT_DTO_TEXT = Describe(ZVKParticipationReportDto("device-7"));

// To add a row, give the event key, the request with its setters applied, the full attributes
// text, the limit and, for a type that reads, the sample data with the readings for an absent key
// and for absent script data. Go by the key, not the class name, when looking for an event:
// House_PimboCustomDress_Request travels as Store_GetDressedAccessories, and
// Home_PodiumPimboCustom_Request as Tapper_GetHomePodium.
std::vector<EventCase> SentEvents() {
    // Some rows fix behaviour that is easy to break. Paying from the wallet sends payMode 0 alone,
    // while a market payment sends payMode 1 followed by the transaction id and receipt. The
    // language other travels as -1. Player_SetIsUpToDateTermsOfServiceToTrue reads true whatever
    // the script data hold, even when there are none. Notification_GetLoserPrizeNotification gives
    // null without its key but fails without script data, whereas Player_GetFiscalDataNotification
    // gives null in both cases.
    return {
        Event("Arcade_GetMyArcadeProfile", Arcade_GetMyArcadeProfile_Request(), Bare("Arcade_GetMyArcadeProfile"),
              TEN_SECONDS, Reads{R"({"myArcadeProfile":{"medalsTotal":{"gold":3}}})", R"("gold":3)", FAILS, FAILS}),
        Event("Arcade_LevelCompleted", Arcade_ArcadeLevelCompleted_Request().SetWorld(2).SetLevel(5).SetScore(300),
              R"({"eventKey":"Arcade_LevelCompleted","world":2,"level":5,"score":300,"clientRequestId":"id-1"})",
              TEN_SECONDS, Reads{R"({"myLevelCompleted":{"dudid":25}})", R"("dudid":25)", FAILS, FAILS}),
        Event(
            "FiscalData_CheckPaypalAccountFree",
            FiscalData_CheckPaypalAccountFree_Request().SetPaypalAccount("ana@example.com"),
            R"({"eventKey":"FiscalData_CheckPaypalAccountFree","paypalAccount":"ana@example.com","clientRequestId":"id-1"})",
            TEN_SECONDS, Reads{R"({"paypalAccountFree":true})", "true", "false", "false"}),
        Event("FiscalData_GetFiscalData", FiscalData_GetFiscalData_Request(), Bare("FiscalData_GetFiscalData"),
              TEN_SECONDS, Reads{R"({"myFiscalData":{"name":"Ana"}})", R"("name":"Ana")", FAILS, FAILS}),
        Event("FiscalData_UpdateFiscalData",
              FiscalData_UpdateFiscalData_Request().SetFiscalData(From<FiscalDataDTO>(R"({"name":"Ana"})")),
              R"({"eventKey":"FiscalData_UpdateFiscalData","fiscalData":)" + FISCAL_DATA_TEXT +
                  R"(,"clientRequestId":"id-1"})",
              TEN_SECONDS, Reads{R"({"fiscalDataUpdatedOk":2})", "2", "0", "0"}),
        Event("Notification_GetLoserPrizeNotification", Notification_GetLoserPrizeNotification_Request(),
              Bare("Notification_GetLoserPrizeNotification"), TEN_SECONDS,
              Reads{R"({"notification":{"dudid":15}})", R"("dudid":15)", "null", FAILS}),
        Event("Notification_GetRetryNotifications", RetryNotification_GetNotifications_Request(),
              Bare("Notification_GetRetryNotifications"), TEN_SECONDS,
              Reads{R"({"notifications":[{"invitationCode":"K1"}]})", R"("invitationCode":"K1")", FAILS, "[]"}),
        Event("Notification_LoserPrizeNotification", Player_LoserPrize_Request(),
              Bare("Notification_LoserPrizeNotification"), TEN_SECONDS,
              Reads{R"({"loserPrize":{"dudid":15}})", R"("dudid":15)", FAILS, FAILS}),
        Event("Notification_LoserPrizeNotificationRead", Player_LoserPrizeRead_Request(),
              Bare("Notification_LoserPrizeNotificationRead"), TEN_SECONDS),
        Event("Notification_RetryNotificationRead",
              RetryNotification_NotificationRead_Request().SetNotificationId("n-4"),
              R"({"eventKey":"Notification_RetryNotificationRead","notificationId":"n-4","clientRequestId":"id-1"})",
              TEN_SECONDS),
        Event("Player_ClaimMoney", Player_ClaimMoney_Request().SetDonated(2.5f),
              R"({"eventKey":"Player_ClaimMoney","donated":2.5,"clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"money":{"m_moneyClaimed":20.5}})", R"("m_moneyClaimed":20.5)", FAILS, FAILS}),
        Event("Player_FiscalDataNotificationRead",
              FiscalData_FiscalDataNotificationRead_Request().SetFiscalDataId("f-1"),
              R"({"eventKey":"Player_FiscalDataNotificationRead","fiscalDataId":"f-1","clientRequestId":"id-1"})",
              TEN_SECONDS),
        Event("Player_GetBuyLivesInfo", Player_GetBuyLivesInfo_Request(), Bare("Player_GetBuyLivesInfo"), TEN_SECONDS,
              Reads{R"({"buyLivesInfo":{"lives":3}})", R"("lives":3)", FAILS, FAILS}),
        Event("Player_GetConscienceRanking", Player_GetConscienceRanking_Request(), Bare("Player_GetConscienceRanking"),
              TEN_SECONDS,
              Reads{R"({"conscienceRanking":{"players":[{"userName":"ana"}]}})", R"("userName":"ana")", FAILS, FAILS}),
        Event("Player_GetFiscalDataNotification", FiscalData_GetFiscalDataNotification_Request(),
              Bare("Player_GetFiscalDataNotification"), TEN_SECONDS,
              Reads{R"({"fiscalDataNotification":{"fiscalDataId":"f-1"}})", R"("fiscalDataId":"f-1")", "null", "null"}),
        Event("Player_GetGeneralRanking", Player_GetGeneralRanking_Request(), Bare("Player_GetGeneralRanking"),
              TEN_SECONDS,
              Reads{R"({"generalRanking":{"players":[{"userName":"ana"}]}})", R"("userName":"ana")", FAILS, FAILS}),
        Event("Player_GetMoneyTransferNotification", Player_GetMoneyTransferNotification_Request(),
              Bare("Player_GetMoneyTransferNotification"), TEN_SECONDS,
              Reads{R"({"moneyTransferNotification":{"moneyTransferId":"t-1"}})", R"("moneyTransferId":"t-1")", "null",
                    "null"}),
        Event("Player_GetMyProfile", Player_GetMyProfile_Request(), Bare("Player_GetMyProfile"), TEN_SECONDS,
              Reads{R"({"myProfile":{"dudid":40}})", R"("dudid":40)", FAILS, FAILS}),
        Event("Player_GetMyWalletTransactionsHistory", Player_GetMyWalletTransactionsHistory_Request().SetPage(2),
              R"({"eventKey":"Player_GetMyWalletTransactionsHistory","page":2,"clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"myWalletTransactionsHistory":{"walletTransactions":[{"amount":3.5}]}})", R"("amount":3.5)",
                    FAILS, FAILS}),
        Event("Player_GetOtherPlayer", Player_GetOtherPlayer_Request().SetOtherPlayerId("p-9"),
              R"({"eventKey":"Player_GetOtherPlayer","otherPlayerId":"p-9","clientRequestId":"id-1"})", SDK_DEFAULT,
              Reads{R"({"otherPlayer":{"userName":"rival"}})", R"("userName":"rival")", FAILS, FAILS}),
        Event("Player_GetWallet", Player_GetWallet_Request(), Bare("Player_GetWallet"), TEN_SECONDS,
              Reads{R"({"myWallet":{"moneyWon":2.5}})", R"("moneyWon":2.5)", FAILS, FAILS}),
        Event("Player_GetWebClaimMoney", Player_GetWebClaimMoney_Request().SetGuid("g-1"),
              R"({"eventKey":"Player_GetWebClaimMoney","guid":"g-1","clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"webClaimMoney":7.25})", "7.25", FAILS, FAILS}),
        Event("Player_Logout", Player_Logout_Request(), Bare("Player_Logout"), TEN_SECONDS),
        Event("Player_MoneyTransferNotificationRead",
              Player_MoneyTransferNotificationRead_Request().SetMoneyTransferId("t-1"),
              R"({"eventKey":"Player_MoneyTransferNotificationRead","moneyTransferId":"t-1","clientRequestId":"id-1"})",
              TEN_SECONDS),
        Event("Player_RateUsLater", Player_RateUsLater_Request(), Bare("Player_RateUsLater"), TEN_SECONDS),
        Event("Player_RateUsWalletBack", Player_RateUsWalletBack_Request(), Bare("Player_RateUsWalletBack"),
              TEN_SECONDS, Reads{R"({"show":true})", "true", "false", "false"}),
        Event("Player_RateUsWon", Player_RateUsWon_Request(), Bare("Player_RateUsWon"), TEN_SECONDS,
              Reads{R"({"show":true})", "true", "false", "false"}),
        Event("Player_RateUsYes", Player_RateUsYes_Request(), Bare("Player_RateUsYes"), TEN_SECONDS),
        Event("Player_RemoveAccount", Player_RemoveAccount_Request(), Bare("Player_RemoveAccount"), TEN_SECONDS),
        Event("Player_ReportPlayer", Player_Report_Request().SetReportedPlayerId("p-9").SetSubject(3),
              R"({"eventKey":"Player_ReportPlayer","reportedPlayerId":"p-9","subject":3,"clientRequestId":"id-1"})",
              TEN_SECONDS),
        Event("Player_SetEmail", Player_SetEmail_Request().SetEmail("ana@example.com"),
              R"({"eventKey":"Player_SetEmail","email":"ana@example.com","clientRequestId":"id-1"})", SDK_DEFAULT,
              Reads{R"({"player":{"userName":"ana"}})", R"("userName":"ana")", FAILS, FAILS}),
        Event("Player_SetIsUpToDateTermsOfServiceToTrue", Player_SetIsUpToDateTermsOfServiceToTrue_Request(),
              Bare("Player_SetIsUpToDateTermsOfServiceToTrue"), SDK_DEFAULT, Reads{"{}", "true", "true", "true"}),
        Event("Player_SetPassword", Player_SetPassword_Request().SetPassword("s3cret"),
              R"({"eventKey":"Player_SetPassword","password":"s3cret","clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"player":{"userName":"ana"}})", R"("userName":"ana")", FAILS, FAILS}),
        Event("Player_UpdateLanguage",
              PlayerConfiguration_UpdateLanguage_Request().SetLanguage(ZVKPlayerConfigurationLanguage::other),
              R"({"eventKey":"Player_UpdateLanguage","language":-1,"clientRequestId":"id-1"})", SDK_DEFAULT),
        Event("Player_UpdatePlayerProfile",
              Player_UpdatePlayerProfile_Request().SetProfilePlayerData(ProfilePlayerData(86400000.0, "up-1", "up-2")),
              R"({"eventKey":"Player_UpdatePlayerProfile","profilePlayerData":)" + PROFILE_TEXT +
                  R"(,"clientRequestId":"id-1"})",
              TEN_SECONDS, Reads{R"({"player":{"userName":"ana"}})", R"("userName":"ana")", FAILS, FAILS}),
        Event("Player_UpdatePushNotificationsEnabled", Player_UpdatePlayerPushNotificationsEnabled_Request(),
              Bare("Player_UpdatePushNotificationsEnabled"), TEN_SECONDS,
              Reads{R"({"isEnabled":true})", "true", "false", FAILS}),
        Event("Player_ValidateInvitation", Player_ValidateInvitation_Request().SetInvitationCode("K1"),
              R"({"eventKey":"Player_ValidateInvitation","invitationCode":"K1","clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"invitation":{"maxRetries":3}})", R"("maxRetries":3)", FAILS, FAILS}),
        Event("Project_GetCompilationNumber", Player_GetCompilationNumber_Request(),
              Bare("Project_GetCompilationNumber"), SDK_DEFAULT,
              Reads{R"({"compilationNumber":29})", "29", "0", FAILS}),
        Event("Store_BuyAccessory", Store_BuyAccessory_Request().SetSubcategoryId(2).SetItemId(7),
              R"({"eventKey":"Store_BuyAccessory","subcategoryId":2,"itemId":7,"clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"dudid":40})", "40", "0", "0"}),
        Event("Store_BuyLives", Store_BuyLives_Request().SetSubcategoryId(1).SetPayment(StorePayment::FromWallet()),
              R"({"eventKey":"Store_BuyLives","subcategoryId":1,"payMode":0,"clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"extraLives":5})", "5", "0", "0"}),
        Event(
            "Store_BuyDudid",
            Store_BuyDudid_Request().SetSubcategoryId(3).SetItemId(12).SetPayment(
                StorePayment::InMarket("transaction-3", "receipt-3")),
            R"({"eventKey":"Store_BuyDudid","subcategoryId":3,"itemId":12,"payMode":1,"transactionId":"transaction-3",)"
            R"("receipt":"receipt-3","clientRequestId":"id-1"})",
            TEN_SECONDS, Reads{R"({"dudid":40})", "40", "0", "0"}),
        Event("Store_BuyPowerUp", Store_BuyPowerUp_Request().SetSubcategoryId(1).SetItemId(4).SetAmount(3),
              R"({"eventKey":"Store_BuyPowerUp","subcategoryId":1,"itemId":4,"amount":3,"clientRequestId":"id-1"})",
              TEN_SECONDS, Reads{R"({"dudid":40})", "40", "0", "0"}),
        Event(
            "Store_DressAccessories",
            Store_DressAccessories_Request().SetAccessories(StoreItemIdentifierList({StoreItemIdentifier(3, 2, 7)})),
            R"({"eventKey":"Store_DressAccessories","accessories":{"items":[{"categoryId":3,"subcategoryId":2,"itemId":7}]},"clientRequestId":"id-1"})",
            TEN_SECONDS, Reads{R"({"ok":true})", "true", "false", "false"}),
        Event("Store_GetCategory", Store_GetCategory_Request<StoreItemPowerUp>().SetCategoryId(2),
              R"({"eventKey":"Store_GetCategory","categoryId":2,"clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"category":{"items":[{"itemId":4}]}})", R"("itemId":4)", FAILS, FAILS}),
        Event("Store_GetCurrentPowerUps", Store_GetCurrentPowerUps_Request(), Bare("Store_GetCurrentPowerUps"),
              TEN_SECONDS, Reads{R"({"powerUps":[{"amount":2}]})", R"("amount":2)", FAILS, FAILS}),
        Event("Store_GetDressedAccessories", House_PimboCustomDress_Request(), Bare("Store_GetDressedAccessories"),
              TEN_SECONDS, Reads{R"({"dressedAccessories":[{"itemId":7}]})", R"("itemId":7)", FAILS, FAILS}),
        Event("Store_GetSubcategory",
              Store_GetSubcategory_Request<StoreItemAccessory>().SetCategoryId(3).SetSubcategoryId(2),
              R"({"eventKey":"Store_GetSubcategory","categoryId":3,"subcategoryId":2,"clientRequestId":"id-1"})",
              TEN_SECONDS, Reads{R"({"subcategory":{"items":[{"itemId":7}]}})", R"("itemId":7)", FAILS, FAILS}),
        Event("Tapper_CanPlayToTapper",
              Tapper_CanPlayToTapper_Request().SetPowerUps(
                  TournamentPowerUpList({TournamentPowerUp(2, 1, 4, 2), TournamentPowerUp(2, 3, 9, 1)})),
              R"({"eventKey":"Tapper_CanPlayToTapper","powerUps":)" + POWER_UPS_TEXT + R"(,"clientRequestId":"id-1"})",
              TEN_SECONDS, Reads{R"({"response":true})", "true", "false", FAILS}),
        Event(
            "Tapper_CheckIfLeaderboardEntryUpdated",
            Tapper_CheckIfLeaderboardEntryUpdated_Request().SetParticipationId("pa-1"),
            R"({"eventKey":"Tapper_CheckIfLeaderboardEntryUpdated","participationId":"pa-1","clientRequestId":"id-1"})",
            SDK_DEFAULT, Reads{R"({"entryUpdated":true})", "true", "false", "false"}),
        Event("Tapper_CheckIfTapperInFirstDeathTime", Tapper_CheckIfTapperInFirstDeathTime_Request(),
              Bare("Tapper_CheckIfTapperInFirstDeathTime"), SDK_DEFAULT,
              Reads{R"({"tapperInFirstDeathTime":true})", "true", "false", "false"}),
        Event("Tapper_GetActiveTapperRanking", Tapper_GetActiveTapperRanking_Request(),
              Bare("Tapper_GetActiveTapperRanking"), TEN_SECONDS,
              Reads{R"({"ranking":{"participations":[{"itsMe":true}]}})", R"("itsMe":true)", FAILS, FAILS}),
        Event("Tapper_GetCurrentTapperAndNextProgrammed", Tapper_GetCurrentTapperAndNextProgrammed_Request(),
              Bare("Tapper_GetCurrentTapperAndNextProgrammed"), TEN_SECONDS,
              Reads{R"({"response":{"totalLives":4}})", R"("totalLives":4)", FAILS, FAILS}),
        Event("Tapper_GetHomePodium", Home_PodiumPimboCustom_Request(), Bare("Tapper_GetHomePodium"), TEN_SECONDS,
              Reads{R"({"homePodium":{"podiumItems":[{"userName":"ana"}]}})", R"("userName":"ana")", FAILS, FAILS}),
        Event("Tapper_GetLastTapperRanking", Tapper_GetLastTapperRanking_Request(), Bare("Tapper_GetLastTapperRanking"),
              TEN_SECONDS,
              Reads{R"({"ranking":{"participations":[{"itsMe":true}]}})", R"("itsMe":true)", FAILS, FAILS}),
        Event("Tapper_GetPimboInfoAttackAndDefense", Tapper_GetPimboInfoAttackAndDefense_Request(),
              Bare("Tapper_GetPimboInfoAttackAndDefense"), SDK_DEFAULT,
              Reads{R"({"pimboInfoAttackAndDefense":{"difficulty":2}})", R"("difficulty":2)", FAILS, FAILS}),
        Event("Tapper_GetPimboOponent", Tapper_GetPimboOponent_Request().SetDeviceId("device-7"),
              R"({"eventKey":"Tapper_GetPimboOponent","deviceId":"device-7","clientRequestId":"id-1"})", SDK_DEFAULT,
              Reads{R"({"opponent":{"userName":"rival"}})", R"("userName":"rival")", FAILS, FAILS}),
        Event("Tapper_GetTapperPendingResult", Tapper_GetTapperPendingResult_Request().SetTapperId("t-3"),
              R"({"eventKey":"Tapper_GetTapperPendingResult","tapperId":"t-3","clientRequestId":"id-1"})", TEN_SECONDS,
              Reads{R"({"tapperResults":{"dudid":30}})", R"("dudid":30)", "null", "null"}),
        Event("Tapper_ScoreHit", Tapper_ScoreHit_Request(), Bare("Tapper_ScoreHit"), SDK_DEFAULT),
        Event("Tapper_SendParticipationReport",
              Tapper_SendParticipationReport_Request().SetParticipationReport(
                  ParticipationReport(120, "rival", "device-7")),
              R"({"eventKey":"Tapper_SendParticipationReport","participationReport":)" + REPORT_TEXT +
                  R"(,"clientRequestId":"id-1"})",
              TEN_SECONDS, Reads{R"({"finishedParticipation":{"skill":7}})", R"("skill":7)", FAILS, FAILS}),
        Event("Tapper_SendParticipationReportDTO",
              Tapper_SendParticipationReportDTO_Request().SetParticipationReportDTO(
                  ZVKParticipationReportDto("device-7")),
              R"({"eventKey":"Tapper_SendParticipationReportDTO","participationReportDTO":)" + REPORT_DTO_TEXT +
                  R"(,"clientRequestId":"id-1"})",
              TEN_SECONDS, Reads{R"({"finishedParticipation":{"skill":7}})", R"("skill":7)", FAILS, FAILS})};
}

INSTANTIATE_TEST_SUITE_P(SentEvents, ZVKEventRequestTest, testing::ValuesIn(SentEvents()),
                         [](const auto& a_info) { return a_info.param.m_name; });

// Rows for a second instantiation of the same test; they go through WireGateway and are checked
// exactly like the others. Every row here expects SDK_DEFAULT. In the Tapper_SubscribeToTapper row
// the location comes from the constructor argument and precedes tapperId; its text is inserted
// into the expected JSON unescaped, so it must contain nothing that JSON would escape.
std::vector<EventCase> EventsNeverSent() {
    return {
        Event("Alert_GetAlertsCount", GetAlertsCount_Request(), Bare("Alert_GetAlertsCount"), SDK_DEFAULT,
              Reads{R"({"numPendingAlerts":3})", "3", "0", FAILS}),
        Event("Game_Clicker_IncreaseClicks", ClickerMultiplayerMiniGame_Click_Request(),
              Bare("Game_Clicker_IncreaseClicks"), SDK_DEFAULT,
              Reads{R"({"clicker":{"gameId":"g-1"}})", R"("gameId":"g-1")", FAILS, FAILS}),
        Event(
            "Player_ReceiveEmailActivationCode", EmailActivationCode_Request().SetEmailActivationCode("C-1"),
            R"({"eventKey":"Player_ReceiveEmailActivationCode","emailActivationCode":"C-1","clientRequestId":"id-1"})",
            SDK_DEFAULT),
        Event("Player_UpdateEmail", Player_UpdateEmail_Request(), Bare("Player_UpdateEmail"), SDK_DEFAULT,
              Reads{R"({"player":{"userName":"ana"}})", R"("userName":"ana")", FAILS, FAILS}),
        Event("Player_UpdateTutorialState", PlayerConfiguration_UpdateTutorialState_Request(),
              Bare("Player_UpdateTutorialState"), SDK_DEFAULT,
              Reads{R"({"player":{"userName":"ana"}})", R"("userName":"ana")", FAILS, FAILS}),
        Event("Store_DressAccessory", Store_DressAccessory_Request().SetItemId(7),
              R"({"eventKey":"Store_DressAccessory","itemId":7,"clientRequestId":"id-1"})", SDK_DEFAULT),
        Event("Tapper_IncreaseTaps", Tapper_IncreaseTaps_Request(), Bare("Tapper_IncreaseTaps"), SDK_DEFAULT,
              Reads{R"({"response":{"tapperId":"t-3"}})", R"("tapperId":"t-3")", FAILS, FAILS}),
        Event("Tapper_SubscribeToTapper", Tapper_SubscribeToTapper_Request(FixedLocation()).SetTapperId("t-3"),
              R"({"eventKey":"Tapper_SubscribeToTapper","location":")" + FixedLocation().GetLocationFromGPS() +
                  R"(","tapperId":"t-3","clientRequestId":"id-1"})",
              SDK_DEFAULT, Reads{R"({"response":{"tapperId":"t-3"}})", R"("tapperId":"t-3")", FAILS, FAILS})};
}

// A separate prefix keeps these cases apart in the test names, so a name has to be unique within
// this list but could also occur in SentEvents.
INSTANTIATE_TEST_SUITE_P(EventsNeverSent, ZVKEventRequestTest, testing::ValuesIn(EventsNeverSent()),
                         [](const auto& a_info) { return a_info.param.m_name; });

// The attributes that the request classes define and no sender sets.
TEST(ZVKEventRequestUnsentSetterTest, TravelWhenSetAndAreAbsentOtherwise) {
    // WireRequest::From converts the request directly, without the pipeline, which is why no
    // clientRequestId appears in these texts. The absent half of the test's claim rests on the
    // table: the Player_GetGeneralRanking row there sends no tapperId.
    EXPECT_EQ(WireRequest::From(Player_GetGeneralRanking_Request().SetTapperId("t-3")).AttributesText(),
              R"({"eventKey":"Player_GetGeneralRanking","tapperId":"t-3"})");
    // The value is set as an integer and travels as 1, not as true, although the answer to this
    // event carries isEnabled as a boolean.
    EXPECT_EQ(WireRequest::From(Player_UpdatePlayerPushNotificationsEnabled_Request().SetIsEnabled(1)).AttributesText(),
              R"({"eventKey":"Player_UpdatePushNotificationsEnabled","isEnabled":1})");
    EXPECT_EQ(WireRequest::From(Tapper_GetActiveTapperRanking_Request().SetTapperId("t-3")).AttributesText(),
              R"({"eventKey":"Tapper_GetActiveTapperRanking","tapperId":"t-3"})");
    EXPECT_EQ(WireRequest::From(Tapper_GetLastTapperRanking_Request().SetTapperId("t-3")).AttributesText(),
              R"({"eventKey":"Tapper_GetLastTapperRanking","tapperId":"t-3"})");
    // Both attributes are set here, which shows that the optional tapperId is added after
    // participationId and does not replace it.
    EXPECT_EQ(
        WireRequest::From(Tapper_CheckIfLeaderboardEntryUpdated_Request().SetParticipationId("pa-1").SetTapperId("t-3"))
            .AttributesText(),
        R"({"eventKey":"Tapper_CheckIfLeaderboardEntryUpdated","participationId":"pa-1","tapperId":"t-3"})");
}

// Covers the printed form alone. The Player_SetPassword row in the table expects the real value in
// AttributesText, because the backend has to receive it; text meant for printing must therefore
// come from RedactedAttributes.
TEST(ZVKEventRequestSecretTest, ThePasswordIsMaskedWhereverTrafficIsPrinted) {
    const WireRequest wire = WireRequest::From(Player_SetPassword_Request().SetPassword("s3cret"));
    // Compares the whole list, so marking a further attribute as secret, or dropping this one,
    // fails the test.
    EXPECT_EQ(wire.m_secretAttributes, std::vector<std::string>{"password"});
    // The value is replaced and the key stays, so a printed request still shows that a password
    // was sent. The six characters of s3cret become three asterisks, so the mask does not show the
    // length.
    EXPECT_EQ(wire.RedactedAttributes().dump(), R"({"eventKey":"Player_SetPassword","password":"***"})");
}

// Complements the table, which sees what a reader falls back to but not that it logs. The readers
// used here return a default instead of throwing when script data are absent, and the log entry is
// then the trace that tells a default from a real answer.
TEST(ZVKEventRequestAnswerTest, TheLoggingReadersWriteWhyTheyFellBack) {
    // Has to exist before the first reader runs, since the entries counted below are the ones
    // written while it is capturing.
    engine::LogCapture log;
    const BackendAnswer withoutScriptData(engine::json::Json{{"kind", "CustomEventResponse"}});
    EXPECT_FALSE(Tapper_CheckIfLeaderboardEntryUpdated_Request::BuildResponse(withoutScriptData).Deserialize());
    // The same fallback that the table shows as 0, here checked against the enumerator itself.
    EXPECT_EQ(FiscalData_UpdateFiscalData_Request::BuildResponse(withoutScriptData).Deserialize(),
              store::FiscalDataStatus::Unespecified);
    // An empty optional, which the table sees as null.
    EXPECT_EQ(Tapper_GetTapperPendingResult_Request::BuildResponse(withoutScriptData).Deserialize(), std::nullopt);
    // Three readers ran, so three entries: one per fallback, neither repeated nor skipped.
    EXPECT_EQ(log.Entries().size(), 3u);
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.m_text.find("scriptData"), std::string::npos);

    // An unreadable record is no record for these readers, never a failure.
    log.Clear();
    // The key is present but holds a string where a record is expected, which is a different case
    // from the absent key in the table.
    const BackendAnswer unreadable(engine::json::Parse(R"({"scriptData":{"fiscalDataNotification":"nothing"}})"));
    EXPECT_EQ(FiscalData_GetFiscalDataNotification_Request::BuildResponse(unreadable).Deserialize(), std::nullopt);
    // One entry because the capture was cleared after the first part; without the clearing the
    // count would be four.
    EXPECT_EQ(log.Entries().size(), 1u);
}

// Shows that a wrong type takes the same path as an absent key, whatever that path is for the
// reader in question: a default for one, an error for the other.
TEST(ZVKEventRequestAnswerTest, AScalarOfAnotherKindReadsAsMissing) {
    const BackendAnswer answer(engine::json::Parse(R"({"scriptData":{"dudid":"forty","webClaimMoney":"a lot"}})"));
    // The string "forty" is not converted or reported as an error; the result is the 0 that the
    // Store_BuyDudid row expects for an absent key. A caller cannot tell this 0 from a real one by
    // the value alone.
    EXPECT_EQ(Store_BuyDudid_Request::BuildResponse(answer).Deserialize(), 0);
    // This reader has no default, so the mistyped amount throws just as an absent one does. The
    // cast to void discards the result, since the exception is the sole interest.
    EXPECT_THROW((void)Player_GetWebClaimMoney_Request::BuildResponse(answer).Deserialize(), AnswerReadError);
}

// Separates absent from unreadable. A reader that accepts an absent record may still refuse one
// that is there in the wrong shape.
TEST(ZVKEventRequestAnswerTest, ARecordThatCannotBeReadFailsUnlessItsReaderFallsBack) {
    const BackendAnswer answer(
        engine::json::Parse(R"({"scriptData":{"notification":[1,2],"myProfile":{"dudid":"x"}}})"));
    // The value is an array where a record is expected. The same reader returns an empty optional
    // when the key is absent or null, so that leniency does not extend to malformed data.
    EXPECT_THROW((void)Notification_GetLoserPrizeNotification_Request::BuildResponse(answer).Deserialize(),
                 AnswerReadError);
    // A mistyped field inside a record makes the whole record unreadable. Compare the test above,
    // where a mistyped dudid directly under scriptData just reads as 0.
    EXPECT_THROW((void)Player_GetMyProfile_Request::BuildResponse(answer).Deserialize(), AnswerReadError);
}

// An explicit null has to behave like a key that is not there, for records and scalars alike, so a
// backend that writes null for "nothing" does not trigger the error raised for a malformed record.
TEST(ZVKEventRequestAnswerTest, ANullValueCountsAsAbsent) {
    const BackendAnswer answer(engine::json::Parse(R"({"scriptData":{"notification":null,"dudid":null}})"));
    // Empty, and no AnswerReadError, in contrast to the array given to this reader in the previous
    // test.
    EXPECT_EQ(Notification_GetLoserPrizeNotification_Request::BuildResponse(answer).Deserialize(), std::nullopt);
    // Null falls back to 0, the reading that the Store_BuyPowerUp row expects for an absent key.
    EXPECT_EQ(Store_BuyPowerUp_Request::BuildResponse(answer).Deserialize(), 0);
}

} // namespace
} // namespace backend
