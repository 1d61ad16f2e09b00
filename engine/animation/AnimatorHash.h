#pragma once
// The id the animator gives a name: parameters and states are found by it, so the game can turn a
// name into an id once and use the id every frame.
//
//   static const int s_hit = engine::AnimatorHash("Hit");
//   animator.SetBool(s_hit, true);
//
// 32-bit FNV-1a of the name's bytes, as a signed int. Pure; any thread; usable at compile time.

#include <bit>
#include <cstdint>
#include <string_view>

namespace engine {

[[nodiscard]] constexpr int AnimatorHash(std::string_view a_name) {
    std::uint32_t hash = 2166136261u;
    for (const char character : a_name) {
        hash ^= static_cast<std::uint8_t>(character);
        hash *= 16777619u;
    }
    return std::bit_cast<int>(hash);
}

} // namespace engine
