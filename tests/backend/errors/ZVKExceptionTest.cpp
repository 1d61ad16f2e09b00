/*
 * Checks the exceptions built by the factories of ZVKException: the text code, the enum error and
 * the localised text that each one prints. A table drives the common checks through a fixture that
 * installs English texts and captures the log. The remaining tests set up only what they need and
 * cover the log entry of a generic error, a null payload and a later change of the enum code.
 */
#include "backend/errors/ZVKException.h"

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/backend/fixtures/BackendLocalization.h"
#include "engine/core/Log.h"
#include "tests/platform/localization/ScopedLocalization.h"

namespace backend {
namespace {

// The text code and the enum error are separate columns because they need not agree:
// ForgotPasswordInvalidAuthentication carries the code "Generic" together with UserDoesntExists.
struct FactoryCase {
    std::string_view m_name;
    // Held as a callable so that the exception is made inside the test body, once the fixture's
    // texts and log capture exist, and not while the table is being built.
    std::function<ZVKException()> m_make;
    std::string_view m_code;
    ZVKError m_enumError;
    std::string_view m_printed;
};

class ZVKExceptionFactoryTest : public testing::TestWithParam<FactoryCase> {
protected:
    // Installed before the body runs, because the printed texts expected by the table are the
    // English ones from the fixture tables.
    platform::ScopedLocalization m_localization{s_backendFixtureTables, "English"};
    engine::LogCapture m_log;
};

TEST_P(ZVKExceptionFactoryTest, MakesTheClientsOwnError) {
    const FactoryCase& row = GetParam();
    const ZVKException exception = row.m_make();
    EXPECT_EQ(exception.Code(), row.m_code);
    EXPECT_EQ(exception.EnumError(), row.m_enumError);
    EXPECT_EQ(exception.Print(), row.m_printed);
}

// The first two rows show that the enum's own name is no guide to the text code: Unexpected keeps
// it, while Unrecognized travels as "UnrecognizedError".
INSTANTIATE_TEST_SUITE_P(Table, ZVKExceptionFactoryTest,
                         testing::Values(FactoryCase{"Unexpected", &ZVKException::UnexpectedError, "Unexpected",
                                                     ZVKError::Unexpected, "Something went wrong"},
                                         FactoryCase{"Unrecognized", &ZVKException::UnRecognizedError,
                                                     "UnrecognizedError", ZVKError::Unrecognized, "Unrecognised error"},
                                         FactoryCase{"Generic", [] { return ZVKException::Generic("disk full"); },
                                                     "Generic", ZVKError::Generic, "Something went wrong"},
                                         FactoryCase{"ForgotPasswordInvalidAuthentication",
                                                     &ZVKException::SpecialCases::ForgotPasswordInvalidAuthentication,
                                                     "Generic", ZVKError::UserDoesntExists, "No such user"},
                                         FactoryCase{"InvalidCurrentPassword",
                                                     &ZVKException::SpecialCases::InvalidCurrentPassword, "Generic",
                                                     ZVKError::InvalidCurrentPassword, "Wrong password"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(ZVKExceptionTest, GenericWritesItsMessageToTheErrorLogOnly) {
    const platform::ScopedLocalization localization{s_backendFixtureTables, "English"};
    engine::LogCapture log;
    const ZVKException exception = ZVKException::Generic("disk full");
    // Comparing the whole list demands exactly one entry, so a second log line or another level
    // fails too.
    EXPECT_EQ(log.Entries(), (std::vector<engine::LogEntry>{{engine::LogLevel::Error, "disk full"}}));
    // The detail given to Generic must stay out of the text shown by Print, which comes from the
    // localised tables.
    EXPECT_EQ(exception.Print().find("disk full"), std::string::npos);
}

TEST(ZVKExceptionTest, AMissingPayloadPrintsNothingRatherThanFailing) {
    // Print must cope with a null payload and return an empty text, even though the code itself is
    // a known one.
    const ZVKException exception("GameEnded", ZVKError::GameEnded, nullptr);
    EXPECT_EQ(exception.Print(), "");
}

TEST(ZVKExceptionTest, TheEnumCodeCanBeSetAfterReading) {
    ZVKException exception = ZVKException::UnexpectedError();
    // Only the enum side changes. The text code still reads "Unexpected" afterwards, so the two
    // can drift apart on purpose.
    exception.SetEnumCode(ZVKError::ConnectionTimeOut);
    EXPECT_EQ(exception.EnumError(), ZVKError::ConnectionTimeOut);
    EXPECT_EQ(exception.Code(), "Unexpected");
}

} // namespace
} // namespace backend
