/*
 * Turns a password into one self-describing text of scheme, iteration count, salt and hash, and
 * checks an offered password against such a text. Both directions meet in Derive: hashing gives it
 * a fresh random salt and the configured count, checking gives it the salt and count read back
 * from the text. The stored text is parsed in full and its count bounded before any hashing
 * starts, so malformed text costs little and yields false instead of an exception.
 */
#include "localbackend/PasswordHasher.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "localbackend/RandomIds.h"

namespace localbackend {
namespace {

constexpr std::string_view s_scheme{"pbkdf2-sha256"};
constexpr std::size_t s_saltBytes{16};
// Both the length Derive produces and the length Verify demands, so a change here makes Verify
// refuse the hashes stored before it.
constexpr std::size_t s_hashBytes{32};
// No setting may allow more than this: minutes of hashing for one sign-in.
constexpr int s_maxIterations{10'000'000};

std::vector<unsigned char> Derive(std::string_view a_password, const std::vector<unsigned char>& a_salt,
                                  int a_iterations) {
    std::vector<unsigned char> out(s_hashBytes);
    // OpenSSL takes the length as an int, so this has to come before the cast below, which would
    // change a larger size.
    if (a_password.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::invalid_argument("PasswordHasher: the password is too long");
    if (PKCS5_PBKDF2_HMAC(a_password.data(), static_cast<int>(a_password.size()), a_salt.data(),
                          static_cast<int>(a_salt.size()), a_iterations, EVP_sha256(), static_cast<int>(out.size()),
                          out.data()) != 1)
        throw std::runtime_error("PasswordHasher: the hash failed");
    return out;
}

std::optional<std::vector<unsigned char>> FromHex(std::string_view a_text) {
    if (a_text.empty() || a_text.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> bytes(a_text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned value = 0;
        const char* first = a_text.data() + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // For "1g" from_chars reports no error and stops after one digit, so without the test of
        // end the pair would pass as 1.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(value);
    }
    return bytes;
}

// Splits "a$b$c$d" into its four parts; nothing for any other shape.
std::optional<std::array<std::string_view, 4>> SplitStored(std::string_view a_stored) {
    std::array<std::string_view, 4> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t end = i + 1 < parts.size() ? a_stored.find('$') : a_stored.size();
        if (end == std::string_view::npos) return std::nullopt;
        parts[i] = a_stored.substr(0, end);
        // Only the last part ends at the end of the view; it has no separator to skip, and
        // removing end + 1 would run past the view.
        a_stored.remove_prefix(end == a_stored.size() ? end : end + 1);
    }
    return parts;
}

} // namespace

PasswordHasher::PasswordHasher(int a_iterations, int a_maxStoredIterations)
    : m_iterations(a_iterations), m_maxStoredIterations(a_maxStoredIterations) {
    // Verify refuses counts above the bound, so an a_iterations over it would make hashes that
    // this same object could not verify.
    if (a_maxStoredIterations > s_maxIterations || a_iterations < 1 || a_iterations > a_maxStoredIterations)
        throw std::invalid_argument(
            "PasswordHasher: the iteration count must be from 1 to the bound, and the bound at most 10000000");
}

std::string PasswordHasher::Hash(std::string_view a_password) const {
    std::vector<unsigned char> salt(s_saltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        throw std::runtime_error("PasswordHasher: the random source failed");
    return std::string(s_scheme) + "$" + std::to_string(m_iterations) + "$" + ToHex(salt) + "$" +
           ToHex(Derive(a_password, salt, m_iterations));
}

bool PasswordHasher::Verify(std::string_view a_password, std::string_view a_stored) const {
    const auto parts = SplitStored(a_stored);
    if (!parts || (*parts)[0] != s_scheme) return false;
    int iterations = 0;
    const std::string_view count = (*parts)[1];
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), iterations);
    // The whole part must be a number: "210000x" parses as 210000 but leaves end before the last
    // character.
    if (error != std::errc() || end != count.data() + count.size() || iterations < 1 ||
        iterations > m_maxStoredIterations)
        return false;
    const auto salt = FromHex((*parts)[2]);
    const auto expected = FromHex((*parts)[3]);
    // CRYPTO_memcmp reads s_hashBytes from both buffers, so a shorter stored hash must be refused
    // here.
    if (!salt || !expected || expected->size() != s_hashBytes) return false;
    const std::vector<unsigned char> offered = Derive(a_password, *salt, iterations);
    return CRYPTO_memcmp(offered.data(), expected->data(), s_hashBytes) == 0;
}

} // namespace localbackend
