/*
 * Checks the text rules as plain functions from a text to a validation code, without widgets or a
 * form. One table feeds a single parametrised test, and each row names the rule it calls, so the
 * rules for names, passwords, mail addresses and name-or-mail share the same check. A separate
 * test guards the length of the mail pattern. A new case needs just a new row with a unique name.
 */
#include "account/forms/ZVKFormTextRules.h"

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace account {
namespace {

using Rule = ZVKLocalRegistryValidation (*)(std::string_view);
// Short names that keep a table row readable. Each rule has its own failure code, so a row also
// proves that the right rule answered.
constexpr ZVKLocalRegistryValidation VALID = ZVKLocalRegistryValidation::Valid;
constexpr ZVKLocalRegistryValidation BAD_NAME = ZVKLocalRegistryValidation::UsernameIncorrectFormat;
constexpr ZVKLocalRegistryValidation BAD_PASSWORD = ZVKLocalRegistryValidation::PasswordIncorrectFormat;
constexpr ZVKLocalRegistryValidation BAD_MAIL = ZVKLocalRegistryValidation::MailIncorrectFormat;
// The combined rule reports this code of its own and not the name or mail code, since the text
// could have been meant as either.
constexpr ZVKLocalRegistryValidation BAD_NAME_OR_MAIL = ZVKLocalRegistryValidation::UsernameOrEmailIncorrectFormat;

struct RuleCase {
    std::string_view m_name;
    // A plain function pointer, so a rule must take one string view and depend on no object.
    Rule m_rule;
    // A view of a string literal, which lives for the whole run, so rows can be copied freely.
    std::string_view m_text;
    ZVKLocalRegistryValidation m_expected;
};

// Rows print by name, so that test names stay the same from run to run.
void PrintTo(const RuleCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class ZVKFormTextRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(ZVKFormTextRulesTest, AnswersTheCodeOfTheRule) {
    const RuleCase& row = GetParam();
    // The text is added to the failure message because the row name alone does not show which
    // characters were tested.
    EXPECT_EQ(row.m_rule(row.m_text), row.m_expected) << row.m_text;
}

// Names and passwords are tested on both sides of their limits: 4 and 20 characters pass, 3 and 21
// fail. A password may start with a digit but not hold an underscore, and a name is the reverse.
// Name-or-mail looks much looser: a single letter passes, and so does an accented first letter
// that the name rule refuses. Some literals are split after a hex escape, because a following
// letter from a to f would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Table, ZVKFormTextRulesTest,
    testing::Values(
        RuleCase{"NameOfFourPasses", &ZVKFormTextRules::UserName, "abcd", VALID},
        RuleCase{"NameOfTwentyPasses", &ZVKFormTextRules::UserName, "a1234567890123456789", VALID},
        RuleCase{"NameOfThreeFails", &ZVKFormTextRules::UserName, "abc", BAD_NAME},
        RuleCase{"NameOfTwentyOneFails", &ZVKFormTextRules::UserName, "a12345678901234567890", BAD_NAME},
        RuleCase{"EmptyNameFails", &ZVKFormTextRules::UserName, "", BAD_NAME},
        RuleCase{"NameWithDigitsAndUnderscoresAfterTheFirstPasses", &ZVKFormTextRules::UserName, "Ana_2024", VALID},
        RuleCase{"NameStartingWithADigitFails", &ZVKFormTextRules::UserName, "1ana", BAD_NAME},
        RuleCase{"NameStartingWithAnUnderscoreFails", &ZVKFormTextRules::UserName, "_ana", BAD_NAME},
        RuleCase{"NameStartingWithAnAccentedLetterFailsThePattern", &ZVKFormTextRules::UserName, "\xC3\x81lvaro",
                 BAD_NAME},
        RuleCase{"NameCountsCharactersNotBytes", &ZVKFormTextRules::UserName,
                 "\xC3\xB1"
                 "abc",
                 BAD_NAME},
        RuleCase{"NameWithASpaceFails", &ZVKFormTextRules::UserName, "ana maria", BAD_NAME},
        RuleCase{"NameWithInvalidBytesFails", &ZVKFormTextRules::UserName,
                 "ana\xFF"
                 "b",
                 BAD_NAME},
        RuleCase{"PasswordOfLettersAndDigitsPasses", &ZVKFormTextRules::Password, "Secret42", VALID},
        RuleCase{"PasswordStartingWithADigitPasses", &ZVKFormTextRules::Password, "1234", VALID},
        RuleCase{"PasswordOfThreeFails", &ZVKFormTextRules::Password, "abc", BAD_PASSWORD},
        RuleCase{"PasswordOfTwentyOneFails", &ZVKFormTextRules::Password, "abcdefghij0123456789x", BAD_PASSWORD},
        RuleCase{"PasswordWithAnUnderscoreFails", &ZVKFormTextRules::Password, "secret_42", BAD_PASSWORD},
        RuleCase{"PasswordWithASpaceFails", &ZVKFormTextRules::Password, "secret 42", BAD_PASSWORD},
        RuleCase{"MailPasses", &ZVKFormTextRules::Email, "ana.maria@example.com", VALID},
        RuleCase{"MailInCapitalsPasses", &ZVKFormTextRules::Email, "ANA.MARIA@EXAMPLE.COM", VALID},
        RuleCase{"MailWithSymbolsPasses", &ZVKFormTextRules::Email, "a+b!c#d@mail-server.example.org", VALID},
        RuleCase{"QuotedMailWithEscapesPasses", &ZVKFormTextRules::Email, R"("ana \"the\" one"@example.com)", VALID},
        RuleCase{"QuotedMailWithAnUnescapedQuoteFails", &ZVKFormTextRules::Email, R"("ana"x"@example.com)", BAD_MAIL},
        RuleCase{"MailStartingWithADotFails", &ZVKFormTextRules::Email, ".ana@example.com", BAD_MAIL},
        RuleCase{"MailWithTwoDotsInARowFails", &ZVKFormTextRules::Email, "ana..maria@example.com", BAD_MAIL},
        RuleCase{"MailWithADotBeforeTheAtFails", &ZVKFormTextRules::Email, "ana.@example.com", BAD_MAIL},
        RuleCase{"MailWhoseDomainEndsInADotFails", &ZVKFormTextRules::Email, "ana@example.com.", BAD_MAIL},
        RuleCase{"MailWithAOneLetterTopLevelFails", &ZVKFormTextRules::Email, "ana@example.c", BAD_MAIL},
        RuleCase{"MailWithoutAnAtFails", &ZVKFormTextRules::Email, "ana.example.com", BAD_MAIL},
        RuleCase{"EmptyMailFails", &ZVKFormTextRules::Email, "", BAD_MAIL},
        RuleCase{"NameOrMailStartingWithALetterPasses", &ZVKFormTextRules::UserNameOrEmail, "a", VALID},
        RuleCase{"NameOrMailTakesAnyLetterFirst", &ZVKFormTextRules::UserNameOrEmail, "\xC3\x81lvaro@x", VALID},
        RuleCase{"NameOrMailStartingWithADigitFails", &ZVKFormTextRules::UserNameOrEmail, "1ana", BAD_NAME_OR_MAIL},
        RuleCase{"EmptyNameOrMailFails", &ZVKFormTextRules::UserNameOrEmail, "", BAD_NAME_OR_MAIL}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(ZVKFormTextRulesPatternTest, TheMailPatternIsTheRulesOwn) {
    // Compares the length and not the text, so adding or dropping a character in the pattern fails
    // here. After an intended change, update the number and check the mail rows above.
    EXPECT_EQ(ZVKFormTextRules::EMAIL_PATTERN.size(), 126U);
}

} // namespace
} // namespace account
