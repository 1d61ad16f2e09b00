#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace backend {

// The application's error codes. The backend names them by these names in its error answers.
enum class ZVKError : std::int32_t {
    Unrecognized = 0,
    Unexpected = 1,
    Generic = 2,
    ConnectionTimeOut = 3,
    ActivateAccountEmailNotExists = 4,
    ActivateAccountFailureAttempt = 5,
    ActivateAccountExceededAttempts = 6,
    EmptyField = 7,
    InvalidMask = 8,
    LengthExceeded = 9,
    FieldAlreadyExists = 10,
    InvalidAuthenticationCredentials = 11,
    InvalidCurrentPassword = 12,
    ForgotPasswordSuccess = 13,
    UserDoesntExists = 14,
    GameEnded = 15,
    CanNotSubscribeToTapper = 16,
    PlayerCanNotPlayToTapperByZeroRetries = 17,
    PlayerCanNotPlayToTapperByInactiveTapper = 18,
    PlayerCanNotPlayToTapperByDeviceAlreadyPlayed = 19,
    TapperIsInDeathTime = 20,
    NoActiveTapper = 21,
    ValidateOwnCode = 22,
    ValidateWrongCode = 23,
};

// The code's name, as the backend writes it: "LengthExceeded".
[[nodiscard]] std::string_view ZVKErrorName(ZVKError a_error);

// A code by its exact, case-sensitive name, or by its number written in decimal ("9"); nothing for any
// other text and for a number that is not one of the codes.
[[nodiscard]] std::optional<ZVKError> ParseZVKError(std::string_view a_text);

} // namespace backend
