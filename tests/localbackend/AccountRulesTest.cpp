/*
 * Runs a table of values through the user name, password and email checks and compares the error
 * object that each one returns. A row pairs a check with one value and the code expected for it. A
 * single parameterised body judges the rows, so a further case needs only a further row.
 */
#include "localbackend/AccountRules.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace localbackend {
namespace {

using Check = std::function<std::optional<Json>(std::string_view)>;

// The name doubles as the suffix of the generated test's name, so it must be unique in the table
// and plain letters and digits.
struct RuleCase {
    std::string_view m_name;
    Check m_check;
    // Owned rather than viewed, because rows such as the one with 21 letters build their value
    // from a temporary string.
    std::string m_value;
    // The error answer's code, or empty when the value passes.
    std::string m_code;
    std::string m_regex{};
};

// Rows print as their names in test output.
void PrintTo(const RuleCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class AccountRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(AccountRulesTest, AnswersTheFormsErrorCode) {
    const RuleCase& row = GetParam();
    const std::optional<Json> refused = row.m_check(row.m_value);
    if (row.m_code.empty()) {
        // The streamed text is evaluated only when the expectation fails, so an empty optional is
        // not dereferenced on a pass.
        EXPECT_FALSE(refused.has_value()) << refused->dump();
        return;
    }
    ASSERT_TRUE(refused.has_value());
    const Json& error = refused->at("errors").at("error");
    EXPECT_EQ(error.at("code"), row.m_code);
    if (!row.m_regex.empty()) {
        EXPECT_EQ(error.at("data").at("regex"), row.m_regex);
    }
    // This code covers both ends of the range, and the lower bound is reported even for a value
    // that is too long.
    if (row.m_code == "LengthExceeded") {
        EXPECT_EQ(error.at("data").at("min"), 4);
    }
}

const Check s_name = CheckUserName;
const Check s_password = CheckPassword;
const Check s_email = CheckEmail;

// The rows sit on the edges: 3 characters fail against the minimum of 4, 20 pass and 21 fail.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountRulesTest,
    testing::Values(RuleCase{"NameGood", s_name, "ana_1.x-y", ""}, RuleCase{"NameEmpty", s_name, "", "EmptyField"},
                    RuleCase{"NameShort", s_name, "ana", "LengthExceeded"},
                    RuleCase{"NameLong", s_name, std::string(21, 'a'), "LengthExceeded"},
                    RuleCase{"NameTwenty", s_name, std::string(20, 'a'), ""},
                    RuleCase{"NameBlank", s_name, "ana maria", "InvalidMask", "UsernameRegex"},
                    RuleCase{"NameQuote", s_name, "ana'--", "InvalidMask", "UsernameRegex"},
                    RuleCase{"NameAccent", s_name, "anaé", "InvalidMask", "UsernameRegex"},
                    RuleCase{"PasswordGood", s_password, "s3 cr€t", ""},
                    RuleCase{"PasswordEmpty", s_password, "", "EmptyField"},
                    RuleCase{"PasswordShort", s_password, "abc", "LengthExceeded"},
                    // Twenty characters in more than twenty bytes still pass.
                    RuleCase{"PasswordTwentyCharacters", s_password, "€€€€€€€€€€€€€€€€€€€€", ""},
                    RuleCase{"PasswordControl", s_password, "abc\tdef", "InvalidMask", "PasswordRegex"},
                    RuleCase{"EmailGood", s_email, "ana@example.org", ""},
                    RuleCase{"EmailEmpty", s_email, "", "EmptyField"},
                    RuleCase{"EmailNoAt", s_email, "ana.example.org", "InvalidMask", "MailRegex"},
                    RuleCase{"EmailTwoAts", s_email, "ana@b@example.org", "InvalidMask", "MailRegex"},
                    RuleCase{"EmailNoName", s_email, "@example.org", "InvalidMask", "MailRegex"},
                    RuleCase{"EmailUndottedDomain", s_email, "ana@example", "InvalidMask", "MailRegex"},
                    RuleCase{"EmailBlank", s_email, "ana @example.org", "InvalidMask", "MailRegex"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace localbackend
