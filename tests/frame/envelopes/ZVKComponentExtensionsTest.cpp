/*
 * Checks the shorthand that wraps a callback for a component. Each table row wraps one failure
 * callback, then fires it or destroys its owner step by step, and checks both the calls that
 * arrived and the warnings that were logged. The remaining tests cover callbacks with no, one or
 * two arguments, and a success and failure pair whose envelopes act independently.
 */
#include "frame/envelopes/ZVKComponentExtensions.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

// An empty owner: its class name is what matters, because it appears in the warning text.
class LoginForm : public engine::CopyableComponent<LoginForm> {};

// The owner's class name and the callback name given to Legate form the last part, so renaming
// either means changing this text.
constexpr const char* SKIPPED_FAILURE_WARNING =
    "A callback belonged to a destroyed component has been tried to be invoked. LoginForm->OnLoginFailure()";

// The steps a row runs against one wrapped failure callback, in order.
enum class Step { Fire, DestroyOwner };

struct EnvelopeCase {
    const char* m_name;
    std::vector<Step> m_steps;
    std::vector<std::string> m_expectedCalls;
    int m_expectedWarnings;
};

class LegateTest : public engine::test::RuntimeFixture, public testing::WithParamInterface<EnvelopeCase> {
protected:
    LoginForm& m_form{ActiveScene().CreateObject("LoginForm").AddComponent<LoginForm>()};
    std::vector<std::string> m_calls;
    // Created after the form, so messages from building it are not captured.
    engine::LogCapture m_log;
};

TEST_P(LegateTest, RunsTheCallbackOnlyWhileItsOwnerExists) {
    const std::function<void(const std::string&)> onFailure = ZVKComponentExtensions::Legate<const std::string&>(
        m_form, [this](const std::string& a_error) { m_calls.push_back(a_error); }, "OnLoginFailure");
    // Numbers the attempts, not the deliveries: a skipped firing uses up its number too.
    int firing = 0;

    for (const Step step : GetParam().m_steps) {
        if (step == Step::DestroyOwner)
            engine::Destroy(m_form.Object());
        else
            onFailure("error " + std::to_string(++firing));
    }

    EXPECT_EQ(m_calls, GetParam().m_expectedCalls);
    int warnings = 0;
    for (const engine::LogEntry& entry : m_log.Entries()) {
        // Every entry must be this exact warning, so any other message logged during the steps
        // fails the row too.
        EXPECT_EQ(entry, (engine::LogEntry{engine::LogLevel::Warning, SKIPPED_FAILURE_WARNING}));
        ++warnings;
    }
    EXPECT_EQ(warnings, GetParam().m_expectedWarnings);
}

// The last row fires, destroys and fires again: "error 1" arrives, and the second attempt leaves
// one warning.
INSTANTIATE_TEST_SUITE_P(
    Table, LegateTest,
    testing::Values(
        EnvelopeCase{"OwnerAliveRunsOnceWithTheArgument", {Step::Fire}, {"error 1"}, 0},
        EnvelopeCase{"OwnerAliveRunsAgainOnASecondFiring", {Step::Fire, Step::Fire}, {"error 1", "error 2"}, 0},
        EnvelopeCase{"OwnerDestroyedSkipsWithAWarning", {Step::DestroyOwner, Step::Fire}, {}, 1},
        EnvelopeCase{"EachSkippedFiringWarnsAgain", {Step::DestroyOwner, Step::Fire, Step::Fire}, {}, 2},
        EnvelopeCase{
            "OwnerDestroyedBetweenFiringsRunsThenWarns", {Step::Fire, Step::DestroyOwner, Step::Fire}, {"error 1"}, 1}),
    [](const testing::TestParamInfo<EnvelopeCase>& a_info) { return std::string(a_info.param.m_name); });

class LegateShapesTest : public engine::test::RuntimeFixture {
protected:
    LoginForm& m_form{ActiveScene().CreateObject("LoginForm").AddComponent<LoginForm>()};
};

TEST_F(LegateShapesTest, EveryShapeHandsOnExactlyTheArgumentsGiven) {
    std::vector<std::string> calls;

    ZVKComponentExtensions::Legate(
        m_form, [&calls] { calls.push_back("none"); }, "OnSent")();
    ZVKComponentExtensions::Legate<int>(
        m_form, [&calls](int a_code) { calls.push_back(std::to_string(a_code)); }, "OnCode")(23);
    // The types are named in the order the callback takes them; three elements and index 2 give
    // "3@2".
    ZVKComponentExtensions::Legate<std::vector<int>, int>(
        m_form,
        [&calls](std::vector<int> a_page, int a_index) {
            calls.push_back(std::to_string(a_page.size()) + "@" + std::to_string(a_index));
        },
        "OnPage")({4, 5, 6}, 2);

    EXPECT_EQ(calls, (std::vector<std::string>{"none", "23", "3@2"}));
}

TEST_F(LegateShapesTest, SuccessAndFailureOfOneRequestAreSeparateEnvelopes) {
    engine::LogCapture log;
    int successes = 0;
    const auto onSuccess = ZVKComponentExtensions::Legate(
        m_form, [&successes] { ++successes; }, "OnLoginSuccess");
    const auto onFailure = ZVKComponentExtensions::Legate<std::string>(
        m_form, [](std::string) {}, "OnLoginFailure");

    onSuccess();
    // Comes between the two firings, so the success runs and only the failure is skipped, leaving
    // one warning.
    engine::Destroy(m_form);
    onFailure("late");

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(log.Entries(), (std::vector<engine::LogEntry>{{engine::LogLevel::Warning, SKIPPED_FAILURE_WARNING}}));
}

} // namespace
} // namespace frame
