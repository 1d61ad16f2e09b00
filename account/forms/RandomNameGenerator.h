#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace account {

// A user name that passes the user-name rule: one nickname per initial letter, picked uniformly, and a
// two-digit number from 00 to 98.
//
//   const std::string name = RandomNameGenerator::RandomName();   // "Koala42"
//
// Draws from the given generator, engine::Random::Shared() by default. Main thread only.
class RandomNameGenerator {
public:
    static constexpr std::array<std::string_view, 26> NICKNAMES{
        "Ardilla", "Bisonte", "Castor", "Delfin",  "Erizo",  "Foca",    "Gacela",   "Halcon", "Iguana",
        "Jaguar",  "Koala",   "Lince",  "Marmota", "Nutria", "Ocelote", "Pinguino", "Quokka", "Rana",
        "Salmon",  "Tucan",   "Urraca", "Vicuna",  "Wombat", "Xenops",  "Yak",      "Zorro"};

    RandomNameGenerator() = delete;

    [[nodiscard]] static std::string RandomName();
    [[nodiscard]] static std::string RandomName(engine::Random& a_random);
};

} // namespace account
