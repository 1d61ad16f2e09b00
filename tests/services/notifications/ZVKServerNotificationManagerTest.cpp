/*
 * Sends script messages through a scripted backend and checks that the server-notification manager
 * reads each into the record of its code and hands it to the handler set for that kind. The
 * fixture sets six handlers that write to one shared list, then subscribes and connects before the
 * test body starts. Deliver pushes a message and dispatches the SDK, so the effects are visible
 * when it returns. A table covers the normal path of each code, and single tests cover bad input,
 * missing handlers, unsubscribing and a handler that throws.
 */
#include "services/notifications/ZVKServerNotificationManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/pipeline/BackendContext.h"
#include "engine/core/Log.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/ScriptedBackendService.h"
#include "tests/services/notifications/MaskedText.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every handler writes "<kind> <printed text of the record>".
class ZVKServerNotificationManagerTest : public testing::Test {
protected:
    // Handlers are set first, then the manager subscribes, then the SDK connects, so everything is
    // in place before the first dispatch.
    ZVKServerNotificationManagerTest() {
        Record<ZVKActivatedTapperEventData>("activated", &ZVKServerNotificationManager::SetOnActivatedTapperArrival);
        Record<backend::ZVKGameplayTapperParticipationDTO>(
            "participation", &ZVKServerNotificationManager::SetOnFinishedParticipationArrival);
        Record<ZVKFinishedTapperEventData>("finished", &ZVKServerNotificationManager::SetOnFinishedTapperArrival);
        Record<ZVKRetryInvitationCodeData>("invitation",
                                           &ZVKServerNotificationManager::SetOnRetryInvitationCodeArrival);
        Record<ZVKTransferMoneyEventData>("transfer", &ZVKServerNotificationManager::SetOnTransferMoneyArrival);
        Record<ZVKFiscalDataValidationEventData>("fiscal",
                                                 &ZVKServerNotificationManager::SetOnFiscalDataVerificationArrival);
        m_manager.Subscribe();
        m_sdk.Connect();
        m_sdk.Dispatch();
    }

    // T has to be named by the caller, because it cannot be deduced from the setter, while Setter
    // follows from the member pointer passed in. The kind is moved into the closure, which goes on
    // using it after this call has returned.
    template <typename T, typename Setter> void Record(std::string a_kind, Setter a_set) {
        (m_manager.*a_set)([this, kind = std::move(a_kind)](const T& a_record) {
            m_heard.push_back(kind + " " + a_record.ToString());
        });
    }
    // A pushed message needs the dispatch to reach the manager; doing both here keeps each test's
    // messages in order.
    void Deliver(std::string_view a_extCode, std::string_view a_dataText) {
        m_backend.PushScriptMessage(a_extCode, a_dataText);
        m_sdk.Dispatch();
    }

    // Holds the service only until the SDK is built, and is null after the move below.
    std::unique_ptr<platform::backendsdk::ScriptedBackendService> m_owned{
        std::make_unique<platform::backendsdk::ScriptedBackendService>()};
    // Taken before ownership moves to the SDK. Moving the pointer leaves the service where it is,
    // so the reference stays valid, but this line must remain between m_owned and m_sdk.
    platform::backendsdk::ScriptedBackendService& m_backend{*m_owned};
    // The SDK reads its clock through the lambda below. No test here moves it, so the time stays
    // at 0.
    double m_now{};
    platform::backendsdk::BackendSdk m_sdk{std::move(m_owned), [this] { return m_now; }};
    backend::BackendContext m_context{m_sdk};
    // Comes after the context, which in turn needs the SDK: the declaration order is the
    // construction order.
    ZVKServerNotificationManager m_manager{m_context};
    std::vector<std::string> m_heard;
    engine::LogCapture m_log;
};

// The views point at string literals in the table, which live for the whole program. A row built
// from temporary strings would leave them dangling.
struct MessageCase {
    std::string_view m_name;
    std::string_view m_extCode;
    std::string_view m_json;
    std::string_view m_heard;
};

// Joins the ready-made fixture with the table row, so each row runs on a fresh manager and an
// empty list.
class ZVKServerNotificationManagerCodeTest : public ZVKServerNotificationManagerTest,
                                             public testing::WithParamInterface<MessageCase> {};

TEST_P(ZVKServerNotificationManagerCodeTest, ReadsTheMaskedDataIntoTheCodesRecordAndCallsItsHandler) {
    const MessageCase& row = GetParam();

    Deliver(row.m_extCode, test::Masked(row.m_json));

    // ElementsAre wants exactly this one line, so a record that also reached another kind's
    // handler would fail the row.
    EXPECT_THAT(m_heard, ElementsAre(std::string(row.m_heard)));
    // The arrival line belongs to messages whose data could be read: unknown codes and unreadable
    // data must not produce it, as the tests below check.
    EXPECT_TRUE(m_log.Contains("<<<<<<<<< OnServerNotificationArrival: " + std::string(row.m_extCode)));
}

// The expected texts show only some of the fields. The participation row prints its id and the 42
// taps but not the score of 40, and the invitation row prints retries, code and notification id as
// "3_K7_R9". The closing lambda names each case after m_name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ServerCodes, ZVKServerNotificationManagerCodeTest,
    testing::Values(
        MessageCase{"ActivatedTapper", "ActivatedTapper",
                    R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":false})",
                    "activated ActivatedTapperResponse_t2_t1_False"},
        MessageCase{"FinishedParticipation", "FinishedParticipation",
                    R"({"tapperId":"t5","taps":42,"score":40,"status":1,"pendingGolden":true})",
                    "participation GameplayTapperParticipationDTO_t5_42"},
        MessageCase{"FinishedTapper", "FinishedTapper",
                    R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":true})",
                    "finished FinishedTapperEventData_t2_t1_True"},
        MessageCase{
            "InvitationValidated", "InvitationValidated",
            R"({"playerId":"p1","guestId":"g2","invitationCode":"K7","guestUserName":"Ana","notificationId":"R9","retries":3,"retriesByInvitation":1})",
            "invitation RetryInvitationCodeData3_K7_R9"},
        MessageCase{"TransferMoney", "TransferMoney",
                    R"({"moneyTransferId":"m1","success":true,"error":"","fiscalDataStatus":2})",
                    "transfer ZVKTransferMoneyEventData_m1_True_"},
        MessageCase{"FiscalDataValidation", "FiscalDataValidation",
                    R"({"fiscalDataId":"f9","validated":false,"error":"blurred","fiscalDataStatus":3})",
                    "fiscal FiscalDataValidationEventData_f9_False_blurred"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKServerNotificationManagerTest, DataWithoutAnyMaskAreReadUnchanged) {
    // The same JSON as in the table but in plain form, and the result must be the same record.
    Deliver("FinishedTapper", R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":true})");

    EXPECT_THAT(m_heard, ElementsAre("finished FinishedTapperEventData_t2_t1_True"));
}

TEST_F(ZVKServerNotificationManagerTest, AnUnknownCodeIsLoggedAndDroppedAndTheNextMessageStillArrives) {
    // The push manager acts on this code, but for server messages it is unknown: the error names
    // the code and no arrival line follows.
    Deliver("UsuariosDormidos", test::Masked(R"({"currentTapperId":"t2"})"));
    Deliver("", "");
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "ServerNotification -> UsuariosDormidos"));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "ServerNotification -> "));
    EXPECT_FALSE(m_log.Contains("<<<<<<<<< OnServerNotificationArrival: UsuariosDormidos"));

    // Shows that the two dropped messages did not end the subscription.
    Deliver("FinishedTapper",
            test::Masked(R"({"currentTapperId":"t3","pendingTapperId":"t2","pendingResults":false})"));

    EXPECT_THAT(m_heard, ElementsAre("finished FinishedTapperEventData_t3_t2_False"));
}

TEST_F(ZVKServerNotificationManagerTest, DataThatDoNotReadAsTheRecordAreLoggedAndDropped) {
    // Three ways to fail: no content, a text where a boolean belongs, and text that is not JSON.
    // Each error names its code, followed by a colon and the reason.
    Deliver("FinishedTapper", "");
    Deliver("TransferMoney", test::Masked(R"({"success":"maybe"})"));
    Deliver("ActivatedTapper", "{not json");

    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "ServerNotification -> FinishedTapper: "));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "ServerNotification -> TransferMoney: "));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "ServerNotification -> ActivatedTapper: "));
    // Checks the line without a code, so it covers all three messages at once.
    EXPECT_FALSE(m_log.Contains("<<<<<<<<< OnServerNotificationArrival"));
}

TEST_F(ZVKServerNotificationManagerTest, AKindWithoutAHandlerIsReadAndDiscardedWithTheArrivalLine) {
    // An empty function replaces the recording handler set by the fixture. The manager must test
    // for it before calling, yet still read the data and log the arrival.
    m_manager.SetOnFinishedTapperArrival({});

    Deliver("FinishedTapper", test::Masked(R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":true})"));

    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_TRUE(m_log.Contains("<<<<<<<<< OnServerNotificationArrival: FinishedTapper"));
}

TEST_F(ZVKServerNotificationManagerTest, AnUnsubscribedManagerHearsNoMoreMessages) {
    // The SDK stays connected and Deliver still dispatches, so only the missing subscription can
    // explain the silence.
    m_manager.Unsubscribe();

    Deliver("FinishedTapper", test::Masked(R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":true})"));

    EXPECT_THAT(m_heard, IsEmpty());
}

TEST_F(ZVKServerNotificationManagerTest, AHandlerThatThrowsCostsOnlyItsMessage) {
    // Replaces the recording handler, so the finished message leaves no line in the list, only its
    // error.
    m_manager.SetOnFinishedTapperArrival(
        [](const ZVKFinishedTapperEventData&) { throw std::runtime_error("queue broke"); });

    Deliver("FinishedTapper", test::Masked(R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":true})"));
    Deliver("ActivatedTapper",
            test::Masked(R"({"currentTapperId":"t3","pendingTapperId":"t2","pendingResults":false})"));

    // The exception's text follows the code in the log. It has to be caught for each message
    // separately, or the activated message after it would not be heard.
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "ServerNotification -> FinishedTapper: queue broke"));
    EXPECT_THAT(m_heard, ElementsAre("activated ActivatedTapperResponse_t3_t2_False"));
}

} // namespace
} // namespace services
