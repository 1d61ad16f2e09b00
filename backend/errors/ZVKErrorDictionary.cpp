#include "backend/errors/ZVKErrorDictionary.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "backend/errors/ZVKExceptionPayloads.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "platform/backendsdk/BackendError.h"
#include "platform/backendsdk/JsonText.h"

namespace backend {
namespace {

using engine::json::Json;

// Errors without an error object: the backend's refusal of a request outside a session, and the two the
// SDK makes itself for an answer it cannot read and for a request its service would not take.
constexpr std::string_view NOT_AUTHORIZED_ERRORS{R"({"authentication":"NOTAUTHORIZED"})"};
constexpr std::string_view UNREADABLE_ANSWER_ERRORS{R"({"error":"unreadable answer"})"};
constexpr std::string_view SERVICE_FAILURE_ERRORS{R"({"error":"service failure"})"};

using PayloadReader = std::shared_ptr<const ZVKExceptionData> (*)(const Json* a_data);

// A missing or null "data" gives the payload's defaults.
template <typename T> std::shared_ptr<const ZVKExceptionData> ReadPayload(const Json* a_data) {
    T payload;
    if (a_data != nullptr && !a_data->is_null()) engine::json::FromJson(*a_data, payload);
    return std::make_shared<T>(std::move(payload));
}

// Null for the codes the backend may not send: the client makes those itself.
PayloadReader ReaderOf(ZVKError a_error) {
    switch (a_error) {
    case ZVKError::ConnectionTimeOut:
        return &ReadPayload<ConnectionTimeOutException>;
    case ZVKError::ActivateAccountEmailNotExists:
        return &ReadPayload<ActivateAccountEmailNotExistsException>;
    case ZVKError::ActivateAccountFailureAttempt:
        return &ReadPayload<ActivateAccountFailureAttemptException>;
    case ZVKError::ActivateAccountExceededAttempts:
        return &ReadPayload<ActivateAccountExceededAttemptsException>;
    case ZVKError::EmptyField:
        return &ReadPayload<EmptyFieldException>;
    case ZVKError::InvalidMask:
        return &ReadPayload<InvalidMaskException>;
    case ZVKError::LengthExceeded:
        return &ReadPayload<LengthExceededException>;
    case ZVKError::FieldAlreadyExists:
        return &ReadPayload<FieldAlreadyExistsException>;
    case ZVKError::InvalidAuthenticationCredentials:
        return &ReadPayload<InvalidAuthenticationCredentialsException>;
    case ZVKError::ForgotPasswordSuccess:
        return &ReadPayload<SuccessForgotPasswordException>;
    case ZVKError::GameEnded:
        return &ReadPayload<GameEndedException>;
    case ZVKError::CanNotSubscribeToTapper:
        return &ReadPayload<CanNotSubscribeToTapperException>;
    case ZVKError::PlayerCanNotPlayToTapperByZeroRetries:
        return &ReadPayload<PlayerCanNotPlayToTapperByZeroRetriesException>;
    case ZVKError::PlayerCanNotPlayToTapperByInactiveTapper:
        return &ReadPayload<PlayerCanNotPlayToTapperByInactiveTapperException>;
    case ZVKError::PlayerCanNotPlayToTapperByDeviceAlreadyPlayed:
        return &ReadPayload<PlayerCanNotPlayToTapperByDeviceAlreadyPlayedException>;
    case ZVKError::TapperIsInDeathTime:
        return &ReadPayload<TapperIsInDeathTimeException>;
    case ZVKError::NoActiveTapper:
        return &ReadPayload<NoActiveTapperException>;
    case ZVKError::ValidateOwnCode:
        return &ReadPayload<ValidateOwnCodeException>;
    case ZVKError::ValidateWrongCode:
        return &ReadPayload<ValidateWrongCodeException>;
    case ZVKError::Unrecognized:
    case ZVKError::Unexpected:
    case ZVKError::Generic:
    case ZVKError::InvalidCurrentPassword:
    case ZVKError::UserDoesntExists:
        break;
    }
    return nullptr;
}

const Json* Member(const Json& a_object, std::string_view a_name) {
    if (!a_object.is_object()) return nullptr;
    const auto member = a_object.find(a_name);
    return member != a_object.end() ? &*member : nullptr;
}

ZVKException Unsupported(std::string_view a_code) {
    engine::Log::Error(std::string(a_code) + " is not a supported type of error");
    return ZVKException::UnRecognizedError();
}

} // namespace

ZVKException ZVKErrorDictionary::Deserialize(const platform::backendsdk::BackendError& a_answer) {
    engine::Log::Message(a_answer.JsonText());
    const Json* error = Member(a_answer.Errors(), "error");
    if (error == nullptr || !error->is_object()) return SpecialCases(a_answer);

    // The code is read as a text, as the record reader reads it: null is the empty text, and any other
    // kind cannot be read, which counts as an unknown code.
    const Json* code = Member(*error, "code");
    if (code == nullptr || code->is_null() || (code->is_string() && code->get_ref<const std::string&>().empty())) {
        engine::Log::Error("Error doesn't have code");
        return ZVKException::UnexpectedError();
    }
    if (!code->is_string()) return Unsupported(platform::backendsdk::CompactJson(*code));
    const std::string& codeText = code->get_ref<const std::string&>();

    const std::optional<ZVKError> parsed = ParseZVKError(codeText);
    if (!parsed) return Unsupported(codeText);
    const PayloadReader reader = ReaderOf(*parsed);
    if (reader == nullptr) {
        engine::Log::Error(codeText + " has no defined deserialization");
        return ZVKException::UnRecognizedError();
    }
    try {
        return ZVKException(codeText, *parsed, reader(Member(*error, "data")));
    } catch (const engine::json::JsonError&) {
        return Unsupported(codeText);
    }
}

ZVKException ZVKErrorDictionary::SpecialCases(const platform::backendsdk::BackendError& a_answer) {
    // Checked first: a time-out says nothing about the account, and a sign-in that timed out must not read
    // as a user that does not exist.
    if (IsTimeOut(a_answer))
        return ZVKException(std::string(ZVKErrorName(ZVKError::ConnectionTimeOut)), ZVKError::ConnectionTimeOut,
                            std::make_shared<ConnectionTimeOutException>());
    const std::string text = a_answer.JsonText();
    if (text.find("AuthenticationResponse") != std::string::npos)
        return ZVKException::SpecialCases::ForgotPasswordInvalidAuthentication();
    if (text.find("ChangeUserDetailsResponse") != std::string::npos)
        return ZVKException::SpecialCases::InvalidCurrentPassword();
    // The refusals and failures that carry no error object on purpose are named for what they are, so that
    // the log does not send whoever reads it hunting for a broken answer.
    const std::string& errors = a_answer.ErrorsText();
    if (errors == NOT_AUTHORIZED_ERRORS) {
        engine::Log::Warning("ZVKErrorDictionary: the backend refused the request because the session has ended; "
                             "the player signs in again: " +
                             text);
    } else if (errors == UNREADABLE_ANSWER_ERRORS) {
        engine::Log::Error("ZVKErrorDictionary: the backend's answer could not be read, so whether it did what was "
                           "asked is unknown: " +
                           text);
    } else if (errors == SERVICE_FAILURE_ERRORS) {
        engine::Log::Error("ZVKErrorDictionary: the backend service could not take the request: " + text);
    } else {
        engine::Log::Error(
            "ZVKErrorDictionary: the error answer holds neither an error object nor a known special case; "
            "its structure may be wrong: " +
            text);
    }
    return ZVKException::UnexpectedError();
}

bool ZVKErrorDictionary::IsTimeOut(const platform::backendsdk::BackendError& a_answer) {
    return IsTimeOut(std::string_view(a_answer.ErrorsText()));
}

bool ZVKErrorDictionary::IsTimeOut(std::string_view a_errorsText) noexcept {
    return a_errorsText.find("timeout") != std::string_view::npos;
}

} // namespace backend
