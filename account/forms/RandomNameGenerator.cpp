/*
 * Builds a user name from a random nickname and a two-digit number.
 */
#include "account/forms/RandomNameGenerator.h"

#include <cstdio>

#include "engine/math/Random.h"

namespace account {

std::string RandomNameGenerator::RandomName() {
    return RandomName(engine::Random::Shared());
}

std::string RandomNameGenerator::RandomName(engine::Random& a_random) {
    // The upper bound is exclusive, so 26 gives the indices 0 to 25, one for each nickname.
    const std::string_view nickname = NICKNAMES[static_cast<std::size_t>(a_random.Range(0, 26))];
    const int number = a_random.Range(0, 99);
    // Two digits and the terminating zero: 7 is written as "07".
    std::array<char, 3> digits{};
    std::snprintf(digits.data(), digits.size(), "%02d", number);
    return std::string(nickname) + digits.data();
}

} // namespace account
