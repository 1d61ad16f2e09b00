/*
 * Checks where log lines go while captures are in place. Captures nest: the newest receives the
 * lines, and the one around it takes over again when it ends. A capture prints nothing unless it
 * is asked to echo.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogCaptureTest, TheInnermostCaptureReceivesAndTakeEmptiesIt) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("inner");
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "inner"));
        const std::vector<LogEntry> taken = inner.Take();
        EXPECT_EQ(taken, (std::vector<LogEntry>{{LogLevel::Warning, "inner"}}));
        EXPECT_TRUE(inner.Entries().empty());
    }
    Log::Message("outer");
    // The inner line must not have reached the outer capture as well.
    EXPECT_EQ(outer.Entries(), (std::vector<LogEntry>{{LogLevel::Log, "outer"}}));
}

TEST(LogCaptureTest, AnEchoingCaptureKeepsAndPrintsEachLine) {
    testing::internal::CaptureStdout();
    {
        LogCapture echo(LogEcho::Print);
        Log::Error("kept and printed");
        EXPECT_TRUE(echo.Contains(LogLevel::Error, "kept and printed"));
    }
    {
        // Its line must be missing from the output compared below.
        LogCapture silent;
        Log::Message("kept only");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "error: kept and printed\n");
}

} // namespace
} // namespace engine
