/*
 * Checks the SDK's contract over a scripted service and a clock the test sets by hand. Send hands
 * a request to the service and returns; handlers and listeners run only inside Dispatch, which
 * delivers what is due by the clock, in due order. Each request ends with one answer or one error,
 * be it from the service, an unreadable text or a time limit. Further tests cover availability,
 * the session, pushed messages, and owners, handlers or services that throw, vanish or answer too
 * late.
 */
#include "platform/backendsdk/BackendSdk.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/backendsdk/AccountRequests.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "platform/backendsdk/ScriptedBackendService.h"

namespace platform::backendsdk {
namespace {

// An SDK over the scripted fake on a clock the test steps. Outcomes collects one line per handler call:
// "<label> ok <whole answer>" or "<label> error <errors text>".
class BackendSdkTest : public testing::Test {
protected:
    // Connected, with the availability report of the connection already dispatched.
    void SetUp() override {
        m_sdk.Connect();
        m_sdk.Dispatch();
    }

    // The label is captured by value because the handlers run in a later Dispatch, when the
    // caller's string may be gone.
    void SendRecorded(const BackendRequest& a_request, const std::string& a_label) {
        m_sdk.Send(
            a_request,
            [this, a_label](const BackendAnswer& a_answer) {
                m_outcomes.push_back(a_label + " ok " + a_answer.JsonText());
            },
            [this, a_label](const BackendError& a_error) {
                m_outcomes.push_back(a_label + " error " + a_error.ErrorsText());
            });
    }

    // Takes an absolute time, not a step, and returns how many deliveries the dispatch made.
    std::size_t DispatchAt(double a_seconds) {
        m_now = a_seconds;
        return m_sdk.Dispatch();
    }

    engine::LogCapture m_quiet; // keeps expected warnings out of the test output; inner captures still see them
    // The SDK's clock reads this member through the fixture, so a new value counts from the next
    // call on. Declared ahead of m_sdk so that it exists before the clock can be asked.
    double m_now{0.0};
    std::unique_ptr<ScriptedBackendService> m_owned{std::make_unique<ScriptedBackendService>()};
    // Keeps a way to the service after m_sdk's initialiser has moved it out of m_owned; the
    // reference holds as long as the SDK does.
    ScriptedBackendService& m_backend{*m_owned};
    BackendSdk m_sdk{std::move(m_owned), [this] { return m_now; }, BackendSdkSettings{30000}};
    std::vector<std::string> m_outcomes;
};

// --- One handler per send, always later ------------------------------------------------------------------------

struct AnswerFormCase {
    // One form of answer, the second at which it should be delivered, and the whole line
    // SendRecorded writes for it.
    std::string_view m_name;
    ScriptedAnswer m_answer;
    double m_dueAt;
    std::string m_outcome;
};

class BackendSdkAnswerFormTest : public BackendSdkTest, public testing::WithParamInterface<AnswerFormCase> {};

TEST_P(BackendSdkAnswerFormTest, RunsExactlyOneHandlerAndNeverInsideSend) {
    const AnswerFormCase& row = GetParam();
    m_backend.QueueAnswer("Player_GetWallet", row.m_answer);

    SendRecorded(CustomEventRequest("Player_GetWallet").SetTimeLimitMs(10000), "wallet");
    EXPECT_TRUE(m_outcomes.empty()) << "a handler ran inside Send";
    EXPECT_EQ(m_sdk.PendingCount(), 1u);

    DispatchAt(row.m_dueAt);
    // Far past the limit of 10 s: a time-out left running after the answer, or a second delivery,
    // would add a line here.
    DispatchAt(row.m_dueAt + 100.0);

    EXPECT_EQ(m_outcomes, std::vector<std::string>{row.m_outcome});
    EXPECT_EQ(m_sdk.PendingCount(), 0u);
}

// An answer without a delay is due at 0.0, the delayed one at 3.0, and the missing one ends at the
// request's own limit of 10.0. The SDK adds the "kind" to successful answers, which is why it
// stands at the end of their text.
INSTANTIATE_TEST_SUITE_P(
    Forms, BackendSdkAnswerFormTest,
    testing::Values(
        AnswerFormCase{"Success", ScriptedAnswer::WithScriptData({{"myWallet", {{"moneyWon", 3}}}}), 0.0,
                       R"(wallet ok {"scriptData":{"myWallet":{"moneyWon":3}},"kind":"CustomEventResponse"})"},
        AnswerFormCase{"Error", ScriptedAnswer::WithErrors({{"error", {{"code", "NoActiveTapper"}}}}), 0.0,
                       R"(wallet error {"error":{"code":"NoActiveTapper"}})"},
        AnswerFormCase{"NotAuthorized", ScriptedAnswer::NotAuthorized(), 0.0,
                       R"(wallet error {"authentication":"NOTAUTHORIZED"})"},
        AnswerFormCase{"Unreadable", ScriptedAnswer::Unreadable("<html>502</html>"), 0.0,
                       R"(wallet error {"error":"unreadable answer"})"},
        AnswerFormCase{"Delayed", ScriptedAnswer::WithScriptData({}).After(3.0), 3.0,
                       R"(wallet ok {"scriptData":{},"kind":"CustomEventResponse"})"},
        AnswerFormCase{"NoAnswer", ScriptedAnswer::NoAnswer(), 10.0, R"(wallet error {"error":"timeout"})"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(BackendSdkTest, AnswersArriveInDueOrderOnTheInjectedClock) {
    m_backend.QueueAnswer("A", ScriptedAnswer::WithScriptData({}).After(2.0));
    m_backend.QueueAnswer("B", ScriptedAnswer::WithScriptData({}).After(1.0));
    m_backend.QueueAnswer("C", ScriptedAnswer::WithScriptData({}));
    for (const char* key : {"A", "B", "C"})
        SendRecorded(CustomEventRequest(key), key);

    EXPECT_EQ(DispatchAt(0.0), 1u);
    EXPECT_EQ(DispatchAt(1.5), 1u);
    EXPECT_EQ(DispatchAt(1.999), 0u);
    EXPECT_EQ(DispatchAt(2.0), 1u);

    ASSERT_EQ(m_outcomes.size(), 3u);
    EXPECT_EQ(m_outcomes[0].substr(0, 4), "C ok");
    EXPECT_EQ(m_outcomes[1].substr(0, 4), "B ok");
    EXPECT_EQ(m_outcomes[2].substr(0, 4), "A ok");
}

// Both are overdue at 1.0, and the one due at 0.3 still goes before the one due at 0.7 although it
// was sent second.
TEST_F(BackendSdkTest, AnswersDueInTheSameDispatchRunInDueOrderNotSendOrder) {
    m_backend.QueueAnswer("Late", ScriptedAnswer::WithScriptData({}).After(0.7));
    m_backend.QueueAnswer("Early", ScriptedAnswer::WithScriptData({}).After(0.3));
    SendRecorded(CustomEventRequest("Late"), "Late");
    SendRecorded(CustomEventRequest("Early"), "Early");

    EXPECT_EQ(DispatchAt(1.0), 2u);

    ASSERT_EQ(m_outcomes.size(), 2u);
    EXPECT_EQ(m_outcomes[0].rfind("Early ok", 0), 0u);
    EXPECT_EQ(m_outcomes[1].rfind("Late ok", 0), 0u);
}

// --- Time limits -----------------------------------------------------------------------------------------------

TEST_F(BackendSdkTest, TimeLimitRunsOutIntoAnErrorWhoseTextContainsTimeout) {
    m_backend.QueueAnswer("Player_Logout", ScriptedAnswer::NoAnswer());
    std::vector<BackendError> errors;
    // An empty answer handler is allowed; only the error matters here.
    m_sdk.Send(CustomEventRequest("Player_Logout").SetTimeLimitMs(10000), {},
               [&](const BackendError& a_error) { errors.push_back(a_error); });

    // The limit is in milliseconds and the clock in seconds: 10000 ms run out at 10.0, not a
    // moment earlier.
    DispatchAt(9.999);
    EXPECT_TRUE(errors.empty());
    DispatchAt(10.0);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].ErrorsText().find("timeout"), std::string::npos);
    // The SDK makes this error itself, yet gives it the kind that an answer to the request would
    // have had.
    EXPECT_EQ(errors[0].Kind(), "CustomEventResponse");
}

TEST_F(BackendSdkTest, RequestWithoutTimeLimitGetsTheDefaultLimit) {
    m_backend.QueueAnswer("Tapper_ScoreHit", ScriptedAnswer::NoAnswer());
    SendRecorded(CustomEventRequest("Tapper_ScoreHit"), "hit");

    // The fixture's settings give 30000 ms to a request that names no limit, so it ends at 30.0.
    DispatchAt(29.9);
    EXPECT_TRUE(m_outcomes.empty());
    DispatchAt(30.0);

    EXPECT_EQ(m_outcomes, std::vector<std::string>{R"(hit error {"error":"timeout"})"});
}

TEST_F(BackendSdkTest, AnswerAfterTheTimeLimitIsDroppedOnceTheTimeoutRan) {
    m_backend.QueueAnswer("Slow", ScriptedAnswer::WithScriptData({}).After(12.0));
    SendRecorded(CustomEventRequest("Slow").SetTimeLimitMs(10000), "slow");

    // Both the time-out (at 10 s) and the answer (at 12 s) are due in this one dispatch.
    DispatchAt(20.0);
    // A second look shows that the late answer was dropped and not merely put off.
    DispatchAt(30.0);

    EXPECT_EQ(m_outcomes, std::vector<std::string>{R"(slow error {"error":"timeout"})"});
}

// Answer and time-out fall due at the same 10.0; the tie goes to the answer, and the time-out no
// longer runs.
TEST_F(BackendSdkTest, AnswerDueExactlyAtTheDeadlineWinsOverTheTimeout) {
    m_backend.QueueAnswer("Edge", ScriptedAnswer::WithScriptData({{"ok", true}}).After(10.0));
    SendRecorded(CustomEventRequest("Edge").SetTimeLimitMs(10000), "edge");

    DispatchAt(10.0);

    EXPECT_EQ(m_outcomes,
              std::vector<std::string>{R"(edge ok {"scriptData":{"ok":true},"kind":"CustomEventResponse"})"});
}

// --- Answers and errors as the gateways read them --------------------------------------------------------------

TEST_F(BackendSdkTest, NotAuthorizedErrorsTextIsExactlyTheCompactText) {
    m_backend.QueueAnswer("Player_GetMyProfile", ScriptedAnswer::NotAuthorized());
    std::string errorsText;
    m_sdk.Send(CustomEventRequest("Player_GetMyProfile"), {},
               [&](const BackendError& a_error) { errorsText = a_error.ErrorsText(); });

    DispatchAt(0.0);

    // The text must match to the character, with no spaces, so that it can be compared as a plain
    // string.
    EXPECT_EQ(errorsText, R"({"authentication":"NOTAUTHORIZED"})");
}

TEST_F(BackendSdkTest, ErrorOfASignInNamesItsAnswerKindInTheWholeAnswer) {
    // A sign-in has no event key, so its answer is scripted under the name of the request type.
    m_backend.QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithErrors({{"error", "UNRECOGNISED"}}));
    std::string kind;
    std::string wholeAnswer;
    m_sdk.Send(AuthenticationRequest().SetUserName("ana").SetPassword(""), {}, [&](const BackendError& a_error) {
        kind = a_error.Kind();
        wholeAnswer = a_error.JsonText();
    });

    DispatchAt(0.0);

    EXPECT_EQ(kind, "AuthenticationResponse");
    // ErrorsText gives only the "errors" part; JsonText gives the whole answer, with the kind the
    // SDK added behind it.
    EXPECT_EQ(wholeAnswer, R"({"errors":{"error":"UNRECOGNISED"},"kind":"AuthenticationResponse"})");
}

// The SDK fills in a kind only where the answer has none; one written by the service is left
// alone.
TEST_F(BackendSdkTest, KindTheServiceWroteIsKept) {
    m_backend.QueueAnswer("X", ScriptedAnswer::WithJson({{"kind", "SpecialResponse"}, {"scriptData", {}}}));
    std::string kind;
    m_sdk.Send(CustomEventRequest("X"), [&](const BackendAnswer& a_answer) { kind = a_answer.Kind(); }, {});

    DispatchAt(0.0);

    EXPECT_EQ(kind, "SpecialResponse");
}

TEST_F(BackendSdkTest, ScriptDataReadsAsNullWhenAbsentOrNotAnObject) {
    // Answers queued under one key are used up in order, one per send: the first send gets an
    // answer without script data, the second one whose script data is a number.
    m_backend.QueueAnswer("Notification_GetRetryNotifications", ScriptedAnswer::WithJson({{"other", 1}}));
    m_backend.QueueAnswer("Notification_GetRetryNotifications", ScriptedAnswer::WithJson({{"scriptData", 5}}));
    std::vector<bool> hasScriptData;
    for (int send = 0; send < 2; ++send)
        m_sdk.Send(CustomEventRequest("Notification_GetRetryNotifications"),
                   [&](const BackendAnswer& a_answer) {
                       hasScriptData.push_back(a_answer.HasScriptData());
                       EXPECT_TRUE(a_answer.ScriptData().is_null());
                   },
                   {});

    DispatchAt(0.0);

    EXPECT_EQ(hasScriptData, (std::vector<bool>{false, false}));
}

// A text the service sends in place of a proper answer; the name serves as the test's suffix.
struct BrokenAnswerCase {
    std::string_view m_name;
    std::string m_text;
};

class BackendSdkBrokenAnswerTest : public BackendSdkTest, public testing::WithParamInterface<BrokenAnswerCase> {};

TEST_P(BackendSdkBrokenAnswerTest, ReachesTheErrorHandlerAsUnreadable) {
    m_backend.QueueAnswer("Store_GetCategory", ScriptedAnswer::Unreadable(GetParam().m_text));
    // An inner capture for this test's own check, which looks for a warning that names the
    // request's key.
    engine::LogCapture capture;

    SendRecorded(CustomEventRequest("Store_GetCategory"), "category");
    DispatchAt(0.0);

    EXPECT_EQ(m_outcomes, std::vector<std::string>{R"(category error {"error":"unreadable answer"})"});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Store_GetCategory"));
}

// Some rows are not JSON at all, but the array and the number are valid JSON and fail because an
// answer must be an object. Likewise "errors" must be an object, and text that is not valid UTF-8
// is refused before anyone reads its script data.
INSTANTIATE_TEST_SUITE_P(Answers, BackendSdkBrokenAnswerTest,
                         testing::Values(BrokenAnswerCase{"NotJson", "<html>502 Bad Gateway</html>"},
                                         BrokenAnswerCase{"Empty", ""},
                                         BrokenAnswerCase{"Truncated", R"({"scriptData":{"dudid":)"},
                                         BrokenAnswerCase{"Array", "[1,2,3]"}, BrokenAnswerCase{"Number", "42"},
                                         BrokenAnswerCase{"ErrorsNotAnObject", R"({"errors":"boom"})"},
                                         BrokenAnswerCase{"InvalidUtf8", "{\"scriptData\":\"\xff\xfe\"}"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// --- The wire --------------------------------------------------------------------------------------------------

TEST_F(BackendSdkTest, ServiceRecordsEveryRequestInSendOrderWithAttributesInSetOrder) {
    m_sdk.Send(CustomEventRequest("Store_BuyDudid")
                   .SetInteger("subcategoryId", 3)
                   .SetInteger("itemId", 12)
                   .SetInteger("payMode", 1)
                   .SetTimeLimitMs(10000),
               {}, {});
    m_sdk.Send(CustomEventRequest("Tapper_ScoreHit"), {}, {});

    const std::vector<WireRequest>& requests = m_backend.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].m_key, "Store_BuyDudid");
    EXPECT_EQ(requests[0].AttributesText(),
              R"({"eventKey":"Store_BuyDudid","subcategoryId":3,"itemId":12,"payMode":1})");
    EXPECT_EQ(requests[0].m_timeLimitMs, 10000);
    EXPECT_EQ(requests[1].AttributesText(), R"({"eventKey":"Tapper_ScoreHit"})");
    // The wire shows only a limit the request set itself; the default limit is applied inside the
    // SDK and not passed on.
    EXPECT_EQ(requests[1].m_timeLimitMs, std::nullopt);
}

TEST_F(BackendSdkTest, ServiceThatThrowsGivesTheErrorHandlerAServiceFailure) {
    // The service throws while it receives the request. The exception does not leave Send: it
    // becomes an error delivered by the next dispatch, and its text goes to the log while the
    // handler sees only "service failure".
    m_backend.SetHandler("Player_GetWallet",
                         [](const WireRequest&) -> ScriptedAnswer { throw std::runtime_error("database locked"); });
    engine::LogCapture capture;

    SendRecorded(CustomEventRequest("Player_GetWallet"), "wallet");
    EXPECT_TRUE(m_outcomes.empty());
    DispatchAt(0.0);

    EXPECT_EQ(m_outcomes, std::vector<std::string>{R"(wallet error {"error":"service failure"})"});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "database locked"));
}

// --- Availability and session ----------------------------------------------------------------------------------

TEST_F(BackendSdkTest, AvailabilityFlagFollowsAtOnceAndListenersHearAtTheNextDispatch) {
    std::vector<bool> heard;
    const ListenerId id = m_sdk.AddAvailabilityListener([&](bool a_available) { heard.push_back(a_available); });
    ASSERT_TRUE(m_sdk.IsAvailable());

    // The flag changes inside this call, but the listener waits for a dispatch. SetUp has already
    // dispatched the report of the connection, so the first value heard is this false.
    m_backend.SetAvailability(Availability::Unavailable);
    EXPECT_FALSE(m_sdk.IsAvailable());
    EXPECT_TRUE(heard.empty());
    DispatchAt(1.0);
    m_backend.SetAvailability(Availability::Available);
    DispatchAt(2.0);

    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(m_sdk.IsAvailable());
    EXPECT_TRUE(m_sdk.RemoveAvailabilityListener(id));
    // The first removal used the id up, so the second finds nothing and says so.
    EXPECT_FALSE(m_sdk.RemoveAvailabilityListener(id));
}

TEST_F(BackendSdkTest, RequestSentWhileUnavailableNeverReachesTheServiceAndTimesOut) {
    m_backend.SetAvailability(Availability::Unavailable);
    // This answer would be due at once if the service were asked; the time-out shows that it never
    // was. The limit runs all the same, so the caller still hears back.
    m_backend.QueueAnswer("Player_GetWallet", ScriptedAnswer::WithScriptData({}));

    SendRecorded(CustomEventRequest("Player_GetWallet").SetTimeLimitMs(10000), "wallet");
    DispatchAt(10.0);

    EXPECT_TRUE(m_backend.Requests().empty());
    EXPECT_EQ(m_outcomes, std::vector<std::string>{R"(wallet error {"error":"timeout"})"});
}

TEST_F(BackendSdkTest, SignInAnswerAuthenticatesAndDisconnectEndsTheSession) {
    m_backend.QueueAnswer("AuthenticationRequest", ScriptedAnswer::WithScriptData({{"player", {}}}));
    std::vector<bool> heard;
    const ListenerId id = m_sdk.AddAvailabilityListener([&](bool a_available) { heard.push_back(a_available); });
    EXPECT_FALSE(m_sdk.IsAuthenticated());

    m_sdk.Send(AuthenticationRequest().SetUserName("ana").SetPassword("pw"), {}, {});
    DispatchAt(0.0);
    EXPECT_TRUE(m_sdk.IsAuthenticated());

    // Both flags fall at once, while the listener hears of it at the next dispatch.
    m_sdk.Disconnect();
    EXPECT_FALSE(m_sdk.IsAuthenticated());
    EXPECT_FALSE(m_sdk.IsAvailable());
    DispatchAt(1.0);
    EXPECT_EQ(heard, std::vector<bool>{false});

    m_sdk.Connect();
    EXPECT_TRUE(m_sdk.IsAvailable());
    // Connecting again restores the link but not the session; the player has to sign in anew.
    EXPECT_FALSE(m_sdk.IsAuthenticated());
    // The listener refers to the local vector, while the SDK lives as long as the fixture, so it
    // is taken off before the vector goes.
    m_sdk.RemoveAvailabilityListener(id);
}

TEST_F(BackendSdkTest, NotAuthorizedErrorEndsTheAuthenticatedSession) {
    // A successful registration opens a session just as a sign-in does.
    m_backend.QueueAnswer("RegistrationRequest", ScriptedAnswer::WithScriptData({}));
    m_backend.QueueAnswer("Player_GetWallet", ScriptedAnswer::NotAuthorized());
    m_sdk.Send(RegistrationRequest().SetUserName("ana"), {}, {});
    DispatchAt(0.0);
    ASSERT_TRUE(m_sdk.IsAuthenticated());

    // An ordinary request suffices to end the session when its error says the player is not
    // authorized.
    m_sdk.Send(CustomEventRequest("Player_GetWallet"), {}, {});
    DispatchAt(1.0);

    EXPECT_FALSE(m_sdk.IsAuthenticated());
}

// --- Pushed messages -------------------------------------------------------------------------------------------

TEST_F(BackendSdkTest, ScriptMessagesAndUploadCompletionsReachTheirListenersInArrivalOrder) {
    std::vector<std::string> heard;
    const ListenerId script = m_sdk.AddScriptMessageListener([&](const ScriptMessage& a_message) {
        heard.push_back("script " + a_message.ExtCode() + " " + a_message.DataText());
    });
    const ListenerId upload = m_sdk.AddUploadCompleteListener([&](const UploadCompleteMessage& a_message) {
        heard.push_back("upload " + a_message.UploadId() + " " + a_message.OriginalFileName());
    });

    m_backend.PushScriptMessage("FinishedTapper", "{@@@###currentTapperId@@@###:@@@###t2@@@###}");
    m_backend.PushUploadComplete("u-17", "messageTemporalRenderedImage");
    // Pushed messages wait for a dispatch like answers do, and each counts as one delivery in its
    // result.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(DispatchAt(0.0), 2u);

    EXPECT_EQ(heard, (std::vector<std::string>{"script FinishedTapper {@@@###currentTapperId@@@###:@@@###t2@@@###}",
                                               "upload u-17 messageTemporalRenderedImage"}));
    EXPECT_TRUE(m_sdk.RemoveScriptMessageListener(script));
    EXPECT_TRUE(m_sdk.RemoveUploadCompleteListener(upload));
    // Pushed after both listeners were removed, so the count below stays at two.
    m_backend.PushScriptMessage("ActivatedTapper", "{}");
    DispatchAt(1.0);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BackendSdkTest, ListenerAddedTwiceHearsEachMessageTwice) {
    int heard = 0;
    const auto listener = [&](const ScriptMessage&) { ++heard; };
    const ListenerId first = m_sdk.AddScriptMessageListener(listener);
    const ListenerId second = m_sdk.AddScriptMessageListener(listener);
    // Each registration has its own id, even for the same callable, so removing one leaves the
    // other: two calls for the first message, one more for the second, three in all.
    EXPECT_NE(first, second);

    m_backend.PushScriptMessage("FinishedTapper", "{}");
    DispatchAt(0.0);
    EXPECT_EQ(heard, 2);

    m_sdk.RemoveScriptMessageListener(first);
    m_backend.PushScriptMessage("FinishedTapper", "{}");
    DispatchAt(1.0);
    EXPECT_EQ(heard, 3);
    m_sdk.RemoveScriptMessageListener(second);
}

TEST_F(BackendSdkTest, ListenerRemovedByAnEarlierOneDuringTheSameMessageIsNotCalled) {
    std::vector<std::string> heard;
    // Declared before the first listener, which refers to it, and filled in only after the second
    // is registered; by the time a message is dispatched it holds the right id.
    ListenerId second{};
    const ListenerId first = m_sdk.AddScriptMessageListener([&](const ScriptMessage&) {
        heard.push_back("first");
        m_sdk.RemoveScriptMessageListener(second);
        (void)m_sdk.AddScriptMessageListener([&](const ScriptMessage&) { heard.push_back("added"); });
    });
    second = m_sdk.AddScriptMessageListener([&](const ScriptMessage&) { heard.push_back("second"); });

    m_backend.PushScriptMessage("FinishedTapper", "{}");
    DispatchAt(0.0);

    // The removal takes effect within the running message, so "second" is skipped, while a
    // listener added during it is not called for that same message.
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    m_sdk.RemoveScriptMessageListener(first);
}

TEST_F(BackendSdkTest, UnreadableOrUnknownPushedMessagesAreDroppedWithAWarning) {
    int heard = 0;
    const ListenerId id = m_sdk.AddScriptMessageListener([&](const ScriptMessage&) { ++heard; });
    engine::LogCapture capture;

    // Three ways to be dropped: text that is not JSON, a kind nobody knows, and no kind at all.
    // Each leaves one warning and reaches no listener, even though the last one carries a familiar
    // code.
    m_backend.PushMessageText("not json");
    m_backend.PushMessageText(R"({"kind":"SomethingElse"})");
    m_backend.PushMessageText(R"({"extCode":"FinishedTapper"})");
    DispatchAt(0.0);

    EXPECT_EQ(heard, 0);
    EXPECT_EQ(
        std::count_if(capture.Entries().begin(), capture.Entries().end(),
                      [](const engine::LogEntry& a_entry) { return a_entry.m_level == engine::LogLevel::Warning; }),
        3);
    m_sdk.RemoveScriptMessageListener(id);
}

TEST_F(BackendSdkTest, AMessageOfTooManyMembersIsDroppedSayingWhy) {
    int heard = 0;
    const ListenerId id = m_sdk.AddScriptMessageListener([&](const ScriptMessage&) { ++heard; });
    engine::LogCapture capture;
    // Builds well-formed JSON with members "m0":0,"m1":0 and so on, 300000 of them. Kind and code
    // are right, so only the limit of 250000 values can be the reason for the drop.
    std::string text = R"({"kind":"ScriptMessage","extCode":"FinishedTapper","data":{)";
    for (int member = 0; member < 300'000; ++member)
        text += (member == 0 ? "\"m" : ",\"m") + std::to_string(member) + "\":0";

    m_backend.PushMessageText(text + "}}");
    DispatchAt(0.0);

    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "more than 250000 values"));
    m_sdk.RemoveScriptMessageListener(id);
}

// --- Lifetimes and robustness ----------------------------------------------------------------------------------

// An owner in the house shape: its lifetime token is its last member, and callbacks check it before they run.
struct Owner {
    int m_answers{};
    // Members are destroyed in reverse order, so the last one goes first and the token has expired
    // before any other member is gone. What it points to is of no interest, only whether it still
    // exists.
    std::shared_ptr<const void> m_token{std::make_shared<char>()};
};

// Holds the token weakly so as not to prolong its life, and the owner as a raw pointer that is
// followed only after the token proves to be alive.
BackendSdk::AnswerHandler CountAnswersOf(Owner& a_owner) {
    return [token = std::weak_ptr<const void>(a_owner.m_token), owner = &a_owner](const BackendAnswer&) {
        if (!token.expired()) ++owner->m_answers;
    };
}

TEST_F(BackendSdkTest, HandlerBoundToAnOwnerThatIsGoneIsSkipped) {
    m_backend.QueueAnswer("A", ScriptedAnswer::WithScriptData({}));
    m_backend.QueueAnswer("A", ScriptedAnswer::WithScriptData({}));
    auto gone = std::make_unique<Owner>();
    Owner alive;
    m_sdk.Send(CustomEventRequest("A"), CountAnswersOf(*gone), {});
    m_sdk.Send(CustomEventRequest("A"), CountAnswersOf(alive), {});

    gone.reset(); // the sanitizer build fails here if the SDK kept anything that points into the owner
    // Both deliveries count although the first handler does nothing: the owner's check sits inside
    // the handler, and the SDK knows nothing of it.
    EXPECT_EQ(DispatchAt(0.0), 2u);

    EXPECT_EQ(alive.m_answers, 1);
    EXPECT_EQ(m_sdk.PendingCount(), 0u);
}

TEST_F(BackendSdkTest, ThrowingHandlerIsLoggedAndTheNextDeliveryStillRuns) {
    m_backend.QueueAnswer("A", ScriptedAnswer::WithScriptData({}));
    m_backend.QueueAnswer("B", ScriptedAnswer::WithScriptData({}));
    engine::LogCapture capture;
    // The exception stops at the SDK, which logs it and goes on to B in the same dispatch.
    m_sdk.Send(CustomEventRequest("A"), [](const BackendAnswer&) { throw std::runtime_error("bad record"); }, {});
    SendRecorded(CustomEventRequest("B"), "B");

    DispatchAt(0.0);

    EXPECT_EQ(m_outcomes.size(), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "bad record"));
}

TEST_F(BackendSdkTest, WhatAHandlerSendsIsDeliveredByALaterDispatch) {
    m_backend.QueueAnswer("First", ScriptedAnswer::WithScriptData({}));
    m_backend.QueueAnswer("Second", ScriptedAnswer::WithScriptData({}));
    m_sdk.Send(CustomEventRequest("First"),
               [this](const BackendAnswer&) { SendRecorded(CustomEventRequest("Second"), "Second"); }, {});

    DispatchAt(0.0);
    EXPECT_TRUE(m_outcomes.empty());
    // The time is the same as before; what the second answer needed was a new dispatch, not a
    // later moment. This keeps a handler that sends again from holding one dispatch forever.
    DispatchAt(0.0);

    EXPECT_EQ(m_outcomes.size(), 1u);
}

TEST_F(BackendSdkTest, DispatchFromInsideAHandlerIsIgnored) {
    m_backend.QueueAnswer("A", ScriptedAnswer::WithScriptData({}));
    m_backend.QueueAnswer("B", ScriptedAnswer::WithScriptData({}));
    engine::LogCapture capture;
    // Starts at a value the nested call would not return, so the 0 below proves that the handler
    // ran and its Dispatch delivered nothing. B is delivered by the outer dispatch.
    std::size_t nested = 99;
    m_sdk.Send(CustomEventRequest("A"), [&](const BackendAnswer&) { nested = m_sdk.Dispatch(); }, {});
    SendRecorded(CustomEventRequest("B"), "B");

    DispatchAt(0.0);

    EXPECT_EQ(nested, 0u);
    EXPECT_EQ(m_outcomes.size(), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Dispatch"));
}

// A service that keeps its link and replies, to answer after the SDK is gone.
class KeepingService final : public BackendService {
public:
    void Connect(BackendServiceLink a_link) override {
        // Reports before the link is moved into the member, since a moved-from link is no longer
        // fit for use.
        a_link.ReportAvailability(Availability::Available);
        m_link.emplace(std::move(a_link));
    }
    void Disconnect() override {}
    // Answers nothing; the reply is kept so that a test can answer when it likes, or twice.
    void Receive(const nlohmann::ordered_json&, BackendReply a_reply) override {
        m_replies.push_back(std::move(a_reply));
    }

    // Empty until Connect hands over the link.
    std::optional<BackendServiceLink> m_link;
    std::vector<BackendReply> m_replies;
};

TEST(BackendSdkLifetimeTest, ServiceAnsweringAfterTheSdkIsGoneReachesNobody) {
    KeepingService* service = nullptr;
    std::optional<BackendServiceLink> link;
    std::vector<BackendReply> replies;
    int handlerCalls = 0;
    {
        auto owned = std::make_unique<KeepingService>();
        service = owned.get();
        BackendSdk sdk(std::move(owned), [] { return 0.0; });
        sdk.Connect();
        sdk.Send(
            CustomEventRequest("A"), [&](const BackendAnswer&) { ++handlerCalls; },
            [&](const BackendError&) { ++handlerCalls; });
        // The SDK owns the service, so the raw pointer is good only inside this block. Link and
        // replies are taken out before it ends and are all that is left of the service afterwards.
        link = service->m_link;
        replies = std::move(service->m_replies);
    }

    ASSERT_EQ(replies.size(), 1u);
    // Reply and link must notice that the SDK has ended: these calls do nothing, and neither the
    // answer nor the error handler of the open request is run.
    replies[0].Answer({{"scriptData", {}}});
    link->PushMessage(ScriptMessage::MakeJson("FinishedTapper", "{}"));
    link->ReportAvailability(Availability::Unavailable);

    EXPECT_EQ(handlerCalls, 0);
}

TEST(BackendSdkLifetimeTest, SecondAnswerToOneRequestIsIgnoredWithAWarning) {
    auto owned = std::make_unique<KeepingService>();
    KeepingService& service = *owned;
    BackendSdk sdk(std::move(owned), [] { return 0.0; });
    sdk.Connect();
    std::vector<std::string> answers;
    sdk.Send(CustomEventRequest("A"), [&](const BackendAnswer& a_answer) { answers.push_back(a_answer.JsonText()); },
             {});
    engine::LogCapture capture;

    // Both answers are given before the dispatch. The first one settles the request, so n is 1 in
    // the delivered text and the second leaves only the warning.
    service.m_replies.at(0).Answer({{"scriptData", {{"n", 1}}}});
    service.m_replies.at(0).Answer({{"scriptData", {{"n", 2}}}});
    sdk.Dispatch();

    EXPECT_EQ(answers, std::vector<std::string>{R"({"scriptData":{"n":1},"kind":"CustomEventResponse"})"});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "already answered"));
}

} // namespace
} // namespace platform::backendsdk
