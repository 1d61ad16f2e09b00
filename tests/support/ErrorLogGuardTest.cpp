// The guard of every test binary, seen from outside: this binary runs its own probe tests (disabled in the
// normal run) and reads their verdicts.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace tests {
namespace {

// Nothing in the body fails by itself, so a failing verdict for this probe can come only from the
// guard.
TEST(DISABLED_ErrorLogGuardProbeTest, LogsAnErrorItDoesNotCollect) {
    engine::Log::Error("probe: nobody collects this");
}

TEST(DISABLED_ErrorLogGuardProbeTest, CollectsTheErrorItLogs) {
    // The capture has to be alive before the error is logged, since it is what collects it.
    engine::LogCapture expectedErrors;
    engine::Log::Error("probe: the test collects this");
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "probe: the test collects this"));
}

TEST(DISABLED_ErrorLogGuardProbeTest, LogsOnlyAWarning) {
    engine::Log::Warning("probe: only a warning");
}

struct ProbeRun {
    int m_status{-1};
    std::string m_output;
};

ProbeRun RunProbe(const std::string& a_test) {
    // The link is resolved here because in the shell that popen starts, /proc/self would name
    // another process. The single quotes keep a path with spaces in one piece.
    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_also_run_disabled_tests --gtest_filter=DISABLED_ErrorLogGuardProbeTest." +
                                a_test + " 2>&1";
    ProbeRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    // Reads to the end of the output before pclose, so that a long report cannot leave the child
    // blocked on a full pipe or cut off while writing.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.m_output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    // A probe killed by a signal has no exit code and becomes -1, which neither test accepts, so a
    // crash is not taken for a verdict.
    run.m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ErrorLogGuardTest, FailsATestThatLogsAnErrorItDoesNotCollect) {
    const ProbeRun run = RunProbe("LogsAnErrorItDoesNotCollect");
    // GoogleTest exits with 1 when a test failed. The message is checked as well, so that a
    // failure for another reason does not pass.
    EXPECT_EQ(run.m_status, 1) << run.m_output;
    EXPECT_NE(run.m_output.find("an unexpected error was logged: \"probe: nobody collects this\""), std::string::npos)
        << run.m_output;
}

TEST(ErrorLogGuardTest, PassesATestThatCollectsItsErrorOrOnlyWarns) {
    for (const std::string test : {"CollectsTheErrorItLogs", "LogsOnlyAWarning"}) {
        const ProbeRun run = RunProbe(test);
        EXPECT_EQ(run.m_status, 0) << test << ":\n" << run.m_output;
    }
}

} // namespace
} // namespace tests
