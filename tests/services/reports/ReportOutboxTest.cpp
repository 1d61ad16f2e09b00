/*
 * Sends participation reports through a ReportOutbox to a scripted backend and checks which of
 * them stay on its list of unsent ones. Each test queues the backend's answers first, then sends
 * or keeps a report, and reads the outcome from m_seen, Unsent and the ids the backend received. A
 * kept report lives in the preferences, so it survives Restart and goes out when SignIn brings
 * back the player it belongs to.
 */
#include "services/reports/ReportOutbox.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/gateways/TapperGateway.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Preferences.h"
#include "tests/backend/BackendHarness.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/support/InstalledPreferences.h"

namespace services {
namespace {

using platform::backendsdk::ScriptedAnswer;
using platform::backendsdk::WireRequest;

constexpr std::string_view REPORT_EVENT{"Tapper_SendParticipationReport"};

// The id goes into the JSON unescaped, so it must hold no quote or backslash. It is what ties an
// unsent report to its player.
backend::AuthenticatedPlayer Player(std::string_view a_playerId) {
    return engine::json::FromJson<backend::AuthenticatedPlayer>(
        engine::json::Parse(R"({"playerId":")" + std::string(a_playerId) + R"(","userName":"mika"})"));
}

// The answer that counts as a report taken: it carries a finishedParticipation, which the success
// callback receives.
ScriptedAnswer Taken() {
    return ScriptedAnswer::WithScriptData({{"finishedParticipation", {{"skill", 7}}}});
}

// An outbox over a real tapper gateway to a scripted backend, a session whose player the test signs in and
// out, and the preference store its list lives in. Restart() builds the outbox again over the same
// preferences, as the next start of the app.
class ReportOutboxTest : public testing::Test {
protected:
    ReportOutboxTest() {
        // Set before Start, as the outbox is given the session when it is built.
        m_session.m_logged = Player("player-1");
        Start();
    }

    void Start() {
        m_outbox = std::make_unique<ReportOutbox>(std::make_shared<backend::TapperGateway>(m_harness.Context()),
                                                  m_session, m_otherSignIns.Sink());
    }
    void Restart() {
        // Dropped first, because an assignment in Start would build the new outbox while the old
        // one was still alive and sharing the same list.
        m_outbox.reset();
        Start();
    }
    // Sends and dispatches in one go, so the answer has arrived and a callback has written its
    // line by the time this returns.
    void Send(const std::string& a_clientRequestId) {
        m_outbox->Send(
            REPORT, a_clientRequestId, [this](const backend::FinishedParticipationDTO&) { m_seen.push_back("taken"); },
            [this](const std::string& a_errors) { m_seen.push_back("failed " + a_errors); });
        m_harness.Dispatch();
    }
    void SignIn(std::string_view a_playerId) {
        m_session.m_logged = Player(a_playerId);
        // The session is changed before the event is raised, so the two name the same player. The
        // dispatch delivers the answers to reports sent again because of the sign-in.
        m_otherSignIns.Raise(backend::ApplicationDTO(*m_session.m_logged));
        m_harness.Dispatch();
    }
    // The request ids of the reports in sending order; other events are left out, and a report
    // without an id would show as an empty string.
    [[nodiscard]] std::vector<std::string> SentIds() {
        std::vector<std::string> ids;
        for (const WireRequest& request : m_harness.Backend().Requests())
            if (request.m_key == REPORT_EVENT) ids.push_back(request.m_attributes.value("clientRequestId", ""));
        return ids;
    }

    // Its first value, 42, is the score that is looked for in the request after a restart.
    const backend::ParticipationReport REPORT{42, "rival", "device-7"};
    engine::LogCapture m_log;
    tests::InstalledPreferences m_preferences;
    backend::BackendHarness m_harness;
    frame::test::Record m_record;
    frame::test::FakeAuthenticationManager m_session{
        m_record, []() -> frame::INavigator& { throw std::logic_error("the outbox navigates nowhere"); }};
    engine::Event<const backend::ApplicationDTO&> m_otherSignIns;
    std::unique_ptr<ReportOutbox> m_outbox;
    std::vector<std::string> m_seen;
};

TEST_F(ReportOutboxTest, AReportRefusedWithTheSessionIsSentAgainWithItsIdAtTheNextSignIn) {
    // The answers are used in order: the first for the send, the second for the repeat at the
    // sign-in.
    m_harness.Backend().QueueAnswer(REPORT_EVENT, ScriptedAnswer::NotAuthorized());
    m_harness.Backend().QueueAnswer(REPORT_EVENT, Taken());
    Send("game-1");
    EXPECT_EQ(m_seen, std::vector<std::string>{R"(failed {"authentication":"NOTAUTHORIZED"})"});
    ASSERT_EQ(m_outbox->Unsent().size(), 1u);
    // The entry records the player beside the request id and the report, which is what lets a
    // later sign-in pick its own.
    EXPECT_EQ(m_outbox->Unsent().front(), (UnsentReport{"player-1", "game-1", REPORT}));

    SignIn("player-1");
    // Both sends carry the same id, so the repeat can be recognised as the same report.
    EXPECT_EQ(SentIds(), (std::vector<std::string>{"game-1", "game-1"}));
    EXPECT_TRUE(m_outbox->Unsent().empty());
    EXPECT_EQ(m_seen.size(), 1u) << "the game's callbacks hear of their own send only";
}

struct OutcomeCase {
    std::string_view m_name;
    ScriptedAnswer m_answer;
    bool m_kept;
};

class ReportOutboxOutcomeTest : public ReportOutboxTest, public testing::WithParamInterface<OutcomeCase> {};

// A refusal with a code is an answer, so sending again is pointless and the report is dropped. A
// rejected session or an unreadable answer does not settle what became of the report, so it is
// kept.
TEST_P(ReportOutboxOutcomeTest, KeepsTheReportUnlessTheBackendTookOrRefusedIt) {
    const OutcomeCase& row = GetParam();
    m_harness.Backend().QueueAnswer(REPORT_EVENT, row.m_answer);
    Send("game-1");
    EXPECT_EQ(m_outbox->Unsent().size(), row.m_kept ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReportOutboxOutcomeTest,
    testing::Values(OutcomeCase{"Taken", Taken(), false},
                    OutcomeCase{"RefusedWithACode",
                                ScriptedAnswer::WithErrors({{"error", {{"code", "NoActiveTapper"}, {"data", {}}}}}),
                                false},
                    OutcomeCase{"NotAuthorised", ScriptedAnswer::NotAuthorized(), true},
                    OutcomeCase{"Unreadable", ScriptedAnswer::Unreadable("{broken"), true}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ReportOutboxTest, AKeptReportOutlivesTheAppAndGoesOnlyAtItsOwnPlayersSignIn) {
    // Keep books the report without sending it; the one request found at the end comes from the
    // sign-in.
    m_outbox->Keep(REPORT, "game-1");
    Restart();
    m_harness.Backend().QueueAnswer(REPORT_EVENT, Taken());

    // Another player's sign-in must neither send the report nor drop it, or the next one would
    // find nothing to send.
    SignIn("player-2");
    EXPECT_TRUE(SentIds().empty());
    SignIn("player-1");
    EXPECT_EQ(SentIds(), std::vector<std::string>{"game-1"});
    ASSERT_EQ(m_harness.Backend().Requests().size(), 1u);
    EXPECT_EQ(m_harness.Backend().Requests().front().m_attributes["participationReport"]["score"], 42);
    EXPECT_TRUE(m_outbox->Unsent().empty());
}

TEST_F(ReportOutboxTest, AStoredListThatCannotBeReadIsDroppedWithAWarning) {
    // Written past the outbox's own code, then read by the outbox that Restart builds. The key is
    // removed as well, so the damaged text is not met again at the next start.
    engine::Preferences::SetString(UnsentReports::KEY, "{not a list");
    Restart();
    EXPECT_TRUE(m_outbox->Unsent().empty());
    EXPECT_FALSE(engine::Preferences::HasKey(UnsentReports::KEY));
    EXPECT_TRUE(
        m_log.Contains(engine::LogLevel::Warning, "UnsentReports: the reports still to send could not be read"));
}

TEST_F(ReportOutboxTest, AReportLeftWithNobodySignedInIsNotKept) {
    // Without a player there is no owner to book the report under, so it is given up with a
    // warning.
    m_session.m_logged.reset();
    m_outbox->Keep(REPORT, "game-1");
    EXPECT_TRUE(m_outbox->Unsent().empty());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "a report was left unsent with nobody signed in"));
}

} // namespace
} // namespace services
