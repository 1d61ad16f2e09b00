#include "frame/utils/ZVKListExtensions.h"

#include <random>

namespace frame {

std::size_t ZVKListExtensions::DrawIndex(std::size_t a_count) {
    // Seeded from the platform's entropy source, so every run of the app picks differently.
    static std::mt19937 s_random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> distribution(0, a_count - 1);
    return distribution(s_random);
}

} // namespace frame
