/*
 * Checks the game operations of TapperGateway against a scripted backend, from the request that
 * goes out to the callback that comes back. One table runs each operation through a good answer, a
 * not-authorised answer and a time-out, and a second covers answers without their value. Failures
 * arrive in two forms: most operations report a text through Error(), while those marked Direct
 * report through Exception(). The later tests cover what the tables cannot: unreadable answers,
 * the re-sending of timed-out requests, and request ids that stay the same when a caller repeats a
 * call. Outcomes and requests are compared in order, so the order of calls and dispatches matters.
 */
#include "backend/gateways/TapperGateway.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/ConscienceRankingDTO.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/GeneralRankingDTO.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/dto/tapper/PimboOponentDTO.h"
#include "backend/dto/tapper/RankingDTO.h"
#include "backend/dto/tapper/TapperResultDTO.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/dto/tapper/ZVKParticipationReportDto.h"
#include "tests/backend/gateways/GatewayTestSupport.h"

namespace backend {
namespace {

using platform::backendsdk::ScriptedAnswer;
using Row = OperationCase<TapperGateway>;

class TapperGatewayTest : public GatewayTest<TapperGateway> {
protected:
    // Runs before each test body on a new fixture, so generated request ids start again at "id-1".
    // Several tests below rely on that number.
    TapperGatewayTest() { m_gateway = std::make_unique<TapperGateway>(m_harness.Context()); }
};

// Carries one row of the operation table per test. Each row gives three tests, one for each TEST_P
// below.
class TapperGatewayOperationTest : public TapperGatewayTest, public testing::WithParamInterface<Row> {};

TEST_P(TapperGatewayOperationTest, SendsItsEventAndHandsOverTheRecord) {
    ExpectSentAndRead(GetParam());
}

TEST_P(TapperGatewayOperationTest, ReportsTheNotAuthorisedAnswerInItsForm) {
    ExpectNotAuthorisedInItsForm(GetParam());
}

TEST_P(TapperGatewayOperationTest, ReportsATimeOutInItsForm) {
    ExpectTimeOutInItsForm(GetParam());
}

// Builds the rows in one place: name, call, event, expected attributes, deadline, answer and
// expected outcome. The failure form may follow; a row that leaves it out uses the default one,
// which goes with Error(). Rows that pass Exception() must name FailureForm::Direct, or the
// failure tests would look for the wrong kind of outcome.
std::vector<Row> Operations() {
    return {
        Row{"GetCurrentTapperAndNextProgrammed",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // The record is read from the object under "response". The fragment spans two
                // neighbouring fields, so it also fixes the order in which they are written out.
                a_gateway.GetCurrentTapperAndNextProgrammed(a_seen.Ok<HomeViewDTO>(), a_seen.Error());
            },
            "Tapper_GetCurrentTapperAndNextProgrammed", Bare("Tapper_GetCurrentTapperAndNextProgrammed"), s_tenSeconds,
            R"({"response":{"dudid":3,"totalLives":5}})", R"("dudid":3,"totalLives":5)"},
        Row{"CanPlayToTapper",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // The numbers of a power-up are category, subcategory, item and amount: (2, 6, 3,
                // 1) becomes categoryId 2, subcategoryId 6, itemId 3, amount 1. The empty braces
                // after the list stand for the request id, which the repeat tests further down
                // fill in.
                a_gateway.CanPlayToTapper({TournamentPowerUp(2, 4, 1, 1), TournamentPowerUp(2, 6, 3, 1)}, {},
                                          a_seen.Ok<bool>(), a_seen.Error());
            },
            "Tapper_CanPlayToTapper",
            With("Tapper_CanPlayToTapper",
                 R"("powerUps":{"items":[{"categoryId":2,"subcategoryId":4,"itemId":1,"amount":1},)"
                 R"({"categoryId":2,"subcategoryId":6,"itemId":3,"amount":1}]})"),
            s_tenSeconds, R"({"response":true})", "ok true"},
        Row{"GetPimboOponent",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // This operation fails in the direct form, so it takes Exception() where most
                // others take Error(). It also has no deadline of its own and uses the SDK's
                // default.
                a_gateway.GetPimboOponent("device-7", a_seen.Ok<PimboOponentDTO>(), a_seen.Exception());
            },
            "Tapper_GetPimboOponent", With("Tapper_GetPimboOponent", R"("deviceId":"device-7")"), s_sdkDefault,
            R"({"opponent":{"userName":"rival","difficulty":2}})", R"("userName":"rival")", FailureForm::Direct},
        Row{"GetActiveTapperRanking",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // Direct form again, but with the ten-second deadline: the form of a failure and
                // the length of the wait are set independently.
                a_gateway.GetActiveTapperRanking(a_seen.Ok<RankingDTO>(), a_seen.Exception());
            },
            "Tapper_GetActiveTapperRanking", Bare("Tapper_GetActiveTapperRanking"), s_tenSeconds,
            R"({"ranking":{"participations":[{"prize":2.5,"itsMe":true}]}})", R"("prize":2.5)", FailureForm::Direct},
        Row{"SendParticipationReport",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // The report travels as one nested object, with the score, opponent and device in
                // the constructor's order. The empty string is the request id, which makes the
                // gateway generate one.
                a_gateway.SendParticipationReport(ParticipationReport(120, "rival", "device-7"), "",
                                                  a_seen.Ok<FinishedParticipationDTO>(), a_seen.Error());
            },
            "Tapper_SendParticipationReport",
            With("Tapper_SendParticipationReport",
                 R"("participationReport":{"score":120,"opponentUserName":"rival","deviceId":"device-7"})"),
            s_tenSeconds, R"({"finishedParticipation":{"ticketsNumberWin":4,"skill":7}})", R"("ticketsNumberWin":4)"},
        Row{"GetLastTapperRanking",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // Reads the same record type and the same "ranking" key as the active ranking, yet
                // reports failures as text. The two calls cannot share a failure callback.
                a_gateway.GetLastTapperRanking(a_seen.Ok<RankingDTO>(), a_seen.Error());
            },
            "Tapper_GetLastTapperRanking", Bare("Tapper_GetLastTapperRanking"), s_tenSeconds,
            R"({"ranking":{"participations":[{"prize":9.0}]}})", R"("prize":9.0)"},
        Row{"GetConscienceRanking",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // The event starts with Player_ and not Tapper_, so an event name cannot be
                // derived from the gateway's name.
                a_gateway.GetConscienceRanking(a_seen.Ok<ConscienceRankingDTO>(), a_seen.Error());
            },
            "Player_GetConscienceRanking", Bare("Player_GetConscienceRanking"), s_tenSeconds,
            R"({"conscienceRanking":{"players":[{"userName":"giver","moneyDonated":3.5}]}})", R"("userName":"giver")"},
        Row{"GetTapperPendingResult",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // The result is optional because there may be no pending one. With a record
                // present the caller gets its fields; the missing-value table shows the empty
                // case. The answer's key is the plural "tapperResults", although it holds a single
                // object.
                a_gateway.GetTapperPendingResult("t-9", a_seen.Ok<std::optional<TapperResultDTO>>(), a_seen.Error());
            },
            "Tapper_GetTapperPendingResult", With("Tapper_GetTapperPendingResult", R"("tapperId":"t-9")"), s_tenSeconds,
            R"({"tapperResults":{"dudid":30,"prize":1.5}})", R"("dudid":30)"},
        Row{"GetPimboInfoAttackAndDefense",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // Text form with the SDK's default deadline, the reverse of the active ranking's
                // pair.
                a_gateway.GetPimboInfoAttackAndDefense(a_seen.Ok<PimboInfoAttackDefenseDTO>(), a_seen.Error());
            },
            "Tapper_GetPimboInfoAttackAndDefense", Bare("Tapper_GetPimboInfoAttackAndDefense"), s_sdkDefault,
            R"({"pimboInfoAttackAndDefense":{"averageTaps":88,"lives":2}})", R"("averageTaps":88)"},
        Row{"CheckIfTapperInFirstDeathTime",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // The yes or no sits under a key of its own, "tapperInFirstDeathTime", and not
                // under "response" as for CanPlayToTapper.
                a_gateway.CheckIfTapperInFirstDeathTime(a_seen.Ok<bool>(), a_seen.Error());
            },
            "Tapper_CheckIfTapperInFirstDeathTime", Bare("Tapper_CheckIfTapperInFirstDeathTime"), s_sdkDefault,
            R"({"tapperInFirstDeathTime":true})", "ok true"},
        Row{"ScoreHit", [](TapperGateway& a_gateway, Outcomes& a_seen) { a_gateway.ScoreHit(a_seen.Error()); },
            "Tapper_ScoreHit", Bare("Tapper_ScoreHit"), s_sdkDefault, R"({})", std::nullopt},
        Row{"GetGeneralRanking",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // Also a Player_ event. Its answer has a "players" list like the conscience
                // ranking, but under "generalRanking", so each operation must look for its own
                // key.
                a_gateway.GetGeneralRanking(a_seen.Ok<GeneralRankingDTO>(), a_seen.Error());
            },
            "Player_GetGeneralRanking", Bare("Player_GetGeneralRanking"), s_tenSeconds,
            R"({"generalRanking":{"players":[{"userName":"top","position":1}]}})", R"("userName":"top")"},
        Row{"SendParticipationReportDto",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // An overload chosen by the report's type. It sends a different event, ending in
                // DTO, under a different attribute name. A report built from the device id alone
                // still writes its empty lists as [] and its score as 0. This overload takes no
                // request id.
                a_gateway.SendParticipationReport(ZVKParticipationReportDto("device-7"),
                                                  a_seen.Ok<FinishedParticipationDTO>(), a_seen.Error());
            },
            "Tapper_SendParticipationReportDTO",
            With("Tapper_SendParticipationReportDTO",
                 R"("participationReportDTO":{"taps":[],"score":0,"tapsGoldenEggsWon":[],"deviceId":"device-7"})"),
            s_tenSeconds, R"({"finishedParticipation":{"leaguePrize":12}})", R"("leaguePrize":12)"},
        Row{"CheckIfLeaderboardEntryUpdated",
            [](TapperGateway& a_gateway, Outcomes& a_seen) {
                // The participation id is the only attribute, and the plain boolean under
                // "entryUpdated" becomes the outcome "ok true".
                a_gateway.CheckIfLeaderboardEntryUpdated("p-3", a_seen.Ok<bool>(), a_seen.Error());
            },
            "Tapper_CheckIfLeaderboardEntryUpdated",
            With("Tapper_CheckIfLeaderboardEntryUpdated", R"("participationId":"p-3")"), s_sdkDefault,
            R"({"entryUpdated":true})", "ok true"},
    };
}

// ValuesIn copies the rows out of the returned vector, so the temporary may go once the suite is
// set up. OperationName() gives each test the name of its row, which must therefore be unique and
// a valid part of a test name.
INSTANTIATE_TEST_SUITE_P(Table, TapperGatewayOperationTest, testing::ValuesIn(Operations()), OperationName());

using MissingValue = MissingValueCase<TapperGateway>;

// Needs its own suite because the parameter type differs from that of the operation table.
class TapperGatewayMissingValueTest : public TapperGatewayTest, public testing::WithParamInterface<MissingValue> {};

TEST_P(TapperGatewayMissingValueTest, GivesTheFallbackOrFails) {
    ExpectReadWithoutItsValue(GetParam());
}

// The rows show two policies for an answer without its value. Where absence has a plain meaning,
// the success callback gets false or none. Where a whole record is needed, the call fails, and the
// failure comes in the operation's own form.
INSTANTIATE_TEST_SUITE_P(
    Table, TapperGatewayMissingValueTest,
    testing::Values(MissingValue{"CanPlayToTapperIsFalse",
                                 [](TapperGateway& a_gateway, Outcomes& a_seen) {
                                     // No value at all reads as "may not play". A value of the
                                     // wrong kind is treated differently and fails, as a later
                                     // test shows.
                                     a_gateway.CanPlayToTapper({}, {}, a_seen.Ok<bool>(), a_seen.Error());
                                 },
                                 "Tapper_CanPlayToTapper", "ok false"},
                    MissingValue{"PendingResultIsNone",
                                 [](TapperGateway& a_gateway, Outcomes& a_seen) {
                                     // Absence is a normal reply here: it means that no result is
                                     // waiting, and an empty optional is recorded as "ok null".
                                     a_gateway.GetTapperPendingResult(
                                         "t-1", a_seen.Ok<std::optional<TapperResultDTO>>(), a_seen.Error());
                                 },
                                 "Tapper_GetTapperPendingResult", "ok null"},
                    MissingValue{"EntryUpdatedIsFalse",
                                 [](TapperGateway& a_gateway, Outcomes& a_seen) {
                                     // An entry not reported as updated counts as not updated, so
                                     // the caller gets false and no error.
                                     a_gateway.CheckIfLeaderboardEntryUpdated("p-1", a_seen.Ok<bool>(), a_seen.Error());
                                 },
                                 "Tapper_CheckIfLeaderboardEntryUpdated", "ok false"},
                    MissingValue{"HomeFailsAsUnreadable",
                                 [](TapperGateway& a_gateway, Outcomes& a_seen) {
                                     // There is no sensible empty home view, so the caller gets an
                                     // error text made by the gateway itself: the server sent no
                                     // such error.
                                     a_gateway.GetCurrentTapperAndNextProgrammed(a_seen.Ok<HomeViewDTO>(),
                                                                                 a_seen.Error());
                                 },
                                 "Tapper_GetCurrentTapperAndNextProgrammed", R"(error {"error":"unreadable answer"})"},
                    MissingValue{"OpponentFailsAsUnexpected",
                                 [](TapperGateway& a_gateway, Outcomes& a_seen) {
                                     // The same lack of a record, but this operation uses the
                                     // direct form, so the failure is the exception kind
                                     // Unexpected and not the "unreadable answer" text.
                                     a_gateway.GetPimboOponent("device-1", a_seen.Ok<PimboOponentDTO>(),
                                                               a_seen.Exception());
                                 },
                                 "Tapper_GetPimboOponent", "exception Unexpected"}),
    OperationName());

TEST_F(TapperGatewayTest, APendingResultThatCannotBeReadIsNoneAfterALogLine) {
    // The key is present but holds a string where an object is expected, which sets this case
    // apart from the missing-value row.
    Answer("Tapper_GetTapperPendingResult", R"({"tapperResults":"not a record"})");
    m_gateway->GetTapperPendingResult("t-1", m_outcomes.Ok<std::optional<TapperResultDTO>>(), m_outcomes.Error());
    m_harness.Dispatch();
    // The caller cannot tell an unreadable result from none at all: both give "ok null". The log
    // line checked next is the only trace of the difference.
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"ok null"});
    // The message must name the key that could not be read, which is what makes the line useful
    // when searching a log.
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, "tapperResults"));
}

// The server may have let the game in: an answer it cannot read must not tell the player there is no time.
TEST_F(TapperGatewayTest, AMayPlayAnswerOfAnotherKindFailsAsUnreadableInsteadOfReadingFalse) {
    // Three kinds that a lenient reader might take for true or false: a string, a number and an
    // object. The last one gives {"response":{"response":true}}, where the inner value must not be
    // picked up.
    for (const std::string_view value : {R"("true")", "1", R"({"response":true})"})
        Answer("Tapper_CanPlayToTapper", R"({"response":)" + std::string(value) + "}");
    // One call for each scripted answer. The answers are queued under one event name, so the
    // number of calls has to match the number of values above.
    for (int call = 0; call < 3; ++call)
        m_gateway->CanPlayToTapper({}, {}, m_outcomes.Ok<bool>(), m_outcomes.Error());
    // All three answers are delivered by this one dispatch.
    m_harness.Dispatch();
    // Three equal failures and not one "ok false". If a value is added to the list above, both the
    // loop's limit and this count must change with it.
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>(3, R"(error {"error":"unreadable answer"})"));
}

TEST_F(TapperGatewayTest, AnOperationWithoutCallbacksIsSentAndFinished) {
    Answer("Tapper_CheckIfTapperInFirstDeathTime", R"({"tapperInFirstDeathTime":true})");
    Answer("Tapper_GetPimboInfoAttackAndDefense", R"({"pimboInfoAttackAndDefense":{}})");
    // Neither a success nor a failure callback is given. The answers must still be read and the
    // requests closed without calling an empty function.
    m_gateway->CheckIfTapperInFirstDeathTime({}, {});
    m_gateway->GetPimboInfoAttackAndDefense({}, {});
    // Both requests wait for their answers, which shows that the calls do not depend on each
    // other.
    EXPECT_EQ(Pending(), 2u);
    m_harness.Dispatch();
    // Zero pending shows that a request is finished by its answer, whether or not anyone listens
    // for it.
    EXPECT_EQ(Pending(), 0u);
    // Still two requests in total, so a missing callback does not lead to a request being sent
    // again.
    EXPECT_EQ(Backend().Requests().size(), 2u);
}

TEST_F(TapperGatewayTest, ADirectFormTimeOutIsReSentWithItsCallbacksByTheNextTextFormTimeOut) {
    // The two answers are used in order: the first send times out and the second one, which comes
    // only later in the test, gets the opponent.
    AnswerTimeout("Tapper_GetPimboOponent");
    Answer("Tapper_GetPimboOponent", R"({"opponent":{"userName":"late"}})");
    // The callbacks given here are used twice, once for the time-out and once for the late answer,
    // so a caller must be ready for a success after a failure.
    m_gateway->GetPimboOponent("device-7", m_outcomes.Ok<PimboOponentDTO>(), m_outcomes.Exception());
    m_harness.Dispatch();
    // The time-out is reported at once in the direct form.
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"exception ConnectionTimeOut"});
    // One send only: a direct-form time-out keeps the request for later but does not re-send it by
    // itself.
    EXPECT_EQ(Sent("Tapper_GetPimboOponent").size(), 1u);

    // The ranking's time-out re-sends both, and it does so before its failure callback runs.
    AnswerTimeout("Player_GetConscienceRanking");
    // The second answer serves the ranking's own re-send. An empty object is enough for this
    // record to be read.
    Answer("Player_GetConscienceRanking", R"({"conscienceRanking":{}})");
    // Written by the failure callback below, which holds it by reference, so it has to live until
    // the dispatches are over. Starting at 0, it stays 0 if that callback never runs.
    std::size_t opponentSendsWhenFailed = 0;
    // Counts the opponent's sends at the moment of failure. A check after the dispatch could not
    // show whether the re-send came before or after the callback.
    m_gateway->GetConscienceRanking(m_outcomes.Ok<ConscienceRankingDTO>(), [&](const std::string& a_errors) {
        opponentSendsWhenFailed = Sent("Tapper_GetPimboOponent").size();
        // Passes the text on to the usual recorder, so that this failure takes its place in the
        // ordered list checked at the end.
        m_outcomes.Error()(a_errors);
    });
    m_harness.Dispatch();
    // Two means the first send plus the re-send. A value of 1 would mean that the callback ran
    // first.
    EXPECT_EQ(opponentSendsWhenFailed, 2u);
    ASSERT_EQ(Sent("Tapper_GetPimboOponent").size(), 2u);
    // The re-send must repeat the attributes unchanged, so that the server sees the same request
    // and not a new one.
    EXPECT_EQ(Sent("Tapper_GetPimboOponent")[1].AttributesText(), Sent("Tapper_GetPimboOponent")[0].AttributesText());
    // The ranking's request was sent again as well, in the same round as the opponent's.
    EXPECT_EQ(Sent("Player_GetConscienceRanking").size(), 2u);

    // The first dispatch made the re-sends; this one delivers their answers.
    m_harness.Dispatch();
    // The order tells the whole story: both failures first, then both late successes. The
    // opponent, which timed out earlier, is also answered before the ranking.
    EXPECT_THAT(m_outcomes.Seen(),
                testing::ElementsAre("exception ConnectionTimeOut", R"(error {"error":"timeout"})",
                                     testing::HasSubstr(R"("userName":"late")"), testing::StartsWith("ok {")));
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(TapperGatewayTest, AScoreHitTimeOutReSendsEveryTimedOutScoreHitOfTheGateway) {
    // Two queued time-outs, one for each of the two hits sent below.
    AnswerTimeout("Tapper_ScoreHit");
    AnswerTimeout("Tapper_ScoreHit");
    // Answers every send that the queue no longer covers, which here means the two re-sends.
    // Without a further time-out the chain ends after one round.
    Backend().SetHandler("Tapper_ScoreHit",
                         [](const platform::backendsdk::WireRequest&) { return ScriptedAnswer::WithScriptData({}); });
    // The error callback is the only one this operation takes, so a hit that arrives leaves no
    // outcome behind.
    m_gateway->ScoreHit(m_outcomes.Error());
    m_gateway->ScoreHit(m_outcomes.Error());
    // The first time-out re-sends the first hit; the second, the second hit, while the first awaits its answer.
    m_harness.Dispatch();
    const std::vector<platform::backendsdk::WireRequest> sent = Sent("Tapper_ScoreHit");
    // Two first sends at positions 0 and 1, then two re-sends at 2 and 3. More than four would
    // mean that a request already on its way had been sent a second time.
    ASSERT_EQ(sent.size(), 4u);
    // A re-send keeps the id of its first send, and the first hit to time out goes first. A new id
    // would make the repeated hit look like another one.
    EXPECT_EQ(sent[2].m_attributes["clientRequestId"], "id-1");
    EXPECT_EQ(sent[3].m_attributes["clientRequestId"], "id-2");
    // The retry is logged together with the name of the event.
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, "*RB RetryOrder: Tapper_ScoreHit 1"));

    // Delivers the answers to the re-sends, which empties the pending list.
    m_harness.Dispatch();
    EXPECT_EQ(Pending(), 0u);
    // Only failures reach the caller: a score hit has no success callback.
    EXPECT_EQ(m_outcomes.Seen(),
              (std::vector<std::string>{R"(error {"error":"timeout"})", R"(error {"error":"timeout"})"}));
}

// The calls a caller sends again after a failure whose outcome it cannot know: the server spends a life on
// the may-play and counts the report, so the same id must let it answer the second send as the first.
struct RepeatableCall {
    // Serves as the suffix of the generated test name, so it must be unique in the table and
    // consist of letters, digits or underscores. The view does not own its text; the rows use
    // string literals, which live as long as the program.
    std::string_view m_name;
    // Selects which of the sent requests the test looks at, so it must match the event that m_send
    // causes.
    std::string_view m_event;
    // A plain function pointer, so the rows can use only lambdas that capture nothing. Gateway and
    // id come in as arguments.
    void (*m_send)(TapperGateway& a_gateway, const std::string& a_clientRequestId);

    // GoogleTest finds this function by the argument's type and uses it to describe the parameter.
    // Without it, a failing test would print the struct's raw bytes.
    friend void PrintTo(const RepeatableCall& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

// A third parameterised suite, with the call itself as its parameter, so that each repeatable
// operation goes through the same sequence of ids.
class TapperGatewayRepeatTest : public TapperGatewayTest, public testing::WithParamInterface<RepeatableCall> {};

TEST_P(TapperGatewayRepeatTest, ACallSentAgainWithItsIdCarriesTheSameIdAndAFreshOneOtherwise) {
    const RepeatableCall& row = GetParam();
    // The first two sends stand for a call and its repetition by the caller with the same id; the
    // third, with an empty id, stands for a new call.
    row.m_send(*m_gateway, "call-1");
    row.m_send(*m_gateway, "call-1");
    row.m_send(*m_gateway, "");
    // Only the requests matter here. The rows pass no callbacks and no answer is scripted.
    m_harness.Dispatch();
    const std::vector<platform::backendsdk::WireRequest> sent = Sent(row.m_event);
    // The two calls with one id must both go out: the gateway does not drop the second as a
    // duplicate but leaves that decision to the server.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].m_attributes["clientRequestId"], "call-1");
    EXPECT_EQ(sent[1].m_attributes["clientRequestId"], "call-1");
    // The generated ids still start at 1, so the two sends with an id from the caller did not use
    // up a number.
    EXPECT_EQ(sent[2].m_attributes["clientRequestId"], "id-1");
}

INSTANTIATE_TEST_SUITE_P(Table, TapperGatewayRepeatTest,
                         testing::Values(RepeatableCall{"Report", "Tapper_SendParticipationReport",
                                                        [](TapperGateway& a_gateway, const std::string& a_id) {
                                                            // The id is the second argument, after the report.
                                                            // Both sends carry an equal report, as a true
                                                            // repetition would.
                                                            a_gateway.SendParticipationReport(
                                                                ParticipationReport(9, "rival", "device-7"), a_id, {},
                                                                {});
                                                        }},
                                         RepeatableCall{"MayPlay", "Tapper_CanPlayToTapper",
                                                        [](TapperGateway& a_gateway, const std::string& a_id) {
                                                            // Here too the id follows the data, in this case an
                                                            // empty power-up list.
                                                            a_gateway.CanPlayToTapper({}, a_id, {}, {});
                                                        }}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(TapperGatewayTest, IsNeverAFakeGameAndSendsNothingToSayIt) {
    // The answer is fixed and needs no server, which the empty request list in the next line
    // confirms.
    EXPECT_FALSE(m_gateway->IsFakeGame());
    EXPECT_TRUE(Backend().Requests().empty());
}

TEST_F(TapperGatewayTest, TwoCallsInARowSendTwoIndependentEvents) {
    // Different skill values make the two answers distinguishable, so the final check can tell
    // which call received which.
    Answer("Tapper_SendParticipationReport", R"({"finishedParticipation":{"skill":1}})");
    Answer("Tapper_SendParticipationReport", R"({"finishedParticipation":{"skill":2}})");
    m_gateway->SendParticipationReport(ParticipationReport(1, "a", "d"), "", m_outcomes.Ok<FinishedParticipationDTO>(),
                                       {});
    // Sent while the first report is still waiting. It must neither replace nor hold back that
    // one, nor take over its callback.
    m_gateway->SendParticipationReport(ParticipationReport(2, "b", "d"), "", m_outcomes.Ok<FinishedParticipationDTO>(),
                                       {});
    m_harness.Dispatch();
    EXPECT_EQ(Sent("Tapper_SendParticipationReport").size(), 2u);
    // Both callbacks ran, each with its own answer and in the order of the calls.
    EXPECT_THAT(m_outcomes.Seen(),
                testing::ElementsAre(testing::HasSubstr(R"("skill":1)"), testing::HasSubstr(R"("skill":2)")));
}

} // namespace
} // namespace backend
