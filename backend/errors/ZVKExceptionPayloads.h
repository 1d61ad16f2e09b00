#pragma once

#include <cstdint>
#include <string>

#include "backend/errors/ZVKExceptionData.h"
#include "engine/json/FieldList.h"
#include "frame/utils/FixedString.h"

namespace backend {

// The payload of each code the backend sends, read from the error's "data" by the field names below.
// Codes 0, 1, 2, 12 and 14 have none: the client makes those itself (ZVKException's factories).

// Payloads that carry nothing and print nothing: callers branch on the code and show texts of their own.
class UntextedExceptionData : public ZVKExceptionData {
public:
    [[nodiscard]] std::string Print() const override { return {}; }
    static constexpr auto Fields() { return engine::json::FieldList(); }
};

class GameEndedException final : public UntextedExceptionData {};
class CanNotSubscribeToTapperException final : public UntextedExceptionData {};
class PlayerCanNotPlayToTapperByZeroRetriesException final : public UntextedExceptionData {};
class PlayerCanNotPlayToTapperByInactiveTapperException final : public UntextedExceptionData {};
class PlayerCanNotPlayToTapperByDeviceAlreadyPlayedException final : public UntextedExceptionData {};
class TapperIsInDeathTimeException final : public UntextedExceptionData {};
class NoActiveTapperException final : public UntextedExceptionData {};

// Payloads that print the text of one fixed key; each key makes a type of its own.
template <frame::FixedString TextKey> class KeyedExceptionData final : public ZVKGenericExceptionData {
public:
    KeyedExceptionData() : ZVKGenericExceptionData(std::string(TextKey.View())) {}
};

using ConnectionTimeOutException = KeyedExceptionData<"Error_Connection">;
using ActivateAccountEmailNotExistsException = KeyedExceptionData<"Error_EmailDoesntExist">;
using ActivateAccountExceededAttemptsException = KeyedExceptionData<"Error_ActivateAccountExceededAttempts">;
using EmptyFieldException = KeyedExceptionData<"Error_EmptyField">;
using InvalidAuthenticationCredentialsException = KeyedExceptionData<"Error_IncorrectCredentials">;
using ValidateOwnCodeException = KeyedExceptionData<"CodeInvitation_Error_ValidateOwnCode">;
using ValidateWrongCodeException = KeyedExceptionData<"CodeInvitation_Error_ValidateWrongCode">;

// Payloads with fields of their own.
class ActivateAccountFailureAttemptException final : public ZVKGenericExceptionData {
public:
    ActivateAccountFailureAttemptException() : ZVKGenericExceptionData("Error_IncorrectPassword") {}

    [[nodiscard]] std::int32_t Attempts() const { return m_attempts; }

    static constexpr auto Fields() {
        return engine::json::FieldList(
            engine::json::Field("attempts", &ActivateAccountFailureAttemptException::m_attempts));
    }

private:
    std::int32_t m_attempts{};
};

class FieldAlreadyExistsException final : public ZVKGenericExceptionData {
public:
    FieldAlreadyExistsException() : ZVKGenericExceptionData("UpdateEmail_PlaceholderError") {}

    [[nodiscard]] const std::string& Field() const { return m_field; }

    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("field", &FieldAlreadyExistsException::m_field));
    }

private:
    std::string m_field{};
};

// The field rule the backend applied: "UsernameRegex", "MailRegex" or "PasswordRegex".
class InvalidMaskException final : public ZVKExceptionData {
public:
    [[nodiscard]] const std::string& Regex() const { return m_regex; }
    // The form's text of the same rule; any other rule name gives the unknown-rule text.
    [[nodiscard]] std::string Print() const override;

    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("regex", &InvalidMaskException::m_regex));
    }

private:
    std::string m_regex{};
};

// A text of the wrong length. The text quotes "[0]" as the lower bound and "[1]" as the upper one; the
// backend sends the upper bound as "max" beside "min", and an answer without it quotes 0, as before.
class LengthExceededException final : public ZVKExceptionData {
public:
    [[nodiscard]] std::int32_t Min() const { return m_min; }
    [[nodiscard]] std::int32_t Max() const { return m_max; }
    void SetMax(std::int32_t a_max) { m_max = a_max; }
    [[nodiscard]] std::string Print() const override;

    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("min", &LengthExceededException::m_min),
                                       engine::json::Field("max", &LengthExceededException::m_max));
    }

private:
    std::int32_t m_min{};
    std::int32_t m_max{};
};

// The backend reports a sent recovery mail as this error; its fixed text tells the screen it succeeded.
class SuccessForgotPasswordException final : public ZVKExceptionData {
public:
    [[nodiscard]] std::string Print() const override { return "Success"; }
    static constexpr auto Fields() { return engine::json::FieldList(); }
};

} // namespace backend
