/*
 * Checks the input rules that the constructor of a login or registration request applies. Each
 * table row either expects the three values back unchanged or names the exact message of the
 * exception. One test body handles both kinds, choosing by whether the row has a message.
 */
#include "backend/dto/player/UnauthenticatedPlayer.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace backend {
namespace {

struct ValidationCase {
    std::string_view m_name;
    std::string m_userName;
    std::string m_password;
    // No value means that no email was given, which is accepted. An empty string means one was
    // given but left blank, which is refused.
    std::optional<std::string> m_email;
    std::string_view m_error; // empty when the input is accepted
};

class UnauthenticatedPlayerValidationTest : public testing::TestWithParam<ValidationCase> {};

TEST_P(UnauthenticatedPlayerValidationTest, ChecksNameThenPasswordThenEmail) {
    const ValidationCase& row = GetParam();
    if (row.m_error.empty()) {
        const UnauthenticatedPlayer input(row.m_userName, row.m_password, row.m_email);
        EXPECT_EQ(input.UserName(), row.m_userName);
        EXPECT_EQ(input.Password(), row.m_password);
        EXPECT_EQ(input.Email(), row.m_email);
        return;
    }
    try {
        const UnauthenticatedPlayer input(row.m_userName, row.m_password, row.m_email);
        // Reached only if the constructor did not throw. An exception of another type is not
        // caught here and fails the test as well.
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
        // The expected side is a string view, so the characters are compared and not the pointers.
        EXPECT_EQ(error.what(), row.m_error);
    }
}

// The row with both name and password empty fixes the order of the checks: the name is reported
// first.
INSTANTIATE_TEST_SUITE_P(
    Table, UnauthenticatedPlayerValidationTest,
    testing::Values(ValidationCase{"EmptyUserName", "", "pw", std::nullopt, "User name can not be empty"},
                    ValidationCase{"EmptyUserNameIsReportedBeforeEmptyPassword", "", "", std::nullopt,
                                   "User name can not be empty"},
                    ValidationCase{"EmptyPassword", "ana", "", std::nullopt, "Password can not be empty"},
                    ValidationCase{"EmailGivenEmpty", "ana", "pw", std::string(), "Email can not be empty"},
                    ValidationCase{"LoginWithoutEmail", "ana", "pw", std::nullopt, ""},
                    ValidationCase{"RegistrationWithEmail", "ana", "pw", std::string("a@b.c"), ""}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace backend
