#pragma once

#include <string_view>

#include "backend/errors/ZVKLocalRegistryValidation.h"

namespace account {

// The local checks of the account forms' text fields: user names, passwords, e-mail addresses, and the
// name-or-address of password recovery and invitation codes. The fields call them on their own text.
//
//   if (ZVKFormTextRules::UserName(name) != ZVKLocalRegistryValidation::Valid) ShowError();
//
// Lengths count characters, not bytes; a text that is not UTF-8 fails every rule. Stateless and
// thread-safe.
class ZVKFormTextRules {
public:
    static constexpr std::string_view USER_NAME_PATTERN{"^[a-zA-Z0-9_]+$"};
    static constexpr std::string_view PASSWORD_PATTERN{"^[a-zA-Z0-9]+$"};
    // Matched case-insensitively. A quoted local part takes any character but a quote, a carriage return
    // and a backslash, which it takes escaped; an unquoted one takes no dot at its start or end and no two
    // dots in a row. The domain starts and ends with a letter or digit before a top-level part of letters.
    static constexpr std::string_view EMAIL_PATTERN{
        R"re(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.)@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)re"};

    ZVKFormTextRules() = delete;

    // 4 to 20 characters, a letter of any script first, then only ASCII letters, digits and underscores.
    [[nodiscard]] static ZVKLocalRegistryValidation UserName(std::string_view a_text);
    // 4 to 20 ASCII letters and digits.
    [[nodiscard]] static ZVKLocalRegistryValidation Password(std::string_view a_text);
    [[nodiscard]] static ZVKLocalRegistryValidation Email(std::string_view a_text);
    // Only a letter of any script first; an empty text fails.
    [[nodiscard]] static ZVKLocalRegistryValidation UserNameOrEmail(std::string_view a_text);
};

} // namespace account
