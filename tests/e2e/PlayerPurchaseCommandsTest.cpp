// End-to-end: the player's purchase commands answer only purchases the game started, with the store's own
// failure reasons.

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// One row of the table: a script and the error line it must produce. The views point at string
// literals, so they stay valid for the whole test program.
struct RefusedAnswerCase {
    std::string_view m_name;
    std::string_view m_script;
    std::string_view m_error;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const RefusedAnswerCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class PlayerPurchaseCommandsTest : public testing::TestWithParam<RefusedAnswerCase> {};

// Contains compares whole lines, so m_error has to hold the full line, from its line number to the
// usage text.
TEST_P(PlayerPurchaseCommandsTest, StopsTheScriptWithTheReason) {
    const RefusedAnswerCase& row = GetParam();
    const PlayerRun run = PlayerProcess::RunScript(row.m_script, {"--scene", "tests/e2e/scenes/Clock"});
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains(row.m_error)) << run.Text();
}

// The adjacent raw strings join into one line, so each piece but the last ends in its own space.
// The lambda supplies the end of the test's name, such as
// StopsTheScriptWithTheReason/NoStartedPurchase; these names must differ from row to row.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerPurchaseCommandsTest,
    testing::Values(RefusedAnswerCase{"NoStartedPurchase", "purchase_unanswered.pimbo",
                                      R"(error: line 3: no purchase of "luxespack1" waits for the store's answer; )"
                                      R"(purchases start when the game buys with real money )"
                                      R"((usage: purchase confirm PRODUCT))"},
                    RefusedAnswerCase{"UnknownFailureReason", "purchase_bad_reason.pimbo",
                                      R"(error: line 3: unknown failure reason "Sideways"; 'help' lists them )"
                                      R"((usage: purchase fail PRODUCT [REASON]))"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tests
