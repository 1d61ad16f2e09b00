/*
 * Checks that an error code, its name and its decimal number convert into one another without
 * loss. A table of name and number pairs drives one parameterised test, which goes from number to
 * name and then parses both the name and the number back to the code. Two further tests cover
 * texts that the parser must turn into an empty optional.
 */
#include "backend/errors/ZVKError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace backend {
namespace {

struct NamedCode {
    std::string_view m_name;
    std::int32_t m_number;
};

class ZVKErrorNameTest : public testing::TestWithParam<NamedCode> {};

TEST_P(ZVKErrorNameTest, NameAndNumberGiveTheSameCode) {
    const NamedCode& row = GetParam();
    // The number is cast straight to the enum, so a row fails if an enumerator is renumbered, even
    // when its name is unchanged.
    const auto code = static_cast<ZVKError>(row.m_number);
    EXPECT_EQ(ZVKErrorName(code), row.m_name);
    EXPECT_EQ(ParseZVKError(row.m_name), code);
    EXPECT_EQ(ParseZVKError(std::to_string(row.m_number)), code);
}

// The rows run from 0 to 23 without a gap. Each name also becomes the suffix of its test's name,
// so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    AllCodes, ZVKErrorNameTest,
    testing::Values(NamedCode{"Unrecognized", 0}, NamedCode{"Unexpected", 1}, NamedCode{"Generic", 2},
                    NamedCode{"ConnectionTimeOut", 3}, NamedCode{"ActivateAccountEmailNotExists", 4},
                    NamedCode{"ActivateAccountFailureAttempt", 5}, NamedCode{"ActivateAccountExceededAttempts", 6},
                    NamedCode{"EmptyField", 7}, NamedCode{"InvalidMask", 8}, NamedCode{"LengthExceeded", 9},
                    NamedCode{"FieldAlreadyExists", 10}, NamedCode{"InvalidAuthenticationCredentials", 11},
                    NamedCode{"InvalidCurrentPassword", 12}, NamedCode{"ForgotPasswordSuccess", 13},
                    NamedCode{"UserDoesntExists", 14}, NamedCode{"GameEnded", 15},
                    NamedCode{"CanNotSubscribeToTapper", 16}, NamedCode{"PlayerCanNotPlayToTapperByZeroRetries", 17},
                    NamedCode{"PlayerCanNotPlayToTapperByInactiveTapper", 18},
                    NamedCode{"PlayerCanNotPlayToTapperByDeviceAlreadyPlayed", 19},
                    NamedCode{"TapperIsInDeathTime", 20}, NamedCode{"NoActiveTapper", 21},
                    NamedCode{"ValidateOwnCode", 22}, NamedCode{"ValidateWrongCode", 23}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(ZVKErrorParseTest, RefusesTextsThatAreNotExactlyACode) {
    // Matching is exact: case, surrounding blanks, a sign or a fraction each spoil a text. 24 is
    // one past the last number in the table.
    for (const std::string_view text : {"lengthExceeded", "LengthExceeded ", " 9", "99", "24", "-1", "+9", "9.0", ""})
        EXPECT_EQ(ParseZVKError(text), std::nullopt) << text;
}

TEST(ZVKErrorParseTest, ANumberBeyondThirtyTwoBitsIsNoCode) {
    // 4294967305 is 2^32 + 9, so a parser that cut it down to 32 bits would wrongly answer
    // LengthExceeded.
    EXPECT_EQ(ParseZVKError("4294967305"), std::nullopt);
}

} // namespace
} // namespace backend
