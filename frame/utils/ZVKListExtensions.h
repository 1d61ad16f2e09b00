#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>

namespace frame {

// Random picks for the games and screens (sounds, textures, particles, enemy sets), all drawn from one
// generator shared by the whole app.
//
//   const AudioClip& clip = ZVKListExtensions::RandomElement(m_clips);
//
// Main thread only: the shared generator is not locked.
class ZVKListExtensions {
public:
    ZVKListExtensions() = delete;

    // The element at an index drawn uniformly from [0, count). Callers pick from filled lists only; an
    // empty one throws std::out_of_range.
    template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<const List>
    [[nodiscard]] static std::ranges::range_reference_t<const List> RandomElement(const List& a_list) {
        const auto count = static_cast<std::size_t>(std::ranges::size(a_list));
        if (count == 0)
            throw std::out_of_range(
                "ZVKListExtensions::RandomElement: the list is empty; pick only from filled lists.");
        const auto index = static_cast<std::ranges::range_difference_t<const List>>(DrawIndex(count));
        return std::ranges::begin(a_list)[index];
    }

    // True when the array is absent or has no element.
    template <std::ranges::sized_range List> [[nodiscard]] static bool IsNullOrEmpty(const List* a_array) {
        return a_array == nullptr || std::ranges::empty(*a_array);
    }

private:
    // Draws from the shared generator, which is seeded once on first use and never reseeded.
    [[nodiscard]] static std::size_t DrawIndex(std::size_t a_count);
};

} // namespace frame
