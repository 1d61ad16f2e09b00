// End-to-end: every step of the road that talks to the backend, under every fault the local backend can
// put on it, ends on a stated screen and recovers once the fault is gone. A row is a step and a fault; a
// step that lands on the road adds its rows here.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// Where a step starts: a fresh device, or one with the player stored by an earlier run.
enum class Start { Fresh, StoredPlayer };

struct RoadStep {
    Start m_start;
    // What leads to the step before the fault is put on it, in parts.
    std::vector<std::string_view> m_before;
    // What brings the step about, after the fault is in place, and what takes it again once it is gone.
    std::string_view m_action;
    std::string_view m_again;
    // When set, the device's calendar before anything else, for a step that comes at a time of day.
    std::string_view m_calendar{};
};

// A fresh player signs in on the login screen, accepts the terms and reads the introduction: Home.
constexpr std::string_view TO_HOME{
    "click WelcomeUIView(Clone)/GameStatePanel/Subview/Login\nframes 10\n"
    "click LoginUIView(Clone)/Form/Name\ntype tester\nclick LoginUIView(Clone)/Form/Password\ntype secret123\n"
    "click LoginUIView(Clone)/Form/Submit\nframes 60\n"
    "tap 540 990\ntap 540 870\nclick PopUpCanvas/NotificationPanelUIComponent(Clone)/Window/Buttons/TextButton\n"
    "frames 30\n"
    "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\nframes 5\n"
    "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\nframes 5\n"
    "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\nframes 5\n"};
// From Home, a defence sent from the tournament card: the lobby, its information read.
const std::string TO_THE_LOBBY =
    std::string(TO_HOME) +
    "click HomeUIView(Clone)/MainButton\nframes 30\nwait 6\n"
    "click TournamentDefenseUIView(Clone)/Canvas/Info/Ok\nframes 20\n"
    "click TournamentDefenseUIView(Clone)/Canvas/Main/Trunk\nframes 60\n"
    "drag-object TournamentDefenseUIView(Clone)/Canvas/TrunkViewpart(Clone)/Window/List/Content/EntryBase(Clone)#3 "
    "TournamentDefenseUIView(Clone)/Canvas/TrunkViewpart(Clone)/Window/Slots/SlotBase(Clone)#0 0.3\nframes 5\n"
    "click TournamentDefenseUIView(Clone)/Canvas/TrunkViewpart(Clone)/Window/Continue\nframes 30\n"
    "click TournamentDefenseUIView(Clone)/Canvas/Main/Send\nwait 3\n"
    "click TournamentDefenseUIView(Clone)/Canvas/Bye/Confirm\nframes 30\nwait 2\n"
    "click TournamentIntroUIView(Clone)/Canvas/InfoAttack/Ok\nframes 5\n";
// The lobby's Start: the attack set-up, ready to play.
const std::string TO_THE_ATTACK_SET_UP = std::string(TO_THE_LOBBY) +
                                         "click TournamentIntroUIView(Clone)/Canvas/Content/Main/Attack/Start\nwait "
                                         "2\nwait 8\nexpect screen TournamentAttack\n";
// Play without power-ups, confirmed on its question.
constexpr std::string_view PLAY{
    "click TournamentAttackUIView(Clone)/Canvas/Main/Play\nframes 5\n"
    "click TournamentAttackUIView(Clone)/Canvas/NotificationPanelUIComponent(Clone)/Window/Buttons/YesButton\n"};
constexpr std::string_view CLOSE_ATTACK_POP_UP{
    "click TournamentAttackUIView(Clone)/Canvas/NotificationPanelUIComponent(Clone)/Window/Buttons/TextButton\n"
    "frames 5\n"};
// Time for a lost connection to come back.
constexpr std::string_view RECONNECT{"wait 5\n"};

// Sign-in: the player signs in from the welcome screen.
const RoadStep SIGN_IN{Start::Fresh, {}, "login tester secret123\nframes 600\n", "login tester secret123\n"};
// Home state: the silent re-login of a stored player, and the home state it refreshes.
const RoadStep HOME_STATE{Start::StoredPlayer, {}, "frames 1200\n", "frames 600\n"};
// Profile: the signed-in player opens the profile hub, whose card asks for the player's profile.
const RoadStep PROFILE{Start::Fresh,
                       {"login tester secret123\nframes 10\n"},
                       "open Profile\nframes 600\n",
                       "login tester secret123\nopen Profile\nframes 60\n"};
// May-play: Play on the attack set-up asks whether the game may start; the server spends a life on it.
const std::string PLAY_AND_WAIT = std::string(PLAY) + "wait 15\n";
const std::string PLAY_AGAIN = std::string(RECONNECT) + std::string(PLAY) + "wait 5\n";
const std::string MALFORMED_PLAY_AGAIN =
    "expect text TournamentAttackUIView(Clone)/Canvas/NotificationPanelUIComponent(Clone)/Window/Desc0 Something went "
    "wrong; try again.\n" +
    std::string(CLOSE_ATTACK_POP_UP) + PLAY_AGAIN;
const RoadStep MAY_PLAY{Start::Fresh, {TO_THE_ATTACK_SET_UP}, PLAY_AND_WAIT, PLAY_AGAIN};

// Play, and the first tap on the player's Pimbo, which starts the ninety-second countdown.
const std::string GAME_STARTED_BY_A_TAP = std::string(PLAY) + "wait 10\ntap-object PimboCharacter(Clone)\nwait 1\n";
// The game ends and its report is answered with the summary.
constexpr std::string_view GAME_ENDS{"wait 25\n"};
// Score hits: three quick taps of the running game, each a score hit, and time for the client's time limit;
// once the fault is gone, the game runs out.
constexpr std::string_view THREE_QUICK_TAPS{
    "tap-object PimboCharacter(Clone)\nwait 1\ntap-object PimboCharacter(Clone)\nwait 1\n"
    "tap-object PimboCharacter(Clone)\nwait 12\n"};
const std::string PLAY_OUT = std::string(RECONNECT) + "wait 90\n";
const RoadStep SCORE_HITS{Start::Fresh, {TO_THE_ATTACK_SET_UP, GAME_STARTED_BY_A_TAP}, THREE_QUICK_TAPS, PLAY_OUT};
// Report: the end of the game sends the participation report; the gateway's re-sends carry on once the
// fault is gone.
constexpr std::string_view NEAR_THE_END{"wait 80\n"};
const std::string REPORT_AGAIN = std::string(RECONNECT) + "wait 20\n";
const RoadStep REPORT{
    Start::Fresh, {TO_THE_ATTACK_SET_UP, GAME_STARTED_BY_A_TAP, NEAR_THE_END}, GAME_ENDS, REPORT_AGAIN};
// The summary's own retry, where the game shows that its score could not be sent.
const std::string RETRY_REPORT =
    std::string(RECONNECT) + "click Game-MainUIView(Clone)/Bottom/InfoEndGame/Retry\nwait 10\n";

// A stored player opens the store from the home's carousel, after the terms and the introduction, and
// chooses the 500-Dudid pack in the app store: the purchase waits for the app store's answer.
constexpr std::string_view TO_THE_DUDID_PURCHASE{
    "frames 30\ntap 540 990\ntap 540 870\ntap 540 440\nframes 10\n"
    "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\n"
    "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\n"
    "click HomeUIView(Clone)/Canvas/GameIntroductionUIComponent(Clone)/Window/Button\nframes 5\n"
    "click HomeUIView(Clone)/Dots/Dot2\nwait 1\nclick HomeUIView(Clone)/MainButton\nframes 60\nwait 2\n"
    "click StoreUIView(Clone)/Info/Window/Ok\nframes 5\nclick StoreUIView(Clone)/Viewer/Content/Buy\nframes 5\n"
    "click StoreUIView(Clone)/BuyDudid/Window/Market\nclick StoreUIView(Clone)/BuyDudid/Window/Continue\nframes 5\n"
    "expect screen Store\n"};
// Purchase credit: the app store confirms the payment and the client asks the backend to credit it; the
// store's header then shows the credited balance.
const RoadStep PURCHASE{Start::StoredPlayer,
                        {TO_THE_DUDID_PURCHASE},
                        "purchase confirm luxespack1\nwait 15\n",
                        "wait 15\nexpect text StoreUIView(Clone)/Header/Dudid 500\n"};

// Lives purchase: a player without lives presses Start in the lobby, whose lives panel sells one life
// through the app store; the purchase waits for the app store's answer.
constexpr std::string_view WITHOUT_LIVES{"backend lives 0 0\n"};
constexpr std::string_view TO_THE_LIFE_PURCHASE{
    "click TournamentIntroUIView(Clone)/Canvas/Content/Main/Attack/Start\nwait 3\n"
    "click TournamentIntroUIView(Clone)/Canvas/LivesViewpart(Clone)/Window/Buy\nframes 5\n"
    "click TournamentIntroUIView(Clone)/Canvas/BuyLivesViewpart(Clone)/Window/Market\n"
    "click TournamentIntroUIView(Clone)/Canvas/BuyLivesViewpart(Clone)/Window/Continue\nframes 5\n"};
constexpr std::string_view ONE_LIFE_SHOWN{
    "expect text TournamentIntroUIView(Clone)/Canvas/LivesViewpart(Clone)/Window/Lives 1\n"};
const std::string LIFE_CREDITED_LATER = "wait 15\n" + std::string(ONE_LIFE_SHOWN);
const RoadStep LIFE_PURCHASE{Start::Fresh,
                             {WITHOUT_LIVES, TO_THE_LOBBY, TO_THE_LIFE_PURCHASE},
                             "purchase confirm livespack1\nwait 15\n",
                             LIFE_CREDITED_LATER};
// A purchase answered at once shows the bought life, whose Ok refreshes the panel.
const std::string LIFE_BOUGHT_AGAIN =
    "wait 15\nclick TournamentIntroUIView(Clone)/Canvas/BuyLivesViewpart(Clone)/ItemBought/Window/Ok\nwait 2\n" +
    std::string(ONE_LIFE_SHOWN);

// Wallet claim: a prize of 50 € and the fiscal data validated by the backend's operator; the validation's
// notice leads to the wallet, whose claim panel splits the money at a fifth donated, and the confirmation
// sends the claim.
constexpr std::string_view TO_THE_CLAIM{
    "backend money 50\nbackend fiscal validated\nwait 1\n"
    "click PopUpCanvas/NotificationPanelUIComponent(Clone)/Window/Buttons/TextButton\nwait 1\n"
    "click WalletUIView(Clone)/PopUps/InfoGenericViewPanelUIComponent(Clone)/Window/Ok\nframes 5\n"
    "click WalletUIView(Clone)/Main/ClaimBtn\nframes 5\nclick WalletUIView(Clone)/ClaimPanel/WithdrawDonate\nframes 5\n"
    "expect screen Wallet\n"};
constexpr std::string_view CONFIRM_THE_CLAIM{
    "click WalletUIView(Clone)/PopUps/ClaimMoneyViewpart(Clone)/Window/Great\nwait 15\n"};
const RoadStep CLAIM{Start::Fresh, {TO_HOME, TO_THE_CLAIM}, CONFIRM_THE_CLAIM, "wait 15\n"};
// The rebuilt wallet shows the transfer of the claim held.
constexpr std::string_view TRANSFER_IN_PROGRESS{
    "expect text WalletUIView(Clone)/Main/ClaimBtn/Text Transfer in progress\n"};
const std::string CLAIM_SHOWN_LATER = "wait 15\n" + std::string(TRANSFER_IN_PROGRESS);
// The failure's notice gone, the player confirms the claim panel's split again.
const std::string CLAIM_AGAIN = "wait 4\nclick WalletUIView(Clone)/ClaimPanel/WithdrawDonate\nframes 5\n" +
                                std::string(CONFIRM_THE_CLAIM) + std::string(TRANSFER_IN_PROGRESS);

// Result: a player signed in shortly before the tournament closes at 22:00 has played it; the server makes
// the results two minutes after the close and says so, and the result screen asks for the player's result.
constexpr std::string_view PLAYED_BEFORE_THE_CLOSE{"backend game 60\nwait 100\n"};
constexpr std::string_view RESULT_SHOWN{"expect text ResultGameUIView(Clone)/Content/Presentation/MoneyWon 50 €\n"};
const std::string RESULT_SHOWN_LATER = "wait 15\n" + std::string(RESULT_SHOWN);
const RoadStep RESULT{
    Start::Fresh, {TO_HOME, PLAYED_BEFORE_THE_CLOSE}, "wait 100\n", RESULT_SHOWN_LATER, "2026-06-15T21:58:50Z"};

struct FaultCase {
    std::string_view m_name;
    const RoadStep* m_step;
    // Script lines that put the fault on the step.
    std::string_view m_fault;
    std::string_view m_screen;
    // Lines the run must print, in any order.
    std::vector<std::string_view> m_lines;
    // When set, what takes the step again in place of the step's own.
    std::string_view m_again{};
    // Lines the run must not print.
    std::vector<std::string_view> m_absent{};

    friend void PrintTo(const FaultCase& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

constexpr std::string_view LIFT_FAULTS{"backend up\nbackend slow 0\n"};

class PlayerFaultMatrixTest : public testing::TestWithParam<FaultCase> {
protected:
    // The row's script: the fault, the step, the fault lifted, the step again, and the stated screen.
    [[nodiscard]] static std::string Script(const FaultCase& a_row) {
        std::string script =
            a_row.m_step->m_calendar.empty() ? "" : "calendar " + std::string(a_row.m_step->m_calendar) + "\n";
        if (a_row.m_step->m_start == Start::Fresh) script += "frames 10\nregister tester secret123\n";
        for (const std::string_view part : a_row.m_step->m_before)
            script += part;
        script += a_row.m_fault;
        script += a_row.m_step->m_action;
        script += LIFT_FAULTS;
        script += a_row.m_again.empty() ? a_row.m_step->m_again : a_row.m_again;
        // What the backend holds of the player afterwards: a step counted twice or lost shows there.
        return script + "expect screen " + std::string(a_row.m_screen) + "\nbackend account tester\n";
    }

    const TemporaryFolder m_data;
};

TEST_P(PlayerFaultMatrixTest, EndsOnTheStatedScreenAndRecovers) {
    const FaultCase& row = GetParam();
    if (row.m_step->m_start == Start::StoredPlayer) {
        ASSERT_EQ(PlayerProcess::RunScriptIn(m_data.Path(), "session_register.pimbo").m_exitCode, 0);
    }

    const PlayerRun run = PlayerProcess::RunIn(m_data.Path(), {"shell"}, Script(row));
    EXPECT_GE(run.m_exitCode, 0) << "the player ended by a signal\n" << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen " + std::string(row.m_screen))) << run.Text();
    for (const std::string_view line : row.m_lines)
        EXPECT_TRUE(run.Contains(line)) << line << "\n" << run.Text();
    for (const std::string_view line : row.m_absent)
        EXPECT_FALSE(run.Contains(line)) << line << "\n" << run.Text();
}

const std::string_view LOGIN_TIMED_OUT{
    "error: line 4: the login failed: ConnectionTimeOut (usage: login NAME PASSWORD)"};
const std::string_view PROFILE_TIMED_OUT{
    R"(error: ZVKProfileMainViewModel: the profile could not be fetched: {"error":"timeout"})"};
const std::string_view NOT_AUTHENTICATED{"log: -------------- AbstractGateway.OnNotAuthenticated"};
const std::string_view ONE_GAME_ENTERED{
    "backend: tester: 1 games entered, 0 tournaments reported, 0 extra lives, 0 Dudid, 0 cents pending, 0 cents on "
    "hold"};
const std::string_view NO_GAME_ENTERED{
    "backend: tester: 0 games entered, 0 tournaments reported, 0 extra lives, 0 Dudid, 0 cents pending, 0 cents on "
    "hold"};
const std::string_view GAME_STARTED{"screen: Game-Main"};
const std::string_view ONE_GAME_REPORTED{
    "backend: tester: 1 games entered, 1 tournaments reported, 0 extra lives, 0 Dudid, 0 cents pending, 0 cents on "
    "hold"};
const std::string_view PACK_CREDITED_ONCE{
    "backend: tester: 0 games entered, 0 tournaments reported, 0 extra lives, 500 Dudid, 0 cents pending, 0 cents on "
    "hold"};
const std::string_view PACK_CREDITED{"log: Purchaser: the backend credited the purchase of 'luxespack1'"};
const std::string_view HEADER_SHOWS_THE_PACK{R"(expect: ok text StoreUIView(Clone)/Header/Dudid "500")"};
constexpr std::string_view SIGN_IN_AGAIN{"login tester secret123\nframes 30\n"};
const std::string_view LIFE_CREDITED{"log: Purchaser: the backend credited the purchase of 'livespack1'"};
const std::string_view LIFE_CREDITED_ONCE{
    "backend: tester: 0 games entered, 0 tournaments reported, 1 extra lives, 0 Dudid, 0 cents pending, 0 cents on "
    "hold"};
const std::string_view LIFE_SHOWN{
    R"(expect: ok text TournamentIntroUIView(Clone)/Canvas/LivesViewpart(Clone)/Window/Lives "1")"};
const std::string_view CLAIMED_ONCE{
    "backend: tester: 0 games entered, 0 tournaments reported, 0 extra lives, 0 Dudid, 0 cents pending, 5000 cents "
    "on hold"};
const std::string_view NOTHING_CLAIMED{
    "backend: tester: 0 games entered, 0 tournaments reported, 0 extra lives, 0 Dudid, 5000 cents pending, 0 cents "
    "on hold"};
const std::string_view TRANSFER_SHOWN{
    R"(expect: ok text WalletUIView(Clone)/Main/ClaimBtn/Text "Transfer in progress")"};
const std::string_view CLAIM_FAILED{"ZVKWalletViewModel: the claim failed"};
const std::string_view PRIZE_CREDITED_ONCE{
    "backend: tester: 1 games entered, 1 tournaments reported, 0 extra lives, 150 Dudid, 5000 cents pending, 0 "
    "cents on hold"};
const std::string_view RESULT_SHOWN_LINE{
    R"(expect: ok text ResultGameUIView(Clone)/Content/Presentation/MoneyWon "50 €")"};
const std::string_view RESULT_NOT_FETCHED{"could not be fetched"};
const std::string_view CONNECTION_LOST{"log: ********** NetworkConnnectionService_OnLostNetworkConnection"};

INSTANTIATE_TEST_SUITE_P(
    Road, PlayerFaultMatrixTest,
    testing::Values(
        FaultCase{
            "SignInBackendDown", &SIGN_IN, "backend down\n", "Welcome", {LOGIN_TIMED_OUT, "session: logged in tester"}},
        FaultCase{"SignInBackendSlow", &SIGN_IN, "backend slow 3000\n", "Welcome", {"session: logged in tester"}},
        FaultCase{"SignInTimedOut",
                  &SIGN_IN,
                  "backend timeout AuthenticationRequest\n",
                  "Welcome",
                  {LOGIN_TIMED_OUT, "log: LocalBackend: the answer to AuthenticationRequest is lost on purpose",
                   "session: logged in tester"}},
        FaultCase{"SignInUnauthorised", &SIGN_IN, "backend unauthorise\n", "Welcome", {"session: logged in tester"}},
        FaultCase{"SignInMalformed",
                  &SIGN_IN,
                  "backend malform AuthenticationRequest\n",
                  "Welcome",
                  {"log: LocalBackend: the answer to AuthenticationRequest is malformed on purpose",
                   "error: line 4: the login failed: Unexpected (usage: login NAME PASSWORD)",
                   "session: logged in tester"}},
        FaultCase{"HomeStateBackendDown",
                  &HOME_STATE,
                  "backend down\n",
                  "Home",
                  {"log: ********** NetworkConnnectionService_OnLostNetworkConnection",
                   "log: ********** NetworkConnnectionService_OnRecoveredNetworkConnection"}},
        FaultCase{"HomeStateBackendSlow", &HOME_STATE, "backend slow 3000\n", "Home", {"screen: Home"}},
        FaultCase{"HomeStateTimedOut",
                  &HOME_STATE,
                  "backend timeout Tapper_GetCurrentTapperAndNextProgrammed\n",
                  "Home",
                  {"log: *RB RetryOrder: Tapper_GetCurrentTapperAndNextProgrammed_Request 1"}},
        // The session ends under the player: the next request (the home state a newly opened tournament
        // asks for) is refused as not authorised, which leads to the welcome screen, where the player signs
        // in again.
        FaultCase{"HomeStateUnauthorised",
                  &HOME_STATE,
                  "frames 60\nbackend unauthorise\nmessage ActivatedTapper {@@@###currentTapperId@@@###:@@@###t2@@@###,"
                  "@@@###pendingTapperId@@@###:@@@###t1@@@###,@@@###pendingResults@@@###:false}\nframes 60\n"
                  "login tester secret123\n",
                  "Welcome",
                  {NOT_AUTHENTICATED, "screen: Welcome", "session: logged in tester"}},
        FaultCase{"HomeStateMalformed",
                  &HOME_STATE,
                  "backend malform Tapper_GetCurrentTapperAndNextProgrammed\n",
                  "Home",
                  {"log: LocalBackend: the answer to Tapper_GetCurrentTapperAndNextProgrammed is malformed on purpose",
                   R"(log: {"error":"unreadable answer"})"}},
        FaultCase{"ProfileBackendDown",
                  &PROFILE,
                  "backend down\n",
                  "ProfileMain",
                  {"log: *RB RetryOrder: Player_GetMyProfile_Request 1", PROFILE_TIMED_OUT}},
        FaultCase{"ProfileBackendSlow", &PROFILE, "backend slow 3000\n", "ProfileMain", {"screen: ProfileMain"}},
        FaultCase{"ProfileTimedOut",
                  &PROFILE,
                  "backend timeout Player_GetMyProfile\n",
                  "ProfileMain",
                  {"log: LocalBackend: the answer to Player_GetMyProfile is lost on purpose", PROFILE_TIMED_OUT}},
        // The refused profile leads to the welcome screen; signed in again, the player opens the hub.
        FaultCase{"ProfileUnauthorised",
                  &PROFILE,
                  "backend unauthorise\n",
                  "ProfileMain",
                  {NOT_AUTHENTICATED, "screen: Welcome", "session: logged in tester"}},
        FaultCase{
            "ProfileMalformed",
            &PROFILE,
            "backend malform Player_GetMyProfile\n",
            "ProfileMain",
            {"log: LocalBackend: the answer to Player_GetMyProfile is malformed on purpose",
             R"(error: ZVKProfileMainViewModel: the profile could not be fetched: {"error":"unreadable answer"})"}},
        // Play is held back while the connection is lost; once it is back, Play opens the game.
        FaultCase{"MayPlayBackendDown",
                  &MAY_PLAY,
                  "backend down\n",
                  "Game-Main",
                  {"log: ********** NetworkConnnectionService_OnLostNetworkConnection", ONE_GAME_ENTERED}},
        FaultCase{"MayPlayBackendSlow",
                  &MAY_PLAY,
                  "backend slow 3000\n",
                  "Game-Main",
                  {GAME_STARTED, ONE_GAME_ENTERED},
                  RECONNECT},
        // The re-sent request is answered once: one life, one game.
        FaultCase{"MayPlayTimedOut",
                  &MAY_PLAY,
                  "backend timeout Tapper_CanPlayToTapper\n",
                  "Game-Main",
                  {"log: LocalBackend: the answer to Tapper_CanPlayToTapper is lost on purpose",
                   "log: *RB RetryOrder: Tapper_CanPlayToTapper_Request 1", GAME_STARTED, ONE_GAME_ENTERED},
                  RECONNECT},
        // The refused request leads to the welcome screen and spends nothing; the player signs in again.
        FaultCase{"MayPlayUnauthorised",
                  &MAY_PLAY,
                  "backend unauthorise\n",
                  "Welcome",
                  {NOT_AUTHENTICATED, "session: logged in tester", NO_GAME_ENTERED},
                  "login tester secret123\n"},
        // An answer the client cannot read is not "no time left": the set-up says something went wrong, and
        // Play works again.
        FaultCase{"MayPlayMalformed",
                  &MAY_PLAY,
                  "backend malform Tapper_CanPlayToTapper\n",
                  "Game-Main",
                  {"log: LocalBackend: the answer to Tapper_CanPlayToTapper is malformed on purpose",
                   "expect: ok text TournamentAttackUIView(Clone)/Canvas/NotificationPanelUIComponent(Clone)/Window/"
                   "Desc0 \"Something went wrong; try again.\"",
                   GAME_STARTED, ONE_GAME_ENTERED},
                  MALFORMED_PLAY_AGAIN},
        // Score hits lost with the connection are sent again; the game is reported once.
        FaultCase{"ScoreHitsBackendDown",
                  &SCORE_HITS,
                  "backend down\n",
                  "Game-FinishedParticipation",
                  {CONNECTION_LOST, ONE_GAME_REPORTED}},
        FaultCase{"ScoreHitsBackendSlow",
                  &SCORE_HITS,
                  "backend slow 3000\n",
                  "Game-FinishedParticipation",
                  {ONE_GAME_REPORTED}},
        FaultCase{"ScoreHitsTimedOut",
                  &SCORE_HITS,
                  "backend timeout Tapper_ScoreHit\n",
                  "Game-FinishedParticipation",
                  {"log: LocalBackend: the answer to Tapper_ScoreHit is lost on purpose", ONE_GAME_REPORTED}},
        // The refused hit leads to the welcome screen in the middle of the game; its report, of the score so
        // far, goes once the player signs in again.
        FaultCase{"ScoreHitsUnauthorised",
                  &SCORE_HITS,
                  "backend unauthorise\n",
                  "Welcome",
                  {NOT_AUTHENTICATED, "session: logged in tester", ONE_GAME_REPORTED},
                  SIGN_IN_AGAIN},
        // The client does not read a score hit's answer.
        FaultCase{"ScoreHitsMalformed",
                  &SCORE_HITS,
                  "backend malform Tapper_ScoreHit\n",
                  "Game-FinishedParticipation",
                  {"log: LocalBackend: the answer to Tapper_ScoreHit is malformed on purpose", ONE_GAME_REPORTED}},
        // The report is sent again with its id until the connection is back: the server takes it once.
        FaultCase{
            "ReportBackendDown",
            &REPORT,
            "backend down\n",
            "Game-FinishedParticipation",
            {CONNECTION_LOST, "log: *RB RetryOrder: Tapper_SendParticipationReport_Request 1", ONE_GAME_REPORTED}},
        FaultCase{
            "ReportBackendSlow", &REPORT, "backend slow 3000\n", "Game-FinishedParticipation", {ONE_GAME_REPORTED}},
        FaultCase{"ReportTimedOut",
                  &REPORT,
                  "backend timeout Tapper_SendParticipationReport\n",
                  "Game-FinishedParticipation",
                  {"log: LocalBackend: the answer to Tapper_SendParticipationReport is lost on purpose",
                   "log: *RB RetryOrder: Tapper_SendParticipationReport_Request 1", ONE_GAME_REPORTED}},
        // The refused report leads to the welcome screen; it goes again, with its id, once the player signs in.
        FaultCase{"ReportUnauthorised",
                  &REPORT,
                  "backend unauthorise\n",
                  "Welcome",
                  {NOT_AUTHENTICATED, "session: logged in tester", ONE_GAME_REPORTED},
                  SIGN_IN_AGAIN},
        // An answer the game cannot read offers the retry, whose report the server answers as the first.
        FaultCase{"ReportMalformed",
                  &REPORT,
                  "backend malform Tapper_SendParticipationReport\n",
                  "Game-FinishedParticipation",
                  {"log: LocalBackend: the answer to Tapper_SendParticipationReport is malformed on purpose",
                   R"(error: {"error":"unreadable answer"})", ONE_GAME_REPORTED},
                  RETRY_REPORT},
        // The credit is asked for again with the request's id: the pack is credited once.
        FaultCase{"PurchaseBackendDown",
                  &PURCHASE,
                  "backend down\n",
                  "Store",
                  {CONNECTION_LOST, PACK_CREDITED, PACK_CREDITED_ONCE, HEADER_SHOWS_THE_PACK}},
        FaultCase{"PurchaseBackendSlow",
                  &PURCHASE,
                  "backend slow 3000\n",
                  "Store",
                  {PACK_CREDITED, PACK_CREDITED_ONCE, HEADER_SHOWS_THE_PACK}},
        FaultCase{"PurchaseTimedOut",
                  &PURCHASE,
                  "backend timeout Store_BuyDudid\n",
                  "Store",
                  {"log: LocalBackend: the answer to Store_BuyDudid is lost on purpose", PACK_CREDITED,
                   PACK_CREDITED_ONCE, HEADER_SHOWS_THE_PACK}},
        // The refused credit leads to the welcome screen; it is asked for again once the buyer signs in.
        FaultCase{"PurchaseUnauthorised",
                  &PURCHASE,
                  "backend unauthorise\n",
                  "Welcome",
                  {NOT_AUTHENTICATED,
                   R"(warning: Purchaser: the backend has not credited the purchase of 'luxespack1' yet )"
                   R"(({"authentication":"NOTAUTHORIZED"}); it is asked for again when its buyer next signs in)",
                   "session: logged in tester", PACK_CREDITED, PACK_CREDITED_ONCE},
                  "login tester secret123\nwait 10\n"},
        FaultCase{"PurchaseMalformed",
                  &PURCHASE,
                  "backend malform Store_BuyDudid\n",
                  "Store",
                  {"log: LocalBackend: the answer to Store_BuyDudid is malformed on purpose", PACK_CREDITED,
                   PACK_CREDITED_ONCE, HEADER_SHOWS_THE_PACK}},
        // A life bought in the lobby is credited once, whatever the fault, and the lives panel shows it.
        FaultCase{"LifePurchaseBackendDown",
                  &LIFE_PURCHASE,
                  "backend down\n",
                  "TournamentIntro",
                  {CONNECTION_LOST, LIFE_CREDITED, LIFE_CREDITED_ONCE, LIFE_SHOWN}},
        FaultCase{"LifePurchaseBackendSlow",
                  &LIFE_PURCHASE,
                  "backend slow 3000\n",
                  "TournamentIntro",
                  {LIFE_CREDITED, LIFE_CREDITED_ONCE, LIFE_SHOWN},
                  LIFE_BOUGHT_AGAIN},
        FaultCase{"LifePurchaseTimedOut",
                  &LIFE_PURCHASE,
                  "backend timeout Store_BuyLives\n",
                  "TournamentIntro",
                  {"log: LocalBackend: the answer to Store_BuyLives is lost on purpose", LIFE_CREDITED,
                   LIFE_CREDITED_ONCE, LIFE_SHOWN}},
        // The refused credit leads to the welcome screen; it is asked for again once the buyer signs in.
        FaultCase{"LifePurchaseUnauthorised",
                  &LIFE_PURCHASE,
                  "backend unauthorise\n",
                  "Welcome",
                  {NOT_AUTHENTICATED, "session: logged in tester", LIFE_CREDITED, LIFE_CREDITED_ONCE},
                  "login tester secret123\nwait 10\n"},
        FaultCase{"LifePurchaseMalformed",
                  &LIFE_PURCHASE,
                  "backend malform Store_BuyLives\n",
                  "TournamentIntro",
                  {"log: LocalBackend: the answer to Store_BuyLives is malformed on purpose", LIFE_CREDITED,
                   LIFE_CREDITED_ONCE, LIFE_SHOWN},
                  LIFE_BOUGHT_AGAIN},
        // A claim that never reached the backend leaves the money pending for another claim.
        FaultCase{"ClaimBackendDown", &CLAIM, "backend down\n", "Wallet", {CONNECTION_LOST, NOTHING_CLAIMED}},
        FaultCase{"ClaimBackendSlow", &CLAIM, "backend slow 3000\n", "Wallet", {CLAIMED_ONCE}},
        // The re-sent claim is answered as the first: the money goes on hold once, and the wait is no failure.
        FaultCase{"ClaimTimedOut",
                  &CLAIM,
                  "backend timeout Player_ClaimMoney\n",
                  "Wallet",
                  {"log: LocalBackend: the answer to Player_ClaimMoney is lost on purpose",
                   R"(log: ZVKWalletViewModel: the claim timed out and is sent again: {"error":"timeout"})",
                   TRANSFER_SHOWN, CLAIMED_ONCE},
                  CLAIM_SHOWN_LATER,
                  {CLAIM_FAILED}},
        // The refused claim leads to the welcome screen and takes nothing.
        FaultCase{"ClaimUnauthorised",
                  &CLAIM,
                  "backend unauthorise\n",
                  "Welcome",
                  {NOT_AUTHENTICATED, "session: logged in tester", NOTHING_CLAIMED},
                  "login tester secret123\nwait 10\n"},
        // The server holds the claim whose answer could not be read; confirmed again, the same claim is answered
        // as the first, and the wallet shows the transfer.
        FaultCase{"ClaimMalformed",
                  &CLAIM,
                  "backend malform Player_ClaimMoney\n",
                  "Wallet",
                  {"log: LocalBackend: the answer to Player_ClaimMoney is malformed on purpose",
                   R"(error: ZVKWalletViewModel: the claim's answer could not be read; confirming again sends the )"
                   R"(same claim: {"error":"unreadable answer"})",
                   TRANSFER_SHOWN, CLAIMED_ONCE},
                  CLAIM_AGAIN,
                  {CLAIM_FAILED}},
        // The results' message does not reach a client without its connection, and nothing asks for the result
        // once it is back: the player stays home, the prize credited once and the result still pending.
        FaultCase{"ResultBackendDown",
                  &RESULT,
                  "backend down\n",
                  "Home",
                  {CONNECTION_LOST, PRIZE_CREDITED_ONCE},
                  "wait 15\n"},
        FaultCase{"ResultBackendSlow",
                  &RESULT,
                  "backend slow 3000\n",
                  "ResultGame",
                  {RESULT_SHOWN_LINE, PRIZE_CREDITED_ONCE}},
        // The re-sent request is answered as the first, and the wait is no failure.
        FaultCase{"ResultTimedOut",
                  &RESULT,
                  "backend timeout Tapper_GetTapperPendingResult\n",
                  "ResultGame",
                  {"log: LocalBackend: the answer to Tapper_GetTapperPendingResult is lost on purpose",
                   "log: ZVKResultGameViewModel: the result of tapper-20619 timed out and is asked again: "
                   R"({"error":"timeout"})",
                   RESULT_SHOWN_LINE, PRIZE_CREDITED_ONCE},
                  {},
                  {RESULT_NOT_FETCHED}},
        // The ended session gets no results' message; signed in again, the player is home, the prize credited
        // once and the result still pending.
        FaultCase{"ResultUnauthorised",
                  &RESULT,
                  "backend unauthorise\n",
                  "Home",
                  {"session: logged in tester", PRIZE_CREDITED_ONCE},
                  "login tester secret123\nwait 15\n"},
        // The result the client cannot read is taken for none pending: the player goes home, the prize credited
        // once.
        FaultCase{"ResultMalformed",
                  &RESULT,
                  "backend malform Tapper_GetTapperPendingResult\n",
                  "Home",
                  {"log: LocalBackend: the answer to Tapper_GetTapperPendingResult is malformed on purpose",
                   "log: ZVKResultGameViewModel: no pending result of tapper-20619; going home", PRIZE_CREDITED_ONCE},
                  "wait 15\n"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tests
