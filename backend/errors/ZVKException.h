#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/errors/ZVKError.h"
#include "backend/errors/ZVKExceptionData.h"

namespace backend {

// A typed failure handed to failure callbacks: the code callers branch on, the code text as the backend
// sent it, and a payload that prints the user-visible message. It is a value, never thrown.
//
//   gateway.Login(player, onLogged, [this](const ZVKException& a_error) {
//       if (a_error.EnumError() == ZVKError::InvalidAuthenticationCredentials) ShowError(a_error.Print());
//       if (const auto* length = a_error.Data<LengthExceededException>()) Highlight(length->Min());
//   });
//
// Copies share the payload, which never changes after reading. Main thread (Print reads the localisation).
class ZVKException {
public:
    // A null payload is replaced by a generic one without a key, so that Print never meets a missing payload.
    ZVKException(std::string a_code, ZVKError a_enumError, std::shared_ptr<const ZVKExceptionData> a_data);

    // The client's own failures ---------------------------------------------------------------------------
    // Code "Unexpected": an answer the client cannot place.
    [[nodiscard]] static ZVKException UnexpectedError();
    // Code "UnrecognizedError": a code the client does not know or cannot read.
    [[nodiscard]] static ZVKException UnRecognizedError();
    // Code "Generic": a failure inside the client; the message goes to the error log, not to the user.
    [[nodiscard]] static ZVKException Generic(std::string_view a_message);

    // Answers of account requests that come without an error object.
    class SpecialCases {
    public:
        SpecialCases() = delete;
        [[nodiscard]] static ZVKException ForgotPasswordInvalidAuthentication();
        [[nodiscard]] static ZVKException InvalidCurrentPassword();
    };

    // Reading ----------------------------------------------------------------------------------------------
    [[nodiscard]] const std::string& Code() const { return m_code; }
    [[nodiscard]] ZVKError EnumError() const { return m_enumError; }
    void SetEnumCode(ZVKError a_value) { m_enumError = a_value; }
    // The payload's user-visible text.
    [[nodiscard]] std::string Print() const { return m_data->Print(); }
    [[nodiscard]] const ZVKExceptionData& Data() const { return *m_data; }
    // The payload as the code's payload class, or null when it is of another class.
    template <typename T> [[nodiscard]] const T* Data() const { return dynamic_cast<const T*>(m_data.get()); }

private:
    std::string m_code;
    ZVKError m_enumError{ZVKError::Unrecognized};
    std::shared_ptr<const ZVKExceptionData> m_data;
};

} // namespace backend
