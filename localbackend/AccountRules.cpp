/*
 * Checks an account's user name, password and email, returning nothing for an accepted value or a
 * coded JSON error. Each check stops at its first failure, starting with empty input, so only one
 * error is reported. User name and password test forbidden characters before length; the email
 * reports excess length as a mask error.
 */
#include "localbackend/AccountRules.h"

#include <algorithm>
#include <cstddef>

namespace localbackend {
namespace {

constexpr std::size_t s_maxEmailLength{254};

// The argument is the name of a rule, such as MailRegex, not a pattern; the tests themselves are
// written out by hand.
Json InvalidMask(std::string_view a_regex) {
    return CodeError("InvalidMask", {{"regex", a_regex}});
}

Json LengthExceeded() {
    return CodeError("LengthExceeded", {{"min", s_minFieldLength}, {"max", s_maxFieldLength}});
}

// Explicit ranges keep the result independent of the locale and refuse every byte above 0x7F, so
// accented letters fail.
bool IsNameCharacter(char a_c) {
    return (a_c >= 'a' && a_c <= 'z') || (a_c >= 'A' && a_c <= 'Z') || (a_c >= '0' && a_c <= '9') || a_c == '.' ||
           a_c == '_' || a_c == '-';
}

// Characters, not bytes: every byte that does not continue a UTF-8 sequence starts one.
std::size_t CharacterCount(std::string_view a_text) {
    // For "ñ", bytes 0xC3 0xB1, the mask gives 0xC0, which counts, and 0x80, which does not: one
    // character.
    return static_cast<std::size_t>(std::count_if(
        a_text.begin(), a_text.end(), [](char a_c) { return (static_cast<unsigned char>(a_c) & 0xC0) != 0x80; }));
}

bool InLength(std::size_t a_length) {
    return a_length >= static_cast<std::size_t>(s_minFieldLength) &&
           a_length <= static_cast<std::size_t>(s_maxFieldLength);
}

} // namespace

std::optional<Json> CheckUserName(std::string_view a_userName) {
    if (a_userName.empty()) return CodeError("EmptyField");
    if (!std::all_of(a_userName.begin(), a_userName.end(), IsNameCharacter)) return InvalidMask("UsernameRegex");
    // The byte size is the character count here, as only ASCII passed the test above.
    if (!InLength(a_userName.size())) return LengthExceeded();
    return std::nullopt;
}

std::optional<Json> CheckPassword(std::string_view a_password) {
    if (a_password.empty()) return CodeError("EmptyField");
    // Without the cast, UTF-8 bytes would be negative where char is signed and would pass for
    // control characters.
    const bool hasControl = std::any_of(a_password.begin(), a_password.end(),
                                        [](char a_c) { return static_cast<unsigned char>(a_c) < 0x20 || a_c == 0x7F; });
    if (hasControl) return InvalidMask("PasswordRegex");
    if (!InLength(CharacterCount(a_password))) return LengthExceeded();
    return std::nullopt;
}

std::optional<Json> CheckEmail(std::string_view a_email) {
    if (a_email.empty()) return CodeError("EmptyField");
    const std::size_t at = a_email.find('@');
    const bool oneAt = at != std::string_view::npos && a_email.find('@', at + 1) == std::string_view::npos;
    // Stays empty unless there is exactly one '@', which makes the dot test below fail too.
    const std::string_view domain = oneAt ? a_email.substr(at + 1) : std::string_view();
    const std::size_t dot = domain.find('.');
    // The first dot needs text on both sides: "b.c" passes (1 > 0, 2 < 3), ".com" fails at
    // position 0 and "com." fails as 4 < 4 is false.
    const bool dottedDomain = dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size();
    // Unlike the password's test, this one also refuses the space, 0x20.
    const bool blank = std::any_of(a_email.begin(), a_email.end(),
                                   [](char a_c) { return static_cast<unsigned char>(a_c) <= 0x20 || a_c == 0x7F; });
    if (!oneAt || at == 0 || !dottedDomain || blank || a_email.size() > s_maxEmailLength)
        return InvalidMask("MailRegex");
    return std::nullopt;
}

} // namespace localbackend
