#pragma once
// The 32 object layers and their names, and masks of layers for physics queries and cameras.
//
//   const int layer = Layers::NameToLayer("Interactuable");          // 9
//   const LayerMask mask = LayerMask::GetMask({"UI", "Interactuable"});
//   if (mask.Contains(object.Layer())) { … }
//
// The names table is fixed at build time, as the game's project settings were. Thread-safe (read-only).

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int INTERACTUABLE = 9;
    static constexpr int OIL = 10;

    // -1 for a name no layer carries.
    [[nodiscard]] static int NameToLayer(std::string_view a_name);
    // "" for an unnamed or out-of-range layer.
    [[nodiscard]] static std::string_view LayerToName(int a_layer);
    [[nodiscard]] static constexpr bool IsValid(int a_layer) noexcept { return a_layer >= 0 && a_layer < COUNT; }
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t a_value) : m_value(a_value) {}

    [[nodiscard]] static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    [[nodiscard]] static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // Throws std::out_of_range for a layer outside 0–31.
    [[nodiscard]] static LayerMask FromLayer(int a_layer);
    // Unknown names are ignored, as the engine's own mask builder does.
    [[nodiscard]] static LayerMask GetMask(std::initializer_list<std::string_view> a_names);

    [[nodiscard]] constexpr std::uint32_t Value() const noexcept { return m_value; }
    [[nodiscard]] constexpr bool Contains(int a_layer) const noexcept {
        return Layers::IsValid(a_layer) && (m_value & (1u << a_layer)) != 0;
    }
    [[nodiscard]] constexpr LayerMask operator|(LayerMask a_other) const {
        return LayerMask(m_value | a_other.m_value);
    }
    [[nodiscard]] constexpr LayerMask operator&(LayerMask a_other) const {
        return LayerMask(m_value & a_other.m_value);
    }
    [[nodiscard]] constexpr LayerMask operator~() const { return LayerMask(~m_value); }
    [[nodiscard]] constexpr bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t m_value{};
};

} // namespace engine
