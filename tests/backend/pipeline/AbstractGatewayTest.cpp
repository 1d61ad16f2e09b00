/*
 * Runs a gateway against a scripted backend and checks what the caller is told, what is sent again
 * and what stays pending. A test scripts the answers for an event name, makes the call, which goes
 * out at once, and then lets the harness dispatch what is due; the answer to a re-send comes with
 * a later dispatch. The callbacks write into one shared list, so the order of outcomes across
 * several calls can be compared. The later tests end the gateway, its context or its pending list
 * while answers are still on their way.
 */
#include "backend/pipeline/AbstractGateway.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/backend/BackendHarness.h"
#include "tests/backend/pipeline/NotAuthenticatedCounter.h"
#include "engine/core/Log.h"
#include "platform/backendsdk/CustomEventRequest.h"

namespace backend {
namespace {

using platform::backendsdk::BackendAnswer;
using platform::backendsdk::CustomEventRequest;
using platform::backendsdk::ScriptedAnswer;
using platform::backendsdk::WireRequest;

// Reads "value" from the script data; an answer without it is unreadable.
class ValueResponse : public BackendAnswer {
public:
    explicit ValueResponse(const BackendAnswer& a_answer) : BackendAnswer(a_answer) {}
    // Throws instead of returning a default, so that a missing value reaches the caller as a
    // failure: the text form then reports "unreadable answer" and the exception form the code
    // Unexpected. HasScriptData is asked first, so script data is searched only when the answer
    // carries some.
    [[nodiscard]] int Deserialize() const {
        if (!HasScriptData() || !ScriptData().contains("value")) throw AnswerReadError("the answer has no \"value\"");
        return ScriptData()["value"].get<int>();
    }
};

// A gateway with one operation per failure form, each sending the event it is given with one attribute.
class ProbeGateway final : public AbstractGateway {
public:
    using Success = std::function<void(int)>;

    explicit ProbeGateway(BackendContext& a_context) : AbstractGateway(a_context) {}

    // Gives the gateway a builder rather than a finished request. The event and the amount are
    // captured by value, so the builder stays usable after this call has returned. The limit of
    // 10000 ms is what the time-out test uses up with its dispatch of 10.0 seconds.
    static std::function<CustomEventRequest()> Build(std::string a_event, int a_amount) {
        return [a_event, a_amount] {
            return CustomEventRequest(a_event).SetInteger("amount", a_amount).SetTimeLimitMs(10000);
        };
    }

    void TextCall(std::string a_event, int a_amount, Success a_success, TextFailure a_failure) {
        // The failure callback has two users: Reading calls on it for an answer that cannot be
        // read, TextForm for an error answer. It is passed to both without a move, because the
        // order in which arguments are evaluated is not fixed and a move into one could leave the
        // other an empty function.
        Queue(a_event + "_Request", Build(a_event, a_amount), Reading<ValueResponse>(std::move(a_success), a_failure),
              TextForm(a_failure));
    }
    void ExceptionCall(std::string a_event, int a_amount, Success a_success, ExceptionFailure a_failure) {
        // Differs from TextCall in how a failure ends: the caller gets a mapped exception, and a
        // time-out leaves the request pending without starting a re-send pass of its own.
        Queue(a_event + "_Request", Build(a_event, a_amount), Reading<ValueResponse>(std::move(a_success), a_failure),
              ExceptionForm(a_failure));
    }
    void DirectCall(std::string a_event, std::function<void()> a_success, ExceptionFailure a_failure) {
        // The answer is not read here, so the failure callback has a single user and can be moved.
        Queue(a_event + "_Request", Build(a_event, 0), Unread(std::move(a_success)), DirectForm(std::move(a_failure)));
    }
};

class AbstractGatewayTest : public testing::Test {
protected:
    // Callbacks that record what they were called with, as "ok 40", "error {…}" or "exception GameEnded".
    ProbeGateway::Success Succeeded() {
        return [this](int a_value) { m_outcomes.push_back("ok " + std::to_string(a_value)); };
    }
    AbstractGateway::TextFailure FailedWithText() {
        return [this](const std::string& a_errors) { m_outcomes.push_back("error " + a_errors); };
    }
    AbstractGateway::ExceptionFailure FailedWithException() {
        return [this](const ZVKException& a_error) { m_outcomes.push_back("exception " + a_error.Code()); };
    }

    // Returns a list by value, a snapshot of the requests so far; ask again after a dispatch to
    // see the re-sends.
    [[nodiscard]] std::vector<WireRequest> Sent(std::string_view a_event) {
        return m_harness.Backend().RequestsFor(a_event);
    }

    BackendHarness m_harness;
    // Declared after the harness, whose context it is built on, so that it is destroyed before it.
    // It sits behind a pointer because some tests end the gateway early with reset.
    std::unique_ptr<ProbeGateway> m_gateway{std::make_unique<ProbeGateway>(m_harness.Context())};
    std::vector<std::string> m_outcomes;
    // Listens for the whole test, so a count of 0 shows that an error was not taken for the
    // not-authorised one.
    NotAuthenticatedCounter m_notAuthenticated;
    engine::LogCapture m_log;
};

TEST_F(AbstractGatewayTest, AQueuedCallIsSentOnceWithItsClientRequestIdLast) {
    m_harness.Backend().QueueAnswer("Store_BuyPowerUp", ScriptedAnswer::WithScriptData({{"value", 40}}));
    m_gateway->TextCall("Store_BuyPowerUp", 3, Succeeded(), FailedWithText());

    // The request goes out inside TextCall, before anything is dispatched. Until the answer is
    // delivered it stays on the manager's list and the caller hears nothing.
    ASSERT_EQ(Sent("Store_BuyPowerUp").size(), 1u);
    // Compares the whole text because the order counts: the client request id follows the event's
    // own attributes.
    EXPECT_EQ(Sent("Store_BuyPowerUp")[0].AttributesText(),
              R"({"eventKey":"Store_BuyPowerUp","amount":3,"clientRequestId":"id-1"})");
    EXPECT_EQ(Sent("Store_BuyPowerUp")[0].m_timeLimitMs, 10000);
    EXPECT_EQ(m_gateway->Manager().Requests().size(), 1u);
    EXPECT_TRUE(m_outcomes.empty());

    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"ok 40"});
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
}

TEST_F(AbstractGatewayTest, EveryCallHasAnIdOfItsOwn) {
    m_harness.Backend().SetHandler("Tapper_ScoreHit", [](const WireRequest&) {
        return ScriptedAnswer::WithScriptData({{"value", 1}});
    });
    // Both callbacks may be empty functions; the calls are sent all the same, with equal
    // attributes except for the id.
    m_gateway->TextCall("Tapper_ScoreHit", 1, {}, {});
    m_gateway->TextCall("Tapper_ScoreHit", 1, {}, {});
    ASSERT_EQ(Sent("Tapper_ScoreHit").size(), 2u);
    EXPECT_EQ(Sent("Tapper_ScoreHit")[0].m_attributes["clientRequestId"], "id-1");
    EXPECT_EQ(Sent("Tapper_ScoreHit")[1].m_attributes["clientRequestId"], "id-2");
}

TEST_F(AbstractGatewayTest, ATextFormErrorSettlesAndGivesTheErrorsText) {
    m_harness.Backend().QueueAnswer("Player_ClaimMoney",
                                    ScriptedAnswer::WithErrors({{"error", {{"code", "GameEnded"}}}}));
    m_gateway->TextCall("Player_ClaimMoney", 2, Succeeded(), FailedWithText());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{R"(error {"error":{"code":"GameEnded"}})"});
    // An error other than a time-out settles the request: it leaves the list and is not sent
    // again.
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
    EXPECT_EQ(m_notAuthenticated.Count(), 0);
}

TEST_F(AbstractGatewayTest, AnExceptionFormErrorGivesTheMappedException) {
    m_harness.Backend().QueueAnswer("Tapper_CanPlayToTapper",
                                    ScriptedAnswer::WithErrors({{"error", {{"code", "NoActiveTapper"}}}}));
    m_gateway->ExceptionCall("Tapper_CanPlayToTapper", 2, Succeeded(), FailedWithException());
    m_harness.Dispatch();
    // The code nested inside the errors object becomes the code of the exception.
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"exception NoActiveTapper"});
}

TEST_F(AbstractGatewayTest, TheTextFormReSendsTheTimedOutCallWithTheSameIdAndLaterSucceeds) {
    // The two answers are used in order: the first send gets none and runs into its time limit,
    // the re-send gets the value 12.
    m_harness.Backend().QueueAnswer("Store_BuyDudid", ScriptedAnswer::NoAnswer());
    m_harness.Backend().QueueAnswer("Store_BuyDudid", ScriptedAnswer::WithScriptData({{"value", 12}}));
    m_gateway->TextCall("Store_BuyDudid", 1, Succeeded(), FailedWithText());

    m_harness.Dispatch(10.0); // the SDK's time limit runs out
    EXPECT_EQ(m_outcomes, std::vector<std::string>{R"(error {"error":"timeout"})"});
    // The re-send goes out within the dispatch that reported the time-out, with no action by the
    // caller.
    ASSERT_EQ(Sent("Store_BuyDudid").size(), 2u);
    EXPECT_EQ(Sent("Store_BuyDudid")[1].AttributesText(), Sent("Store_BuyDudid")[0].AttributesText());
    EXPECT_EQ(Sent("Store_BuyDudid")[1].m_attributes["clientRequestId"], "id-1");

    m_harness.Dispatch();
    // One call can reach its caller more than once: the failure callback ran for the time-out and
    // the success callback for the re-send. A text-form time-out is therefore not the final word
    // on a call.
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{R"(error {"error":"timeout"})", "ok 12"}));
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
}

TEST_F(AbstractGatewayTest, ReSendsAreBoundedAndTheLastTimeOutEndsTheCallSilently) {
    m_harness.Backend().SetHandler("Player_Logout", [](const WireRequest&) {
        return ScriptedAnswer::WithErrors({{"error", "timeout"}});
    });
    m_gateway->TextCall("Player_Logout", 0, Succeeded(), FailedWithText());
    // The loop includes the bound because the first send needs an answer too. With a bound of 3
    // there are four dispatches: one for the first send and three for the re-sends, which makes
    // four sends and four reported time-outs.
    for (int answer = 0; answer <= RequestBackend::s_maxRetries; ++answer)
        m_harness.Dispatch();

    EXPECT_EQ(Sent("Player_Logout").size(), 1u + RequestBackend::s_maxRetries);
    for (const WireRequest& sent : Sent("Player_Logout"))
        EXPECT_EQ(sent.m_attributes["clientRequestId"], "id-1");
    // The caller is told of each time-out, the last one included. What ends without a further
    // callback is the call itself, when the request leaves the list.
    EXPECT_EQ(m_outcomes.size(), 1u + RequestBackend::s_maxRetries);
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());

    // One more dispatch shows that no further re-send was waiting to be answered.
    m_harness.Dispatch();
    EXPECT_EQ(Sent("Player_Logout").size(), 1u + RequestBackend::s_maxRetries);
}

TEST_F(AbstractGatewayTest, AnExceptionFormTimeOutWaitsForTheNextTextFormTimeOut) {
    m_harness.Backend().QueueAnswer("Tapper_CanPlayToTapper", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    m_harness.Backend().QueueAnswer("Tapper_CanPlayToTapper", ScriptedAnswer::WithScriptData({{"value", 1}}));
    m_gateway->ExceptionCall("Tapper_CanPlayToTapper", 0, Succeeded(), FailedWithException());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, std::vector<std::string>{"exception ConnectionTimeOut"});
    EXPECT_EQ(Sent("Tapper_CanPlayToTapper").size(), 1u);
    // The caller has its exception, yet the request is still listed and will go out again with the
    // next pass.
    EXPECT_EQ(m_gateway->Manager().Requests().size(), 1u);

    // This second call exists for its time-out: in the text form that starts a pass over the whole
    // pending list, which picks up the older Tapper_CanPlayToTapper request as well.
    m_harness.Backend().QueueAnswer("Player_GetWallet", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    m_harness.Backend().QueueAnswer("Player_GetWallet", ScriptedAnswer::WithScriptData({{"value", 2}}));
    m_gateway->TextCall("Player_GetWallet", 0, Succeeded(), {}); // no failure callback: the pass still runs
    m_harness.Dispatch();
    EXPECT_EQ(Sent("Tapper_CanPlayToTapper").size(), 2u);
    EXPECT_EQ(Sent("Tapper_CanPlayToTapper")[1].m_attributes["clientRequestId"], "id-1");

    m_harness.Dispatch();
    // The older request is sent again first, so its "ok 1" comes before "ok 2". The time-out of
    // Player_GetWallet is not in the list because that call had no failure callback.
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{"exception ConnectionTimeOut", "ok 1", "ok 2"}));
}

TEST_F(AbstractGatewayTest, AnAnswerWithoutItsValueIsAFailureAsAnUnreadableAnswer) {
    m_harness.Backend().QueueAnswer("Player_GetMyProfile", ScriptedAnswer::WithScriptData({{"other", 1}}));
    // An answer with no script data, next to one whose script data lacks the value, so that both
    // halves of the test in Deserialize are run.
    m_harness.Backend().QueueAnswer("Player_GetWallet", ScriptedAnswer::WithJson(nlohmann::ordered_json::object()));
    m_gateway->TextCall("Player_GetMyProfile", 0, Succeeded(), FailedWithText());
    m_gateway->ExceptionCall("Player_GetWallet", 0, Succeeded(), FailedWithException());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{R"(error {"error":"unreadable answer"})", "exception Unexpected"}));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "the answer has no \"value\""));
    // An answer that cannot be read still settles its request; nothing is kept for a re-send.
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());
}

TEST_F(AbstractGatewayTest, TheDirectFormMapsWithoutTheNotAuthorisedTestOrReSends) {
    m_harness.Backend().QueueAnswer("Player_SetPassword", ScriptedAnswer::NotAuthorized());
    m_harness.Backend().QueueAnswer("Player_SetPassword", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    // The two calls take the two queued answers in turn. Neither is a success, so the empty
    // success functions are not needed.
    m_gateway->DirectCall("Player_SetPassword", {}, FailedWithException());
    m_gateway->DirectCall("Player_SetPassword", {}, FailedWithException());
    m_harness.Dispatch();
    EXPECT_EQ(m_notAuthenticated.Count(), 0);
    // In this form a not-authorised answer is mapped like other errors, to Unexpected, and the
    // event is not raised.
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{"exception Unexpected", "exception ConnectionTimeOut"}));
    // Two calls made two sends, so the time-out caused no third.
    EXPECT_EQ(Sent("Player_SetPassword").size(), 2u);
}

TEST_F(AbstractGatewayTest, ClearedCallsStillGetTheirAnswersButAreNeverReSent) {
    m_harness.Backend().QueueAnswer("A", ScriptedAnswer::WithScriptData({{"value", 1}}));
    m_harness.Backend().QueueAnswer("B", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    m_harness.Backend().QueueAnswer("C", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    m_gateway->TextCall("A", 0, Succeeded(), FailedWithText());
    m_gateway->TextCall("B", 0, Succeeded(), FailedWithText());
    m_gateway->TextCall("C", 0, Succeeded(), FailedWithText());

    // Empties the pending list but does not recall what was sent, so the callbacks of all three
    // calls still run. When B and C then time out, the re-send pass finds nothing on the list.
    m_gateway->Unsubscribe();
    EXPECT_TRUE(m_gateway->Manager().Requests().empty());

    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes,
              (std::vector<std::string>{"ok 1", R"(error {"error":"timeout"})", R"(error {"error":"timeout"})"}));
    EXPECT_EQ(Sent("B").size(), 1u);
    EXPECT_EQ(Sent("C").size(), 1u);
}

TEST_F(AbstractGatewayTest, AGatewayOwnedAloneTakesItsAnswersWithIt) {
    m_harness.Backend().QueueAnswer("A", ScriptedAnswer::WithScriptData({{"value", 1}}));
    m_harness.Backend().QueueAnswer("B", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    m_gateway->TextCall("A", 0, Succeeded(), FailedWithText());
    m_gateway->TextCall("B", 0, Succeeded(), FailedWithText());
    EXPECT_EQ(m_harness.Context().AwaitedAnswers(), 0u) << "nothing shares it, so nothing holds it";
    // Ends the gateway with both answers outstanding. When they arrive, neither callback runs, and
    // each answer leaves a warning that names its request.
    m_gateway.reset();
    m_harness.Dispatch();
    EXPECT_TRUE(m_outcomes.empty());
    // The SDK has handed out both answers; they were dropped on arrival, not left waiting.
    EXPECT_EQ(m_harness.Sdk().PendingCount(), 0u);
    for (const char* request : {"A_Request", "B_Request"})
        EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, std::string("AbstractGateway: the answer to ") + request +
                                                                  " came after its gateway was gone; it is dropped"))
            << request;
}

// The exception form leaves a timed-out call waiting for the next re-send pass.
TEST_F(AbstractGatewayTest, ACallWaitingForItsReSendIsDroppedByClearWithAWarning) {
    m_harness.Backend().QueueAnswer("B", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    // The delay keeps C unanswered through the first dispatch, while B has already timed out.
    m_harness.Backend().QueueAnswer("C", ScriptedAnswer::WithScriptData({{"value", 1}}).After(5.0));
    m_gateway->ExceptionCall("B", 0, Succeeded(), FailedWithException());
    m_gateway->TextCall("C", 0, Succeeded(), FailedWithText());
    m_harness.Dispatch();
    // Both are listed, but for different reasons: B waits for a re-send pass, C for its answer.
    // Only B loses something when the list is emptied, so only B gets a warning.
    ASSERT_EQ(m_gateway->Manager().Requests().size(), 2u);

    m_gateway->Unsubscribe();

    EXPECT_TRUE(
        m_log.Contains(engine::LogLevel::Warning,
                       "RequestManager: B_Request waited to be sent again and is dropped with the pending list"));
    EXPECT_FALSE(m_log.Contains(engine::LogLevel::Warning, "RequestManager: C_Request"))
        << "C is on its way and still answers";
    m_harness.Dispatch(5.0);
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{"exception ConnectionTimeOut", "ok 1"}));
}

// A gateway a screen shares with its managers: the screen goes while its calls are on their way.
TEST_F(AbstractGatewayTest, ASharedGatewayLivesUntilItsAnswersHaveCome) {
    m_harness.Backend().QueueAnswer("A", ScriptedAnswer::WithScriptData({{"value", 1}}));
    m_harness.Backend().QueueAnswer("B", ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    m_harness.Backend().QueueAnswer("B", ScriptedAnswer::WithScriptData({{"value", 2}}));
    auto shared = std::make_shared<ProbeGateway>(m_harness.Context());
    // Observes the gateway without owning it, so that expired() tells when the last owner has let
    // go.
    const std::weak_ptr<ProbeGateway> watch = shared;
    shared->TextCall("A", 0, Succeeded(), FailedWithText());
    shared->TextCall("B", 0, Succeeded(), FailedWithText());
    // Counts outstanding answers, not gateways: two calls on one gateway give 2.
    EXPECT_EQ(m_harness.Context().AwaitedAnswers(), 2u);

    // Gives up the test's own share. From here the gateway lives only through the context, which
    // holds it while answers are awaited.
    shared.reset();
    ASSERT_FALSE(watch.expired());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{"ok 1", R"(error {"error":"timeout"})"}));
    ASSERT_FALSE(watch.expired()) << "the re-send of B is on its way";
    EXPECT_EQ(Sent("B").size(), 2u);

    // Brings the answer to B's re-send, the last one awaited; with it the context's hold ends and
    // the gateway is destroyed.
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes.back(), "ok 2");
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(m_harness.Context().AwaitedAnswers(), 0u);
}

TEST_F(AbstractGatewayTest, TheContextLetsGoOfTheGatewaysItHoldsWhenItEnds) {
    m_harness.Backend().QueueAnswer("A", ScriptedAnswer::WithScriptData({{"value", 1}}));
    std::weak_ptr<ProbeGateway> watch;
    {
        // A context of its own, so that it can end while the SDK lives on. Locals are destroyed in
        // reverse order: the shared pointer goes first, and when the context's turn comes, its own
        // hold is the last one on the gateway.
        BackendContext context(m_harness.Sdk(), [] { return std::string("own-id"); });
        auto shared = std::make_shared<ProbeGateway>(context);
        watch = shared;
        shared->TextCall("A", 0, Succeeded(), FailedWithText());
    }
    EXPECT_TRUE(watch.expired());
    // The answer is delivered after both the gateway and its context are gone, and must not reach
    // the callback.
    m_harness.Dispatch();
    EXPECT_TRUE(m_outcomes.empty());
}

// The application's listener opens the welcome screen, which can end the screen that owns the gateway.
TEST_F(AbstractGatewayTest, ANotAuthorisedTextFormCallerIsToldAfterTheListenerEndedItsGateway) {
    // Destroys the gateway in the middle of its handling of the answer. The text form must
    // therefore have what it needs to tell the caller without touching the gateway once the event
    // has been raised.
    m_notAuthenticated.OnRaise([this] { m_gateway.reset(); });
    m_harness.Backend().QueueAnswer("Player_GetWallet", ScriptedAnswer::NotAuthorized());
    m_gateway->TextCall("Player_GetWallet", 0, Succeeded(), FailedWithText());
    m_harness.Dispatch();
    EXPECT_EQ(m_notAuthenticated.Count(), 1);
    EXPECT_EQ(m_outcomes, std::vector<std::string>{std::string("error ") +
                                                   std::string(AbstractGateway::NOT_AUTHORIZED_ERRORS_TEXT)});
}

TEST_F(AbstractGatewayTest, BothFormsTellTheCallerWhenTheListenerLetsASharedGatewayGo) {
    auto shared = std::make_shared<ProbeGateway>(m_harness.Context());
    const std::weak_ptr<ProbeGateway> watch = shared;
    // Runs once for each of the two answers. The first run drops the test's share, the second
    // resets a pointer that is already empty, which does nothing. The second answer still finds
    // its gateway because the context holds it.
    m_notAuthenticated.OnRaise([&shared] { shared.reset(); });
    m_harness.Backend().QueueAnswer("Text", ScriptedAnswer::NotAuthorized());
    m_harness.Backend().QueueAnswer("Exception", ScriptedAnswer::NotAuthorized());
    shared->TextCall("Text", 0, Succeeded(), FailedWithText());
    shared->ExceptionCall("Exception", 0, Succeeded(), FailedWithException());
    m_harness.Dispatch();
    EXPECT_EQ(m_notAuthenticated.Count(), 2);
    EXPECT_EQ(m_outcomes, (std::vector<std::string>{std::string("error ") +
                                                        std::string(AbstractGateway::NOT_AUTHORIZED_ERRORS_TEXT),
                                                    "exception Unexpected"}));
    EXPECT_TRUE(watch.expired());
}

// One row of the table: the test's name, the errors object as JSON text and whether it must raise
// the event. The views point at string literals, which last as long as the program.
struct NotAuthorisedCase {
    std::string_view m_name;
    std::string_view m_errors;
    bool m_raised;
};

class AbstractGatewayNotAuthorisedTest : public AbstractGatewayTest,
                                         public testing::WithParamInterface<NotAuthorisedCase> {};

TEST_P(AbstractGatewayNotAuthorisedTest, OnlyTheExactCompactTextRaisesTheEventInBothForms) {
    const NotAuthorisedCase& row = GetParam();
    const auto errors = nlohmann::ordered_json::parse(row.m_errors);
    // The scripted answer keeps the members and their order; the SDK writes the text compactly.
    m_harness.Backend().QueueAnswer("Text", ScriptedAnswer::WithErrors(errors));
    m_harness.Backend().QueueAnswer("Exception", ScriptedAnswer::WithErrors(errors));
    m_gateway->TextCall("Text", 0, Succeeded(), FailedWithText());
    m_gateway->ExceptionCall("Exception", 0, Succeeded(), FailedWithException());
    m_harness.Dispatch();
    // Both calls get the same errors, so a matching row raises the event twice, once in each form.
    EXPECT_EQ(m_notAuthenticated.Count(), row.m_raised ? 2 : 0);
    EXPECT_EQ(m_outcomes.size(), 2u); // the callers are told in any case
}

// The rows that must not raise are near misses: a further member, other letter case, and the same
// member one level deeper. The closing function names each test after its row, so a row's name
// must be unique and free of blanks and punctuation, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Table, AbstractGatewayNotAuthorisedTest,
    testing::Values(NotAuthorisedCase{"Exact", R"({"authentication":"NOTAUTHORIZED"})", true},
                    NotAuthorisedCase{"WithAnotherMember", R"({"authentication":"NOTAUTHORIZED","more":1})", false},
                    NotAuthorisedCase{"LowerCase", R"({"authentication":"notauthorized"})", false},
                    NotAuthorisedCase{"InsideAnError", R"({"error":{"authentication":"NOTAUTHORIZED"}})", false}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(AbstractGatewayTest, ABlankAfterTheColonIsNotTheNotAuthorisedText) {
    const platform::backendsdk::BackendError spaced(
        nlohmann::ordered_json::parse(R"({"kind":"CustomEventResponse","errors":{"authentication":"NOTAUTHORIZED"}})"));
    // The errors text is compared as a string, so the constant has to match the SDK's compact form
    // character for character.
    ASSERT_EQ(spaced.ErrorsText(), AbstractGateway::NOT_AUTHORIZED_ERRORS_TEXT);
    // The SDK hands over the errors text as the backend wrote it; a text with a blank is another text.
    EXPECT_NE(std::string_view(R"({"authentication": "NOTAUTHORIZED"})"), AbstractGateway::NOT_AUTHORIZED_ERRORS_TEXT);
}

TEST(AbstractGatewayEventTest, ReachesTheListenersPresentWhenItIsRaised) {
    AbstractGateway::FireEventNotAuthenticated(); // nobody listens: nothing happens
    // Hears the raise inside the block and the one after it, which makes 2. The second counter
    // hears only the first of these, since its destructor takes it off the event at the end of the
    // block.
    const NotAuthenticatedCounter first;
    {
        const NotAuthenticatedCounter second;
        AbstractGateway::FireEventNotAuthenticated();
        EXPECT_EQ(second.Count(), 1);
    }
    AbstractGateway::FireEventNotAuthenticated();
    EXPECT_EQ(first.Count(), 2);
}

} // namespace
} // namespace backend
