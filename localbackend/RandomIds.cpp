/*
 * Draws 16 bytes from OpenSSL's random generator for each id and writes them as 32 hex digits
 * after the prefix and a dash. PasswordHasher writes its salts and hashes with the same ToHex.
 */
#include "localbackend/RandomIds.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace localbackend {

std::string NewRandomId(std::string_view a_prefix) {
    std::vector<unsigned char> bytes(16);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("NewRandomId: the random source failed");
    return std::string(a_prefix) + "-" + ToHex(bytes);
}

std::string ToHex(const std::vector<unsigned char>& a_bytes) {
    static constexpr char s_digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(a_bytes.size() * 2);
    for (const unsigned char byte : a_bytes) {
        // The high half goes first, so 0x3f becomes "3f".
        text.push_back(s_digits[byte >> 4]);
        text.push_back(s_digits[byte & 0x0f]);
    }
    return text;
}

} // namespace localbackend
