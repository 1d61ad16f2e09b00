#pragma once

namespace account {

// The result of a form field's own check of its value, and of the backend's invalid-mask errors that
// report the same rules.
enum class ZVKLocalRegistryValidation {
    Valid = 0,
    UsernameIncorrectFormat = 1,
    MailIncorrectFormat = 2,
    PasswordIncorrectFormat = 3,
    UsernameOrEmailIncorrectFormat = 4,
    PasswordIncorrectCoincidence = 5,
};

} // namespace account
