#pragma once

#include <optional>
#include <string>

namespace backend {

// The login input. It has no JSON form on purpose: it holds a password in the clear, which must reach
// nothing but the sign-in request and the protected credential store.
class UnauthenticatedPlayer {
public:
    // Throws std::invalid_argument naming the first value that is missing: the user name, the password,
    // or an e-mail given as the empty text ("Email can not be empty"). Login passes no e-mail at all.
    UnauthenticatedPlayer(std::string a_userName, std::string a_password, std::optional<std::string> a_email = {});

    // Fields
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] const std::string& Password() const { return m_password; }
    [[nodiscard]] const std::optional<std::string>& Email() const { return m_email; }

    void SetUserName(std::string a_userName) { m_userName = std::move(a_userName); }
    void SetPassword(std::string a_password) { m_password = std::move(a_password); }
    void SetEmail(std::optional<std::string> a_email) { m_email = std::move(a_email); }

private:
    std::string m_userName;
    std::string m_password;
    std::optional<std::string> m_email;
};

} // namespace backend
