#pragma once
// The SDK's account requests: sign-in, registration and change of password. Passwords are secret attributes,
// masked wherever traffic is printed.
//
//   AuthenticationRequest login;
//   login.SetUserName("ana").SetPassword(password).SetTimeLimitMs(10000);
//   AuthenticationRequest recovery;   // a server script action rides on the sign-in request
//   recovery.SetUserName("ana").SetPassword("").SetScriptData({{"action", "sendPasswordRecovery"}});
//
// A successful sign-in or registration answer marks the SDK's session authenticated. The fields travel in the
// order they are set, named "userName", "password", "displayName", "scriptData", "oldPassword", "newPassword".
// Main thread.

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/backendsdk/BackendRequest.h"

namespace platform::backendsdk {

// The fields that sign-in and registration share.
template <typename Self> class AccountRequestBuilder : public BackendRequestBuilder<Self> {
public:
    Self& SetUserName(std::string_view a_userName) { return this->SetString("userName", a_userName); }
    Self& SetPassword(std::string_view a_password) { return this->SetSecretString("password", a_password); }
    // A JSON object handed to the server's script; throws std::invalid_argument for anything else. Script
    // data that carries a password or a code is secret as a whole.
    Self& SetScriptData(const nlohmann::ordered_json& a_scriptData, Secrecy a_secrecy = Secrecy::Plain) {
        return this->SetJson("scriptData", a_scriptData, a_secrecy);
    }

protected:
    explicit AccountRequestBuilder(RequestKind a_kind) : BackendRequestBuilder<Self>(a_kind) {}
};

class AuthenticationRequest : public AccountRequestBuilder<AuthenticationRequest> {
public:
    AuthenticationRequest();
};

class RegistrationRequest : public AccountRequestBuilder<RegistrationRequest> {
public:
    RegistrationRequest();

    RegistrationRequest& SetDisplayName(std::string_view a_displayName);
};

class ChangeUserDetailsRequest : public BackendRequestBuilder<ChangeUserDetailsRequest> {
public:
    ChangeUserDetailsRequest();

    ChangeUserDetailsRequest& SetOldPassword(std::string_view a_oldPassword);
    ChangeUserDetailsRequest& SetNewPassword(std::string_view a_newPassword);
};

} // namespace platform::backendsdk
