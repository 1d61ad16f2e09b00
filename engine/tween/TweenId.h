#pragma once
// The identity of one tween inside one tween engine: a slot and a generation, so that an id kept after the
// tween died fails its lookup instead of reaching a slot reused by another tween.
//
//   const engine::tween::TweenId id = tween.Id();
//   if (id == other.Id()) { /* the same tween */ }
//   const bool none = !id;   // the id of an empty handle
//
// A plain copyable record; no thread rules of its own (the engine it names is main-thread only).

#include <cstdint>

namespace engine::tween {

struct TweenId {
    std::uint32_t m_slot{};
    std::uint32_t m_generation{}; // 0 never names a tween
    std::uint16_t m_engine{};
    std::uint16_t m_engineGeneration{};

    [[nodiscard]] explicit operator bool() const { return m_generation != 0; }
    bool operator==(const TweenId&) const = default;
};

} // namespace engine::tween
