/*
 * Checks how an error answer from the backend becomes a ZVKException with an enum value, a code, a
 * printable text and sometimes a typed payload. Most cases are table rows run through one
 * parameterised test, which also checks what the reading logs: the whole answer as a plain line,
 * then at most one error line. Smaller tests cover the session-end warning, access to payload
 * fields, texts that follow the current language, and the separate time-out check. The tests that
 * print or inspect the log share a fixture that installs English texts and captures the log.
 */
#include "backend/errors/ZVKErrorDictionary.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/errors/ZVKExceptionPayloads.h"
#include "tests/backend/fixtures/BackendLocalization.h"
#include "engine/core/Log.h"
#include "platform/backendsdk/BackendError.h"
#include "tests/platform/localization/ScopedLocalization.h"

namespace backend {
namespace {

using platform::backendsdk::BackendError;

// Wraps a piece of JSON text as an error answer of the given kind. The kind matters because the
// same "UNRECOGNISED" refusal is reported under a different error for a sign-in than for a change
// of user details.
BackendError ErrorAnswer(std::string_view a_errorsText, std::string_view a_kind = "CustomEventResponse") {
    // The ordered JSON type keeps members as inserted, so "kind" comes before "errors" in the
    // answer's text. The expected log lines quote that text literally and would stop matching if
    // the two were swapped.
    return BackendError({{"kind", a_kind}, {"errors", nlohmann::ordered_json::parse(a_errorsText)}});
}

// Shared by the parameterised and the plain tests. It does not derive from a GoogleTest class
// itself, so that each test class can combine it with the base it needs.
class ErrorDictionaryFixture {
protected:
    // Members are built in this order and destroyed in reverse, so the texts are in place before
    // capturing starts and outlast the capture. The expected printed texts in the tables are the
    // English ones from these fixture tables.
    platform::ScopedLocalization m_localization{s_backendFixtureTables, "English"};
    // Begins empty for each test, because GoogleTest creates a new fixture object every time;
    // lines from one row can't leak into another.
    engine::LogCapture m_log;

    // The error lines only: every reading also logs the whole answer as a plain line.
    [[nodiscard]] std::vector<std::string> ErrorLines() const {
        // The texts are copied out in the order they were logged, which lets a caller compare the
        // whole list in one step.
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : m_log.Entries())
            if (entry.m_level == engine::LogLevel::Error) lines.push_back(entry.m_text);
        return lines;
    }
};

// One row of the mapping tables: the answer to read and all that must come of it. The views point
// at string literals, which live as long as the program, so storing views in a row is enough.
struct MappingCase {
    std::string_view m_name;
    std::string_view m_errors;
    // The enum value and the code are separate expectations because they can differ. A code sent
    // as "9" gives LengthExceeded but is kept as "9", and a refused sign-in gives UserDoesntExists
    // with the code "Generic".
    ZVKError m_enumError;
    std::string_view m_code;
    // Some errors print nothing: GameEnded, for example, expects an empty text, so an empty value
    // here is a real expectation and not a skipped check.
    std::string_view m_printed;
    // The one error line the reading writes, or empty for none.
    std::string_view m_errorLine{};
    // Comes last with a default, so most rows leave it out. A row that does set it must first pass
    // a value for the error line, which is why those rows contain an empty string before the kind.
    std::string_view m_kind{"CustomEventResponse"};
};

// Takes the log and texts from the fixture and the row from GoogleTest. Three tables feed this one
// suite, and their different prefixes keep the generated test names apart.
class ZVKErrorDictionaryTest : public ErrorDictionaryFixture, public testing::TestWithParam<MappingCase> {};

TEST_P(ZVKErrorDictionaryTest, MapsTheErrorAnswer) {
    const MappingCase& row = GetParam();
    // The answer is kept in a variable because its text is needed again below to check the logged
    // line.
    const BackendError answer = ErrorAnswer(row.m_errors, row.m_kind);
    // A known code selects a payload, whose data may be absent: LengthExceeded without data still
    // prints "Between 0 and 0 characters". A code outside the known ones, or data of the wrong
    // kind, ends as Unrecognized, and a missing or empty code as Unexpected. Without an error
    // object, a time-out is recognised whatever the kind, so a sign-in that timed out is not
    // reported as a missing user.
    const ZVKException exception = ZVKErrorDictionary::Deserialize(answer);

    EXPECT_EQ(exception.EnumError(), row.m_enumError);
    // For codes that cannot be placed this is "UnrecognizedError", not the code that was sent; the
    // sent one survives only in the error line, as in "99 is not a supported type of error".
    EXPECT_EQ(exception.Code(), row.m_code);
    EXPECT_EQ(exception.Print(), row.m_printed);
    // Must stop the test when nothing was logged, since front() on an empty list is undefined.
    ASSERT_FALSE(m_log.Entries().empty());
    // The raw answer has to be the very first entry, at the plain level, so that the log shows
    // what arrived before any complaint about it.
    EXPECT_EQ(m_log.Entries().front(), (engine::LogEntry{engine::LogLevel::Log, answer.JsonText()}));
    // An empty line in the row means that no error may be logged at all, so it becomes an empty
    // list and not a list holding one empty text.
    const std::vector<std::string> expected =
        row.m_errorLine.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.m_errorLine)};
    // Comparing complete lists also catches a second error line or an unexpected one. The texts
    // tell the refusals apart: "99" is not a supported type, while "Generic" is a known code that
    // "has no defined deserialization".
    EXPECT_EQ(ErrorLines(), expected);
}

// Each code the backend may send, by name, with the text its payload prints.
INSTANTIATE_TEST_SUITE_P(
    ByName, ZVKErrorDictionaryTest,
    testing::Values(
        MappingCase{"ConnectionTimeOut", R"({"error":{"code":"ConnectionTimeOut"}})", ZVKError::ConnectionTimeOut,
                    "ConnectionTimeOut", "No connection"},
        MappingCase{"ActivateAccountEmailNotExists", R"({"error":{"code":"ActivateAccountEmailNotExists"}})",
                    ZVKError::ActivateAccountEmailNotExists, "ActivateAccountEmailNotExists",
                    "That e-mail does not exist"},
        MappingCase{"ActivateAccountFailureAttempt",
                    R"({"error":{"code":"ActivateAccountFailureAttempt","data":{"attempts":2}}})",
                    ZVKError::ActivateAccountFailureAttempt, "ActivateAccountFailureAttempt", "Wrong password"},
        MappingCase{"ActivateAccountExceededAttempts", R"({"error":{"code":"ActivateAccountExceededAttempts"}})",
                    ZVKError::ActivateAccountExceededAttempts, "ActivateAccountExceededAttempts", "Too many attempts"},
        MappingCase{"EmptyField", R"({"error":{"code":"EmptyField","data":{}}})", ZVKError::EmptyField, "EmptyField",
                    "Fill in the field"},
        MappingCase{"InvalidMaskUserName", R"({"error":{"code":"InvalidMask","data":{"regex":"UsernameRegex"}}})",
                    ZVKError::InvalidMask, "InvalidMask", "Names take 4 to 20 letters or digits"},
        MappingCase{"InvalidMaskMail", R"({"error":{"code":"InvalidMask","data":{"regex":"MailRegex"}}})",
                    ZVKError::InvalidMask, "InvalidMask", "That is not an e-mail address"},
        MappingCase{"InvalidMaskPassword", R"({"error":{"code":"InvalidMask","data":{"regex":"PasswordRegex"}}})",
                    ZVKError::InvalidMask, "InvalidMask", "Passwords take 4 to 20 letters or digits"},
        MappingCase{"InvalidMaskRuleNamesAreCaseSensitive",
                    R"({"error":{"code":"InvalidMask","data":{"regex":"mailregex"}}})", ZVKError::InvalidMask,
                    "InvalidMask", "Unknown rule"},
        MappingCase{"InvalidMaskWithoutRule", R"({"error":{"code":"InvalidMask"}})", ZVKError::InvalidMask,
                    "InvalidMask", "Unknown rule"},
        MappingCase{"LengthExceededQuotesTheLowerBound", R"({"error":{"code":"LengthExceeded","data":{"min":4}}})",
                    ZVKError::LengthExceeded, "LengthExceeded", "Between 4 and 0 characters"},
        MappingCase{"LengthExceededQuotesAnUpperBoundWhenSent",
                    R"({"error":{"code":"LengthExceeded","data":{"min":4,"max":20}}})", ZVKError::LengthExceeded,
                    "LengthExceeded", "Between 4 and 20 characters"},
        MappingCase{"LengthExceededWithoutDataGetsADefaultPayload", R"({"error":{"code":"LengthExceeded"}})",
                    ZVKError::LengthExceeded, "LengthExceeded", "Between 0 and 0 characters"},
        MappingCase{"FieldAlreadyExists", R"({"error":{"code":"FieldAlreadyExists","data":{"field":"email"}}})",
                    ZVKError::FieldAlreadyExists, "FieldAlreadyExists", "Already in use"},
        MappingCase{"InvalidAuthenticationCredentials", R"({"error":{"code":"InvalidAuthenticationCredentials"}})",
                    ZVKError::InvalidAuthenticationCredentials, "InvalidAuthenticationCredentials",
                    "Wrong user or password"},
        MappingCase{"ForgotPasswordSuccessPrintsAFixedText", R"({"error":{"code":"ForgotPasswordSuccess"}})",
                    ZVKError::ForgotPasswordSuccess, "ForgotPasswordSuccess", "Success"},
        MappingCase{"GameEnded", R"({"error":{"code":"GameEnded"}})", ZVKError::GameEnded, "GameEnded", ""},
        MappingCase{"CanNotSubscribeToTapper", R"({"error":{"code":"CanNotSubscribeToTapper"}})",
                    ZVKError::CanNotSubscribeToTapper, "CanNotSubscribeToTapper", ""},
        MappingCase{"ZeroRetries", R"({"error":{"code":"PlayerCanNotPlayToTapperByZeroRetries"}})",
                    ZVKError::PlayerCanNotPlayToTapperByZeroRetries, "PlayerCanNotPlayToTapperByZeroRetries", ""},
        MappingCase{"InactiveTapper", R"({"error":{"code":"PlayerCanNotPlayToTapperByInactiveTapper"}})",
                    ZVKError::PlayerCanNotPlayToTapperByInactiveTapper, "PlayerCanNotPlayToTapperByInactiveTapper", ""},
        MappingCase{"DeviceAlreadyPlayed", R"({"error":{"code":"PlayerCanNotPlayToTapperByDeviceAlreadyPlayed"}})",
                    ZVKError::PlayerCanNotPlayToTapperByDeviceAlreadyPlayed,
                    "PlayerCanNotPlayToTapperByDeviceAlreadyPlayed", ""},
        MappingCase{"TapperIsInDeathTime", R"({"error":{"code":"TapperIsInDeathTime"}})", ZVKError::TapperIsInDeathTime,
                    "TapperIsInDeathTime", ""},
        MappingCase{"NoActiveTapper", R"({"error":{"code":"NoActiveTapper"}})", ZVKError::NoActiveTapper,
                    "NoActiveTapper", ""},
        MappingCase{"ValidateOwnCode", R"({"error":{"code":"ValidateOwnCode"}})", ZVKError::ValidateOwnCode,
                    "ValidateOwnCode", "That is your own code"},
        MappingCase{"ValidateWrongCode", R"({"error":{"code":"ValidateWrongCode"}})", ZVKError::ValidateWrongCode,
                    "ValidateWrongCode", "Unknown code"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Codes given by number, codes the client makes itself, and answers the client cannot place.
INSTANTIATE_TEST_SUITE_P(
    ByNumberAndRefused, ZVKErrorDictionaryTest,
    testing::Values(
        MappingCase{"DecimalCode", R"({"error":{"code":"9","data":{"min":4}}})", ZVKError::LengthExceeded, "9",
                    "Between 4 and 0 characters"},
        MappingCase{"NumberOutsideTheCodes", R"({"error":{"code":"99"}})", ZVKError::Unrecognized, "UnrecognizedError",
                    "Unrecognised error", "99 is not a supported type of error"},
        MappingCase{"LowerCaseName", R"({"error":{"code":"lengthExceeded"}})", ZVKError::Unrecognized,
                    "UnrecognizedError", "Unrecognised error", "lengthExceeded is not a supported type of error"},
        MappingCase{"CodeAsAJsonNumber", R"({"error":{"code":9}})", ZVKError::Unrecognized, "UnrecognizedError",
                    "Unrecognised error", "9 is not a supported type of error"},
        MappingCase{"GenericFromTheBackend", R"({"error":{"code":"Generic"}})", ZVKError::Unrecognized,
                    "UnrecognizedError", "Unrecognised error", "Generic has no defined deserialization"},
        MappingCase{"UnexpectedFromTheBackend", R"({"error":{"code":"Unexpected"}})", ZVKError::Unrecognized,
                    "UnrecognizedError", "Unrecognised error", "Unexpected has no defined deserialization"},
        MappingCase{"UnrecognizedFromTheBackend", R"({"error":{"code":"Unrecognized"}})", ZVKError::Unrecognized,
                    "UnrecognizedError", "Unrecognised error", "Unrecognized has no defined deserialization"},
        MappingCase{"InvalidCurrentPasswordFromTheBackend", R"({"error":{"code":"InvalidCurrentPassword"}})",
                    ZVKError::Unrecognized, "UnrecognizedError", "Unrecognised error",
                    "InvalidCurrentPassword has no defined deserialization"},
        MappingCase{"UserDoesntExistsByNumber", R"({"error":{"code":"14"}})", ZVKError::Unrecognized,
                    "UnrecognizedError", "Unrecognised error", "14 has no defined deserialization"},
        MappingCase{"PayloadOfTheWrongKind", R"({"error":{"code":"LengthExceeded","data":{"min":"four"}}})",
                    ZVKError::Unrecognized, "UnrecognizedError", "Unrecognised error",
                    "LengthExceeded is not a supported type of error"},
        MappingCase{"PayloadThatIsNoObject", R"({"error":{"code":"EmptyField","data":"nothing"}})",
                    ZVKError::Unrecognized, "UnrecognizedError", "Unrecognised error",
                    "EmptyField is not a supported type of error"},
        MappingCase{"EmptyCode", R"({"error":{"code":""}})", ZVKError::Unexpected, "Unexpected", "Something went wrong",
                    "Error doesn't have code"},
        MappingCase{"NoCode", R"({"error":{"data":{"min":4}}})", ZVKError::Unexpected, "Unexpected",
                    "Something went wrong", "Error doesn't have code"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Answers without an error object: the account requests' refusals, and anything else.
INSTANTIATE_TEST_SUITE_P(
    SpecialCases, ZVKErrorDictionaryTest,
    testing::Values(
        MappingCase{"TimeOutOfACustomEvent", R"({"error":"timeout"})", ZVKError::ConnectionTimeOut, "ConnectionTimeOut",
                    "No connection"},
        MappingCase{"TimeOutOfASignInIsNoMissingUser", R"({"error":"timeout"})", ZVKError::ConnectionTimeOut,
                    "ConnectionTimeOut", "No connection", "", "AuthenticationResponse"},
        MappingCase{"TimeOutOfAPasswordChangeIsNoWrongPassword", R"({"error":"timeout"})", ZVKError::ConnectionTimeOut,
                    "ConnectionTimeOut", "No connection", "", "ChangeUserDetailsResponse"},
        MappingCase{"AuthenticationRefusal", R"({"error":"UNRECOGNISED"})", ZVKError::UserDoesntExists, "Generic",
                    "No such user", "", "AuthenticationResponse"},
        MappingCase{"ChangeOfUserDetailsRefusal", R"({"DETAILS":"UNRECOGNISED"})", ZVKError::InvalidCurrentPassword,
                    "Generic", "Wrong password", "", "ChangeUserDetailsResponse"},
        // The session's end is no broken answer: a warning names it (ZVKErrorDictionaryWarningTest).
        MappingCase{"NotAuthorisedCustomEvent", R"({"authentication":"NOTAUTHORIZED"})", ZVKError::Unexpected,
                    "Unexpected", "Something went wrong"},
        MappingCase{"AnswerTheSdkCouldNotRead", R"({"error":"unreadable answer"})", ZVKError::Unexpected, "Unexpected",
                    "Something went wrong",
                    "ZVKErrorDictionary: the backend's answer could not be read, so whether it did what was asked is "
                    R"(unknown: {"kind":"CustomEventResponse","errors":{"error":"unreadable answer"}})"},
        MappingCase{"RequestTheServiceRefused", R"({"error":"service failure"})", ZVKError::Unexpected, "Unexpected",
                    "Something went wrong",
                    "ZVKErrorDictionary: the backend service could not take the request: "
                    R"({"kind":"CustomEventResponse","errors":{"error":"service failure"}})"},
        MappingCase{
            "PlainErrorOfUnknownStructure", R"({"powerUps":"not a list"})", ZVKError::Unexpected, "Unexpected",
            "Something went wrong",
            "ZVKErrorDictionary: the error answer holds neither an error object nor a known special case; "
            R"(its structure may be wrong: {"kind":"CustomEventResponse","errors":{"powerUps":"not a list"}})"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Kept apart from the tables because their rows can expect only error lines, while the end of a
// session is logged as a warning.
class ZVKErrorDictionaryWarningTest : public ErrorDictionaryFixture, public testing::Test {};

TEST_F(ZVKErrorDictionaryWarningTest, TheNotAuthorisedRefusalIsLoggedAsTheSessionsEnd) {
    // Only the logging is of interest here, so the exception is discarded; the table row
    // NotAuthorisedCustomEvent checks that the same answer gives Unexpected.
    static_cast<void>(ZVKErrorDictionary::Deserialize(ErrorAnswer(R"({"authentication":"NOTAUTHORIZED"})")));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning,
                               "ZVKErrorDictionary: the backend refused the request because the session has ended; "
                               "the player signs in again"));
    // The session's end has to be recognised before the fallback for answers of unknown structure,
    // whose message must not appear as a warning either.
    EXPECT_FALSE(m_log.Contains(engine::LogLevel::Warning, "structure may be wrong"));
}

// Covers the typed payload behind the printed text, which callers reach through Data with the
// payload type they expect.
class ZVKErrorDictionaryPayloadTest : public ErrorDictionaryFixture, public testing::Test {};

TEST_F(ZVKErrorDictionaryPayloadTest, PayloadFieldsAreReadByName) {
    const ZVKException taken = ZVKErrorDictionary::Deserialize(
        ErrorAnswer(R"({"error":{"code":"FieldAlreadyExists","data":{"field":"email"}}})"));
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(taken.Data<FieldAlreadyExistsException>(), nullptr);
    EXPECT_EQ(taken.Data<FieldAlreadyExistsException>()->Field(), "email");
    // Asking for another payload type gives a null pointer, not an exception, so callers can test
    // for a type by checking the result.
    EXPECT_EQ(taken.Data<LengthExceededException>(), nullptr);

    // The extra member "unknown" must be ignored: the payload is still read, and the attempts
    // arrive as 2.
    const ZVKException attempt = ZVKErrorDictionary::Deserialize(
        ErrorAnswer(R"({"error":{"code":"ActivateAccountFailureAttempt","data":{"attempts":2,"unknown":true}}})"));
    ASSERT_NE(attempt.Data<ActivateAccountFailureAttemptException>(), nullptr);
    EXPECT_EQ(attempt.Data<ActivateAccountFailureAttemptException>()->Attempts(), 2);
}

TEST_F(ZVKErrorDictionaryPayloadTest, TextsFollowTheCurrentLanguage) {
    // Created while English is current, so a text stored at this moment would be the English one.
    const ZVKException exception = ZVKErrorDictionary::Deserialize(
        ErrorAnswer(R"({"error":{"code":"LengthExceeded","data":{"min":4,"max":20}}})"));
    // Switching the language only after the exception exists shows that Print() looks its text up
    // when called. The bounds 4 and 20 come from the payload and are filled into the Spanish
    // sentence.
    platform::ActiveLocalization::Package().SetCurrentLanguage("Spanish (Castilian)");
    EXPECT_EQ(exception.Print(), "Entre 4 y 20 caracteres");
}

// One row of the time-out table: the JSON under "errors" and whether it counts as a time-out.
struct TimeoutCase {
    std::string_view m_name;
    std::string_view m_errors;
    bool m_timeout;
};

// Needs no shared fixture, as the check returns a plain bool and the test looks at neither texts
// nor log lines.
class ZVKErrorDictionaryTimeOutTest : public testing::TestWithParam<TimeoutCase> {};

TEST_P(ZVKErrorDictionaryTimeOutTest, FindsTheWordTimeoutAnywhereCaseSensitively) {
    // The check is a plain text search and not a lookup of one field, so the word also counts
    // inside a longer message or a member name such as "timeoutMs". Case matters: "Timeout" and
    // "TIMEOUT" are not found.
    EXPECT_EQ(ZVKErrorDictionary::IsTimeOut(ErrorAnswer(GetParam().m_errors)), GetParam().m_timeout);
}

// The positive rows range from the exact value to a mere member name, and the negative ones differ
// in case or lack the word. The last argument names each generated test after its row, so a
// failure shows which answer was misjudged.
INSTANTIATE_TEST_SUITE_P(Table, ZVKErrorDictionaryTimeOutTest,
                         testing::Values(TimeoutCase{"TheSdksOwn", R"({"error":"timeout"})", true},
                                         TimeoutCase{"InsideALongerMessage",
                                                     R"({"error":"gateway timeout after 30 s"})", true},
                                         TimeoutCase{"InAMemberName", R"({"timeoutMs":10000})", true},
                                         TimeoutCase{"CapitalT", R"({"error":"Timeout"})", false},
                                         TimeoutCase{"UpperCase", R"({"error":"TIMEOUT"})", false},
                                         TimeoutCase{"OtherError", R"({"error":{"code":"GameEnded"}})", false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace backend
