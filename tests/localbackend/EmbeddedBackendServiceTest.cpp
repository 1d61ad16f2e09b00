/*
 * Sends requests through the SDK while the embedded service is told to go down, delay, lose or
 * spoil answers, or drop the session. Answers, errors and availability changes are appended as
 * text to m_outcomes, so a test compares both what happened and in which order. Dispatch on the
 * harness moves the clocks and delivers what is due, and therefore has to follow each send or
 * fault. TakeOutcomes empties the list, so the next comparison starts afresh.
 */
#include "localbackend/EmbeddedBackendService.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "platform/backendsdk/AccountRequests.h"
#include "platform/backendsdk/CustomEventRequest.h"

namespace localbackend {
namespace {

using platform::backendsdk::BackendAnswer;
using platform::backendsdk::BackendError;

class EmbeddedBackendServiceTest : public testing::Test {
protected:
    // Registering with a password leaves anna signed in, which the home state request needs. The
    // list is cleared last so that tests do not see the outcomes of this setup.
    EmbeddedBackendServiceTest() {
        m_availabilityListener = Sdk().AddAvailabilityListener(
            [this](bool a_available) { m_outcomes.push_back(a_available ? "available" : "unavailable"); });
        Send(platform::backendsdk::RegistrationRequest().SetUserName("anna").SetPassword("s3cret"));
        m_harness.Dispatch();
        m_outcomes.clear();
    }

    void Send(const platform::backendsdk::BackendRequest& a_request) {
        Sdk().Send(
            a_request, [this](const BackendAnswer&) { m_outcomes.push_back("answer"); },
            [this](const BackendError& a_error) { m_outcomes.push_back("error " + a_error.ErrorsText()); });
    }
    void SendHomeState() { Send(platform::backendsdk::CustomEventRequest("Tapper_GetCurrentTapperAndNextProgrammed")); }
    // The home state's answer as the client gets it: its JSON text, or "error " and the errors text.
    std::string HomeStateText() {
        std::string text;
        Sdk().Send(
            platform::backendsdk::CustomEventRequest("Tapper_GetCurrentTapperAndNextProgrammed"),
            [&text](const BackendAnswer& a_answer) { text = a_answer.JsonText(); },
            [&text](const BackendError& a_error) { text = "error " + a_error.ErrorsText(); });
        m_harness.Dispatch();
        return text;
    }
    std::vector<std::string> TakeOutcomes() { return std::exchange(m_outcomes, {}); }
    platform::backendsdk::BackendSdk& Sdk() { return m_harness.Run().Sdk(); }
    EmbeddedBackendService& Service() { return m_harness.Run().Service(); }

    EmbeddedBackendHarness m_harness;
    std::vector<std::string> m_outcomes;
    platform::backendsdk::ListenerId m_availabilityListener{};
};

TEST_F(EmbeddedBackendServiceTest, DownMakesRequestsTimeOutAndUpEndsTheLostSession) {
    Service().GoDown();
    m_harness.Dispatch();
    EXPECT_FALSE(Sdk().IsAvailable());
    SendHomeState();
    // The 30 seconds reach the request's time limit. A request sent while the service is down ends
    // as a timeout, after the availability change that the earlier Dispatch delivered.
    m_harness.Dispatch(30.0);
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{"unavailable", R"(error {"error":"timeout"})"}));

    Service().ComeUp();
    m_harness.Dispatch();
    EXPECT_TRUE(Sdk().IsAvailable());
    // Coming back up restores availability but not the session, so a request without a new sign-in
    // is refused.
    SendHomeState();
    m_harness.Dispatch();
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{"available", R"(error {"authentication":"NOTAUTHORIZED"})"}));
}

TEST_F(EmbeddedBackendServiceTest, SlowAnswersComeAfterTheirDelay) {
    Service().SetAnswerDelayMs(750);
    SendHomeState();
    // At 0.5 s the 750 ms are not over; another 0.25 s lands exactly on the limit, which already
    // counts as due.
    m_harness.Dispatch(0.5);
    EXPECT_TRUE(m_outcomes.empty());
    m_harness.Dispatch(0.25);
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{"answer"}));
    EXPECT_THROW(Service().SetAnswerDelayMs(-1), std::invalid_argument);
}

TEST_F(EmbeddedBackendServiceTest, LostAnswerEndsInTheTimeLimitOnceOnly) {
    // Applies to one answer of the named request, so the second identical request is answered
    // normally.
    Service().LoseNextAnswer("Tapper_GetCurrentTapperAndNextProgrammed");
    SendHomeState();
    m_harness.Dispatch(30.0);
    SendHomeState();
    m_harness.Dispatch();
    EXPECT_EQ(TakeOutcomes(), (std::vector<std::string>{R"(error {"error":"timeout"})", "answer"}));
}

TEST_F(EmbeddedBackendServiceTest, AMalformedAnswerComesOnceWithEveryValueOfAnotherKind) {
    Service().MalformNextAnswer("Tapper_GetCurrentTapperAndNextProgrammed");
    // The order matters: the first call uses up the fault, and the second gives the sound answer
    // to compare with.
    const std::string malformedText = HomeStateText();
    const std::string soundText = HomeStateText();

    const auto malformed = nlohmann::ordered_json::parse(malformedText);
    const auto sound = nlohmann::ordered_json::parse(soundText);
    ASSERT_TRUE(malformed.contains("scriptData")) << malformedText;
    // Without any members the loop below would pass without checking anything.
    ASSERT_FALSE(sound["scriptData"].empty()) << soundText;
    // Walks the sound answer, so every member it has must also be in the malformed one, under the
    // same name but with another JSON type.
    for (const auto& [name, value] : sound["scriptData"].items()) {
        ASSERT_TRUE(malformed["scriptData"].contains(name)) << name;
        EXPECT_NE(malformed["scriptData"][name].type(), value.type()) << name;
    }
}

TEST_F(EmbeddedBackendServiceTest, AnErrorAnswerGoesOutAsItIsAndTheNextSuccessIsMalformed) {
    Service().Unauthorise();
    // Set while the session is already refused. The error does not use up the fault, and neither
    // does the sign-in, which is a different request, so it strikes the home state that follows.
    Service().MalformNextAnswer("Tapper_GetCurrentTapperAndNextProgrammed");
    EXPECT_EQ(HomeStateText(), R"(error {"authentication":"NOTAUTHORIZED"})");

    Send(platform::backendsdk::AuthenticationRequest().SetUserName("anna").SetPassword("s3cret"));
    m_harness.Dispatch();
    EXPECT_NE(HomeStateText().find(R"("{malformed")"), std::string::npos);
}

TEST_F(EmbeddedBackendServiceTest, TellsTheRequestsItServes) {
    EXPECT_TRUE(Service().Backend().Serves("Tapper_GetCurrentTapperAndNextProgrammed"));
    EXPECT_TRUE(Service().Backend().Serves("AuthenticationRequest"));
    EXPECT_TRUE(Service().Backend().Serves("Project_GetCompilationNumber"));
    // One letter short of the served name, so a near miss is not accepted.
    EXPECT_FALSE(Service().Backend().Serves("Tapper_GetCurrentTapperAndNextProgramed"));
    // This type only carries a named event and is not itself something the backend serves.
    EXPECT_FALSE(Service().Backend().Serves("CustomEventRequest"));
}

TEST_F(EmbeddedBackendServiceTest, UnauthoriseAnswersNotAuthorisedUntilTheNextSignIn) {
    Service().Unauthorise();
    SendHomeState();
    m_harness.Dispatch();
    Send(platform::backendsdk::AuthenticationRequest().SetUserName("anna").SetPassword("s3cret"));
    m_harness.Dispatch();
    SendHomeState();
    m_harness.Dispatch();
    // The middle entry is the reply to the sign-in, the last the home state served again.
    EXPECT_EQ(TakeOutcomes(),
              (std::vector<std::string>{R"(error {"authentication":"NOTAUTHORIZED"})", "answer", "answer"}));
}

TEST(EmbeddedBackendServiceConstructionTest, NeedsABackend) {
    EXPECT_THROW(EmbeddedBackendService(nullptr), std::invalid_argument);
}

} // namespace
} // namespace localbackend
