#pragma once
// What the gateway tests share: callbacks that record what they were called with, the count of
// not-authenticated events, and one table row per gateway operation with the checks every row passes.
//
//   class WalletGatewayTest : public GatewayTest<WalletGateway>,
//                             public testing::WithParamInterface<OperationCase<WalletGateway>> {};
//   TEST_P(WalletGatewayTest, SendsItsEventAndHandsOverTheRecord) { ExpectSentAndRead(GetParam()); }

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/BackendHarness.h"
#include "backend/gateways/GatewayCallbacks.h"
#include "backend/pipeline/AbstractGateway.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "platform/backendsdk/ScriptedAnswer.h"
#include "platform/backendsdk/WireRequest.h"

namespace backend {

// What the callbacks of the calls were called with, in order: "ok" and the value as JSON text for a
// success, "error" and the text for a text failure, "exception" and the code for a ZVKException. Made to
// throw, every callback throws once it has recorded its call, as a failing caller's callback would.
class Outcomes {
public:
    template <typename T> [[nodiscard]] Success<T> Ok() {
        return [this](const T& a_value) { Record("ok " + engine::json::Dump(engine::json::ToJson(a_value))); };
    }
    [[nodiscard]] Success<> Done() {
        return [this] { Record("ok"); };
    }
    [[nodiscard]] TextFailure Error() {
        return [this](const std::string& a_text) { Record("error " + a_text); };
    }
    [[nodiscard]] ExceptionFailure Exception() {
        return [this](const ZVKException& a_error) { Record("exception " + a_error.Code()); };
    }

    void ThrowFromCallbacks() { m_throws = true; }
    [[nodiscard]] const std::vector<std::string>& Seen() const { return m_seen; }

private:
    void Record(std::string a_outcome) {
        m_seen.push_back(std::move(a_outcome));
        if (m_throws) throw std::runtime_error("the caller's callback failed");
    }

    std::vector<std::string> m_seen;
    bool m_throws{};
};

// How an operation reports an error answer.
enum class FailureForm {
    // Not-authorised event and re-send pass, then the errors text.
    Text,
    // The mapped ZVKException only: no event, no re-send.
    Direct,
    // Not-authorised event, then the mapped ZVKException; no re-send.
    Exception,
    // An empty text only, after a log line: no event, no re-send.
    EmptyText,
};

// One operation of a gateway: how to call it, what it sends, what a success answer gives and how it fails.
template <typename Gateway> struct OperationCase {
    std::string m_name;
    std::function<void(Gateway&, Outcomes&)> m_call;
    std::string m_event;
    // The attributes as they travel, the client request id of the first call last.
    std::string m_attributes;
    std::optional<std::int64_t> m_timeLimitMs;
    // The answer's script data, and what of it the success callback must be given; nothing for an
    // operation without a success callback.
    std::string m_scriptData;
    std::optional<std::string> m_gives;
    FailureForm m_form{FailureForm::Text};
};

template <typename Gateway> void PrintTo(const OperationCase<Gateway>& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// An operation answered without the value it reads: what its callbacks are then given.
template <typename Gateway> struct MissingValueCase {
    std::string m_name;
    std::function<void(Gateway&, Outcomes&)> m_call;
    std::string m_event;
    std::string m_outcome;
};

template <typename Gateway> void PrintTo(const MissingValueCase<Gateway>& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// Names the rows of an operation table after their operations.
struct OperationName {
    template <typename Info> std::string operator()(const Info& a_info) const { return a_info.param.m_name; }
};

inline constexpr std::optional<std::int64_t> s_tenSeconds{10000};
inline constexpr std::optional<std::int64_t> s_sdkDefault{};

// The attributes text of a first call whose event has no attribute of its own.
[[nodiscard]] inline std::string Bare(std::string_view a_eventKey) {
    return R"({"eventKey":")" + std::string(a_eventKey) + R"(","clientRequestId":"id-1"})";
}

// The attributes text of a first call with attributes of its own, given as the JSON members between the
// event key and the client request id.
[[nodiscard]] inline std::string With(std::string_view a_eventKey, std::string_view a_members) {
    return R"({"eventKey":")" + std::string(a_eventKey) + R"(",)" + std::string(a_members) +
           R"(,"clientRequestId":"id-1"})";
}

// A harness, a gateway over it and recording callbacks; counts the not-authenticated events.
template <typename Gateway> class GatewayTest : public testing::Test {
protected:
    GatewayTest() { AbstractGateway::OnNotAuthenticated().Add(NotAuthenticatedHandler()); }
    ~GatewayTest() override { AbstractGateway::OnNotAuthenticated().Remove(NotAuthenticatedHandler()); }

    void OnNotAuthenticated() { ++m_notAuthenticated; }
    engine::Delegate<> NotAuthenticatedHandler() {
        return engine::Delegate<>::Bind<&GatewayTest::OnNotAuthenticated>(*this);
    }

    [[nodiscard]] platform::backendsdk::ScriptedBackendService& Backend() { return m_harness.Backend(); }
    [[nodiscard]] std::vector<platform::backendsdk::WireRequest> Sent(std::string_view a_event) {
        return m_harness.Backend().RequestsFor(a_event);
    }
    [[nodiscard]] std::size_t Pending() const { return GatewayUnderTest().Manager().Requests().size(); }
    [[nodiscard]] const Gateway& GatewayUnderTest() const { return *m_gateway; }
    void Answer(std::string_view a_event, std::string_view a_scriptData) {
        Backend().QueueAnswer(a_event,
                              platform::backendsdk::ScriptedAnswer::WithScriptData(engine::json::Parse(a_scriptData)));
    }
    void AnswerTimeout(std::string_view a_event) {
        Backend().QueueAnswer(a_event, platform::backendsdk::ScriptedAnswer::WithErrors({{"error", "timeout"}}));
    }

    // The checks every operation passes ------------------------------------------------------------------
    // The event goes out once with its attributes and time limit, stays pending until its answer, and the
    // success callback gets what the answer holds.
    void ExpectSentAndRead(const OperationCase<Gateway>& a_row) {
        Answer(a_row.m_event, a_row.m_scriptData);
        a_row.m_call(*m_gateway, m_outcomes);
        ASSERT_EQ(Backend().Requests().size(), 1u);
        const platform::backendsdk::WireRequest& sent = Backend().Requests().front();
        EXPECT_EQ(sent.m_key, a_row.m_event);
        EXPECT_EQ(sent.AttributesText(), a_row.m_attributes);
        EXPECT_EQ(sent.m_timeLimitMs, a_row.m_timeLimitMs);
        EXPECT_EQ(Pending(), 1u);
        EXPECT_TRUE(m_outcomes.Seen().empty());

        m_harness.Dispatch();
        EXPECT_EQ(m_outcomes.Seen(), WithSuccess(a_row, {}));
        EXPECT_EQ(Pending(), 0u);
    }

    // The not-authorised answer: the event only for the forms that test for it, and the failure callback in
    // the operation's form.
    void ExpectNotAuthorisedInItsForm(const OperationCase<Gateway>& a_row) {
        Backend().QueueAnswer(a_row.m_event, platform::backendsdk::ScriptedAnswer::NotAuthorized());
        a_row.m_call(*m_gateway, m_outcomes);
        m_harness.Dispatch();
        switch (a_row.m_form) {
        case FailureForm::Text:
            EXPECT_EQ(m_notAuthenticated, 1);
            EXPECT_THAT(m_outcomes.Seen(), testing::ElementsAre(R"(error {"authentication":"NOTAUTHORIZED"})"));
            break;
        case FailureForm::Exception:
            EXPECT_EQ(m_notAuthenticated, 1);
            EXPECT_THAT(m_outcomes.Seen(), testing::ElementsAre("exception Unexpected"));
            break;
        case FailureForm::Direct:
            EXPECT_EQ(m_notAuthenticated, 0);
            EXPECT_THAT(m_outcomes.Seen(), testing::ElementsAre("exception Unexpected"));
            break;
        case FailureForm::EmptyText:
            EXPECT_EQ(m_notAuthenticated, 0);
            EXPECT_THAT(m_outcomes.Seen(), testing::ElementsAre("error "));
            break;
        }
        EXPECT_EQ(Pending(), 0u);
    }

    // A time-out: the text form re-sends the call at once (and its answer then reaches the success callback);
    // the other forms report it and keep the call pending for a later re-send pass.
    void ExpectTimeOutInItsForm(const OperationCase<Gateway>& a_row) {
        AnswerTimeout(a_row.m_event);
        Answer(a_row.m_event, a_row.m_scriptData);
        a_row.m_call(*m_gateway, m_outcomes);
        m_harness.Dispatch();
        if (a_row.m_form == FailureForm::Text) {
            ASSERT_EQ(Sent(a_row.m_event).size(), 2u);
            EXPECT_EQ(Sent(a_row.m_event)[1].AttributesText(), a_row.m_attributes);
            m_harness.Dispatch();
            EXPECT_EQ(m_outcomes.Seen(), WithSuccess(a_row, {R"(error {"error":"timeout"})"}));
            EXPECT_EQ(Pending(), 0u);
            return;
        }
        EXPECT_EQ(Sent(a_row.m_event).size(), 1u);
        EXPECT_THAT(m_outcomes.Seen(), testing::ElementsAre(a_row.m_form == FailureForm::EmptyText
                                                                ? std::string("error ")
                                                                : std::string("exception ConnectionTimeOut")));
        EXPECT_EQ(Pending(), 1u);
    }

    // The readers that fall back give their fallback to the success callback; the ones that expect the
    // value fail as unreadable.
    void ExpectReadWithoutItsValue(const MissingValueCase<Gateway>& a_row) {
        Answer(a_row.m_event, R"({"other":1})");
        a_row.m_call(*m_gateway, m_outcomes);
        m_harness.Dispatch();
        EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{a_row.m_outcome});
    }

    // a_before, then the row's success outcome when the row has one; the success outcome is the one seen
    // when it holds the row's fragment, so that a mismatch shows both.
    [[nodiscard]] std::vector<std::string> WithSuccess(const OperationCase<Gateway>& a_row,
                                                       std::vector<std::string> a_before) const {
        if (!a_row.m_gives) return a_before;
        const std::vector<std::string>& seen = m_outcomes.Seen();
        const bool found = seen.size() == a_before.size() + 1 && seen.back().starts_with("ok") &&
                           seen.back().find(*a_row.m_gives) != std::string::npos;
        a_before.push_back(found ? seen.back() : "ok …" + *a_row.m_gives + "…");
        return a_before;
    }

    BackendHarness m_harness;
    std::unique_ptr<Gateway> m_gateway;
    Outcomes m_outcomes;
    int m_notAuthenticated{};
    engine::LogCapture m_log;
};

} // namespace backend
