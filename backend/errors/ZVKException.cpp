/*
 * Builds the exceptions the client makes itself, each from a code text, a text key and an enum
 * value. They all go through one helper that wraps the key in a generic payload, and the
 * constructor sees to it that the payload is never null.
 */
#include "backend/errors/ZVKException.h"

#include <utility>

#include "engine/core/Log.h"

namespace backend {
namespace {

ZVKException ClientMade(std::string a_code, std::string a_key, ZVKError a_enumError) {
    return ZVKException(std::move(a_code), a_enumError, std::make_shared<ZVKGenericExceptionData>(std::move(a_key)));
}

} // namespace

// A null payload is replaced by a default generic one, so m_data can be read without a null check.
ZVKException::ZVKException(std::string a_code, ZVKError a_enumError, std::shared_ptr<const ZVKExceptionData> a_data)
    : m_code(std::move(a_code)), m_enumError(a_enumError),
      m_data(a_data ? std::move(a_data) : std::make_shared<ZVKGenericExceptionData>()) {}

ZVKException ZVKException::UnexpectedError() {
    return ClientMade("Unexpected", "Error_Unexpected", ZVKError::Unexpected);
}

ZVKException ZVKException::UnRecognizedError() {
    // The code text is not the table's "Unrecognized", so ParseZVKError finds nothing for it.
    return ClientMade("UnrecognizedError", "Error_Unrecognized", ZVKError::Unrecognized);
}

ZVKException ZVKException::Generic(std::string_view a_message) {
    // The message goes to the log alone; the exception carries the same key as UnexpectedError.
    engine::Log::Error(a_message);
    return ClientMade("Generic", "Error_Unexpected", ZVKError::Generic);
}

ZVKException ZVKException::SpecialCases::ForgotPasswordInvalidAuthentication() {
    // The code text is "Generic" here and for the wrong password, so tell the two apart by the
    // enum value or the key.
    return ClientMade("Generic", "Error_UserDoesntExists", ZVKError::UserDoesntExists);
}

ZVKException ZVKException::SpecialCases::InvalidCurrentPassword() {
    return ClientMade("Generic", "Error_IncorrectPassword", ZVKError::InvalidCurrentPassword);
}

} // namespace backend
