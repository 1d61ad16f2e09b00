/*
 * Checks the message that WriteRegexText gives for each outcome of a local form check. A table
 * covers the outcomes in English through a fixture that installs the texts, and a separate test
 * repeats one outcome in Spanish to show that the language in force decides the wording.
 */
#include "backend/errors/ZVKFormRegex.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/backend/fixtures/BackendLocalization.h"
#include "tests/platform/localization/ScopedLocalization.h"

namespace account {
namespace {

struct RegexTextCase {
    std::string_view m_name;
    ZVKLocalRegistryValidation m_validation;
    std::string_view m_expected;
};

class ZVKFormRegexTest : public testing::TestWithParam<RegexTextCase> {
protected:
    // Stays alive for the whole test, since WriteRegexText takes no language argument and relies
    // on the localisation currently installed.
    platform::ScopedLocalization m_localization{backend::s_backendFixtureTables, "English"};
};

TEST_P(ZVKFormRegexTest, WritesTheTextOfTheCheck) {
    EXPECT_EQ(ZVKFormRegex::WriteRegexText(GetParam().m_validation), GetParam().m_expected);
}

// UsernameOrEmailIncorrectFormat has no text of its own and shares "Unknown rule" with the cast
// value 9, which stands for a number outside the enumeration. A new outcome therefore needs its
// own row, or it may pass unnoticed with the fallback text.
INSTANTIATE_TEST_SUITE_P(
    Table, ZVKFormRegexTest,
    testing::Values(
        RegexTextCase{"Valid", ZVKLocalRegistryValidation::Valid, "No errors"},
        RegexTextCase{"UserNameQuotesItsLimits", ZVKLocalRegistryValidation::UsernameIncorrectFormat,
                      "Names take 4 to 20 letters or digits"},
        RegexTextCase{"Mail", ZVKLocalRegistryValidation::MailIncorrectFormat, "That is not an e-mail address"},
        RegexTextCase{"PasswordQuotesItsLimits", ZVKLocalRegistryValidation::PasswordIncorrectFormat,
                      "Passwords take 4 to 20 letters or digits"},
        RegexTextCase{"UserNameOrMailIsTheUnknownRule", ZVKLocalRegistryValidation::UsernameOrEmailIncorrectFormat,
                      "Unknown rule"},
        RegexTextCase{"PasswordCoincidence", ZVKLocalRegistryValidation::PasswordIncorrectCoincidence,
                      "The passwords differ"},
        RegexTextCase{"ValueOutsideTheEnumeration", static_cast<ZVKLocalRegistryValidation>(9), "Unknown rule"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Uses a plain TEST, not the fixture above, so that Spanish is the only localisation installed
// here.
TEST(ZVKFormRegexLanguageTest, FollowsTheCurrentLanguage) {
    const platform::ScopedLocalization localization{backend::s_backendFixtureTables, "Spanish (Castilian)"};
    // The strings are compared byte by byte, so the ñ must be encoded alike in this source and in
    // the tables.
    EXPECT_EQ(ZVKFormRegex::WriteRegexText(ZVKLocalRegistryValidation::PasswordIncorrectFormat),
              "Las contraseñas llevan de 4 a 20 letras o cifras");
}

} // namespace
} // namespace account
