/*
 * Exercises a backend service whose answers are set by the tests: queued ones first, then a
 * handler for the key, and an error when neither is there. Requests go in through a BackendSdk and
 * outcomes come back at Dispatch, while a direct reference to the service lets the tests script
 * it, read its record of requests and push messages. The fixture connects before each test, so
 * tests about the disconnected state disconnect first.
 */
#include "platform/backendsdk/ScriptedBackendService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "platform/backendsdk/PushRegistrationRequest.h"

namespace platform::backendsdk {
namespace {

class ScriptedBackendServiceTest : public testing::Test {
protected:
    void SetUp() override { m_sdk.Connect(); }

    // Sends one request and returns what its handler got once dispatched: "ok <scriptData>" or "error <errors>".
    std::string Exchange(const BackendRequest& a_request) {
        // Both handlers write to this local by reference, so Dispatch has to run before the
        // return. An empty result means that neither handler was called.
        std::string outcome;
        m_sdk.Send(
            a_request, [&](const BackendAnswer& a_answer) { outcome = "ok " + a_answer.ScriptData().dump(); },
            [&](const BackendError& a_error) { outcome = "error " + a_error.ErrorsText(); });
        m_sdk.Dispatch();
        return outcome;
    }

    engine::LogCapture m_capture;
    // Must precede m_backend and m_sdk, which are initialised from it in that order; once the SDK
    // owns the service, tests reach it through m_backend.
    std::unique_ptr<ScriptedBackendService> m_owned{std::make_unique<ScriptedBackendService>()};
    ScriptedBackendService& m_backend{*m_owned};
    BackendSdk m_sdk{std::move(m_owned), [] { return 0.0; }};
};

TEST_F(ScriptedBackendServiceTest, QueuedAnswersComeFirstInOrderThenTheHandlerThenAnError) {
    m_backend.QueueAnswer("Store_BuyPowerUp", ScriptedAnswer::WithScriptData({{"dudid", 40}}));
    m_backend.QueueAnswer("Store_BuyPowerUp", ScriptedAnswer::WithScriptData({{"dudid", 30}}));
    // Set while two answers are still queued, to show that a handler does not displace them: the
    // three sends give 40, then 30, then the echoed itemId 5.
    m_backend.SetHandler("Store_BuyPowerUp", [](const WireRequest& a_request) {
        return ScriptedAnswer::WithScriptData({{"echo", a_request.m_attributes["itemId"]}});
    });
    const CustomEventRequest buy = CustomEventRequest("Store_BuyPowerUp").SetInteger("itemId", 5);

    EXPECT_EQ(Exchange(buy), R"(ok {"dudid":40})");
    EXPECT_EQ(Exchange(buy), R"(ok {"dudid":30})");
    EXPECT_EQ(Exchange(buy), R"(ok {"echo":5})");
    EXPECT_EQ(Exchange(CustomEventRequest("Store_BuyLives")),
              R"(error {"error":"no scripted answer for Store_BuyLives"})");
    EXPECT_TRUE(m_capture.Contains(engine::LogLevel::Warning, "no scripted answer for Store_BuyLives"));
}

TEST_F(ScriptedBackendServiceTest, OtherRequestKindsAreScriptedByTheirKindName) {
    // The field sits at the top level of the answer, not under script data, so the test reads it
    // with StringField.
    m_backend.QueueAnswer("PushRegistrationRequest", ScriptedAnswer::WithJson({{"registrationId", "r-1"}}));
    std::string registrationId;

    m_sdk.Send(PushRegistrationRequest().SetPushId("p"),
               [&](const BackendAnswer& a_answer) { registrationId = a_answer.StringField("registrationId"); }, {});
    m_sdk.Dispatch();

    EXPECT_EQ(registrationId, "r-1");
}

TEST_F(ScriptedBackendServiceTest, RequestsForFiltersTheRecordByKeyAndClearEmptiesIt) {
    // Without these handlers each send would be answered with the "no scripted answer" error.
    m_backend.SetHandler("A", [](const WireRequest&) { return ScriptedAnswer::NoAnswer(); });
    m_backend.SetHandler("B", [](const WireRequest&) { return ScriptedAnswer::NoAnswer(); });
    m_sdk.Send(CustomEventRequest("A").SetInteger("n", 1), {}, {});
    m_sdk.Send(CustomEventRequest("B"), {}, {});
    m_sdk.Send(CustomEventRequest("A").SetInteger("n", 2), {}, {});

    // Requests are recorded on sending, so no Dispatch is needed. B was sent between the two A
    // requests, which shows that the filter skips it and keeps the order n=1, n=2.
    const std::vector<WireRequest> sentA = m_backend.RequestsFor("A");
    ASSERT_EQ(sentA.size(), 2u);
    EXPECT_EQ(sentA[0].AttributesText(), R"({"eventKey":"A","n":1})");
    EXPECT_EQ(sentA[1].AttributesText(), R"({"eventKey":"A","n":2})");
    m_backend.ClearRequests();
    EXPECT_TRUE(m_backend.Requests().empty());
}

TEST_F(ScriptedBackendServiceTest, AvailabilitySetBeforeConnectingIsReportedByTheConnection) {
    // SetUp has already connected, so the test disconnects to set the availability ahead of a new
    // connection.
    m_sdk.Disconnect();
    m_backend.SetAvailability(Availability::Unavailable);
    EXPECT_FALSE(m_backend.IsConnected());

    m_sdk.Connect();

    // Being connected and being available are separate states: here the first is true and the
    // second false.
    EXPECT_TRUE(m_backend.IsConnected());
    EXPECT_FALSE(m_sdk.IsAvailable());
}

TEST_F(ScriptedBackendServiceTest, MessagesPushedWhileDisconnectedAreDroppedWithAWarning) {
    int heard = 0;
    const ListenerId id = m_sdk.AddScriptMessageListener([&](const ScriptMessage&) { ++heard; });
    m_sdk.Disconnect();

    m_backend.PushScriptMessage("FinishedTapper", "{}");
    // Connecting again and dispatching proves that the message was dropped and not merely held
    // back for the next connection.
    m_sdk.Connect();
    m_sdk.Dispatch();

    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(m_capture.Contains(engine::LogLevel::Warning, "not connected"));
    m_sdk.RemoveScriptMessageListener(id);
}

} // namespace
} // namespace platform::backendsdk
