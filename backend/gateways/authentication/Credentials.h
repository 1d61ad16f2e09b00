#pragma once

#include <string>
#include <utility>

#include "backend/dto/SecretText.h"
#include "engine/json/FieldList.h"

namespace backend {

// The saved sign-in: a user name and its password. Its JSON form, kept under "lastCredentials", always
// writes the password as the empty text: the password itself lives in the protected credential store. An
// entry of the older form, written with the password, still reads it, so that it can be moved there.
class Credentials {
public:
    Credentials() = default;
    Credentials(std::string a_userName, std::string a_password)
        : m_userName(std::move(a_userName)), m_password(std::move(a_password)) {}

    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] const std::string& Password() const { return m_password.Text(); }

    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("userName", &Credentials::m_userName),
                                       engine::json::Field("password", &Credentials::m_password));
    }
    bool operator==(const Credentials&) const = default;

private:
    std::string m_userName;
    SecretText m_password;
};

} // namespace backend
