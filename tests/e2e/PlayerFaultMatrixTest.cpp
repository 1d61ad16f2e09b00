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
    // What leads to the step before the fault is put on it.
    std::string_view m_before;
    // What brings the step about, after the fault is in place, and what takes it again once it is gone.
    std::string_view m_action;
    std::string_view m_again;
};

// Sign-in: the player signs in from the welcome screen.
constexpr RoadStep SIGN_IN{Start::Fresh, "", "login tester secret123\nframes 600\n", "login tester secret123\n"};
// Home state: the silent re-login of a stored player, and the home state it refreshes.
constexpr RoadStep HOME_STATE{Start::StoredPlayer, "", "frames 1200\n", "frames 600\n"};
// Profile: the signed-in player opens the profile hub, whose card asks for the player's profile.
constexpr RoadStep PROFILE{Start::Fresh, "login tester secret123\nframes 10\n", "open Profile\nframes 600\n",
                           "login tester secret123\nopen Profile\nframes 60\n"};

struct FaultCase {
    std::string_view m_name;
    const RoadStep* m_step;
    // Script lines that put the fault on the step.
    std::string_view m_fault;
    std::string_view m_screen;
    // Lines the run must print, in any order.
    std::vector<std::string_view> m_lines;

    friend void PrintTo(const FaultCase& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

constexpr std::string_view LIFT_FAULTS{"backend up\nbackend slow 0\n"};

class PlayerFaultMatrixTest : public testing::TestWithParam<FaultCase> {
protected:
    // The row's script: the fault, the step, the fault lifted, the step again, and the stated screen.
    [[nodiscard]] static std::string Script(const FaultCase& a_row) {
        std::string script = a_row.m_step->m_start == Start::Fresh ? "frames 10\nregister tester secret123\n" : "";
        script += a_row.m_step->m_before;
        script += a_row.m_fault;
        script += a_row.m_step->m_action;
        script += LIFT_FAULTS;
        script += a_row.m_step->m_again;
        return script + "expect screen " + std::string(a_row.m_screen) + "\n";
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
}

const std::string_view LOGIN_TIMED_OUT{
    "error: line 4: the login failed: ConnectionTimeOut (usage: login NAME PASSWORD)"};
const std::string_view PROFILE_TIMED_OUT{
    R"(error: ZVKProfileMainViewModel: the profile could not be fetched: {"error":"timeout"})"};
const std::string_view NOT_AUTHENTICATED{"log: -------------- AbstractGateway.OnNotAuthenticated"};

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
             R"(error: ZVKProfileMainViewModel: the profile could not be fetched: {"error":"unreadable answer"})"}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tests
