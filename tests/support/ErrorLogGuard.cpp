// Every test binary fails a test that writes an error-level log line nobody expected. A test that expects
// one says so by collecting it in its own engine::LogCapture (which receives instead of this guard's, as
// captures nest), and usually checks it there.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace tests {
namespace {

class ErrorLogGuard final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        m_capture = std::make_unique<engine::LogCapture>(engine::LogEcho::Print);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        if (!m_capture) return;
        const std::vector<engine::LogEntry> entries = m_capture->Take();
        m_capture.reset();
        for (const engine::LogEntry& entry : entries)
            if (entry.m_level == engine::LogLevel::Error)
                ADD_FAILURE() << "an unexpected error was logged: \"" << entry.m_text
                              << "\"; a test that expects it collects it in an engine::LogCapture";
    }

private:
    std::unique_ptr<engine::LogCapture> m_capture;
};

// Joins every binary before its main runs; gtest owns the listener from then on. End events reach the
// listeners in reverse order, so the failure is told before the result printer reports the test.
const bool GUARD_INSTALLED = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ErrorLogGuard);
    return true;
}();

} // namespace
} // namespace tests
