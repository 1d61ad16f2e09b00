// The embedded backend when its own store fails under a request: the answer is an error in the client's
// format, and the client maps it as a server error rather than as an answer it cannot read.

#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "backend/errors/ZVKError.h"
#include "engine/core/Log.h"
#include "localbackend/BackendStore.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "platform/backendsdk/CustomEventRequest.h"

namespace localbackend {
namespace {

// Takes the accounts table away under the running backend, from a connection of its own.
void BreakTheStore(const std::filesystem::path& a_folder) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((a_folder / BackendStore::FILE_NAME).c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "DROP TABLE accounts", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST(EmbeddedBackendFailureTest, AFailedRequestIsAnsweredInTheClientsErrorFormat) {
    EmbeddedBackendHarness harness;
    engine::LogCapture log;
    BreakTheStore(harness.BackendFolder());

    std::string errors;
    harness.Run().Authentication().Register(
        "anna", backend::RegistrationMode::New, [](const backend::ApplicationDTO&) {},
        [&errors](const backend::ZVKException& a_error) {
            errors = a_error.Code() + " " + std::to_string(static_cast<int>(a_error.EnumError()));
        });
    harness.Dispatch();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LocalBackend: a request failed")) << errors;
    EXPECT_EQ(errors, "UnrecognizedError 0");
    EXPECT_FALSE(log.Contains("structure")) << "the answer must be an error object with a code";
}

} // namespace
} // namespace localbackend
