#pragma once
// Salted slow hashes of account passwords: PBKDF2 with HMAC-SHA-256 and a random 16-byte salt.
//
//   PasswordHasher hasher(210000, 1000000);
//   const std::string stored = hasher.Hash(password);        // "pbkdf2-sha256$210000$<salt hex>$<hash hex>"
//   if (hasher.Verify(password, stored)) SignIn();
//
// The stored text carries its own iteration count, so raising the setting keeps older hashes verifiable;
// a stored count above the bound is refused unread, so that a damaged store cannot hold a sign-in for long.
// Verification compares in constant time. An empty stored text (an account whose password was never set)
// verifies nothing, whatever is offered. Any thread.

#include <string>
#include <string_view>

namespace localbackend {

class PasswordHasher {
public:
    // Throws std::invalid_argument for fewer than one iteration, or a count above the bound or the bound
    // above 10000000.
    PasswordHasher(int a_iterations, int a_maxStoredIterations);

    // Throws std::runtime_error when the random source or the hash fails.
    [[nodiscard]] std::string Hash(std::string_view a_password) const;
    // False for an empty or malformed stored text and for a password that does not match it.
    [[nodiscard]] bool Verify(std::string_view a_password, std::string_view a_stored) const;

private:
    int m_iterations{};
    int m_maxStoredIterations{};
};

} // namespace localbackend
