/*
 * Translates error codes to names and back through one table, where a name's position is its
 * code's number. A new code therefore needs its name at the matching index and a larger array
 * size. Parsing tries the names first and the decimal form second.
 */
#include "backend/errors/ZVKError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

namespace backend {
namespace {

// Indexed by the code's number.
constexpr std::array<std::string_view, 24> s_names{
    "Unrecognized",
    "Unexpected",
    "Generic",
    "ConnectionTimeOut",
    "ActivateAccountEmailNotExists",
    "ActivateAccountFailureAttempt",
    "ActivateAccountExceededAttempts",
    "EmptyField",
    "InvalidMask",
    "LengthExceeded",
    "FieldAlreadyExists",
    "InvalidAuthenticationCredentials",
    "InvalidCurrentPassword",
    "ForgotPasswordSuccess",
    "UserDoesntExists",
    "GameEnded",
    "CanNotSubscribeToTapper",
    "PlayerCanNotPlayToTapperByZeroRetries",
    "PlayerCanNotPlayToTapperByInactiveTapper",
    "PlayerCanNotPlayToTapperByDeviceAlreadyPlayed",
    "TapperIsInDeathTime",
    "NoActiveTapper",
    "ValidateOwnCode",
    "ValidateWrongCode",
};

std::optional<ZVKError> FromNumber(std::string_view a_digits) {
    std::int32_t number{};
    const auto [end, status] = std::from_chars(a_digits.data(), a_digits.data() + a_digits.size(), number);
    // A number too large for 32 bits, such as "99999999999", fails on the status; text left after
    // the digits fails on the end pointer.
    if (status != std::errc() || end != a_digits.data() + a_digits.size()) return std::nullopt;
    // With 24 names, "23" is the last number accepted and "24" gives nothing.
    if (number < 0 || static_cast<std::size_t>(number) >= s_names.size()) return std::nullopt;
    return static_cast<ZVKError>(number);
}

} // namespace

std::string_view ZVKErrorName(ZVKError a_error) {
    // A negative value becomes a huge unsigned index, so the single comparison below rejects it
    // too and the name is empty.
    const auto index = static_cast<std::size_t>(a_error);
    return index < s_names.size() ? s_names[index] : std::string_view();
}

std::optional<ZVKError> ParseZVKError(std::string_view a_text) {
    const auto named = std::find(s_names.begin(), s_names.end(), a_text);
    // "LengthExceeded" is found at index 9, which is its code.
    if (named != s_names.end()) return static_cast<ZVKError>(named - s_names.begin());
    // The empty test is needed because all_of holds for an empty text. The digit test keeps out
    // "-0", which from_chars would read as 0; leading zeros pass, so "09" is 9.
    const bool digitsOnly = !a_text.empty() && std::all_of(a_text.begin(), a_text.end(),
                                                           [](char a_char) { return a_char >= '0' && a_char <= '9'; });
    return digitsOnly ? FromNumber(a_text) : std::nullopt;
}

} // namespace backend
