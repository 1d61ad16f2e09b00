/*
 * Maps layer names to indices and back through one build-time table, and builds bit masks in which
 * layer n is bit n.
 */
#include "engine/core/Layers.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Index is the layer; unnamed layers stay empty.
constexpr std::array<std::string_view, Layers::COUNT> LAYER_NAMES = [] {
    std::array<std::string_view, Layers::COUNT> names{};
    names[Layers::DEFAULT] = "Default";
    names[Layers::TRANSPARENT_FX] = "TransparentFX";
    names[Layers::IGNORE_RAYCAST] = "Ignore Raycast";
    names[Layers::WATER] = "Water";
    names[Layers::UI] = "UI";
    names[Layers::INTERACTUABLE] = "Interactuable";
    names[Layers::OIL] = "Oil";
    return names;
}();

} // namespace

int Layers::NameToLayer(std::string_view a_name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, layer 3.
    if (a_name.empty()) return -1;
    for (int layer = 0; layer < COUNT; ++layer)
        if (LAYER_NAMES[static_cast<std::size_t>(layer)] == a_name) return layer;
    return -1;
}

std::string_view Layers::LayerToName(int a_layer) {
    return IsValid(a_layer) ? LAYER_NAMES[static_cast<std::size_t>(a_layer)] : std::string_view{};
}

LayerMask LayerMask::FromLayer(int a_layer) {
    if (!Layers::IsValid(a_layer)) throw std::out_of_range("layer " + std::to_string(a_layer) + " is outside 0-31");
    // The range check must come first, as shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined.
    return LayerMask(1u << a_layer);
}

// {"UI", "Interactuable"} sets bits 5 and 9, giving 0x220; an empty list gives the empty mask.
LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> a_names) {
    std::uint32_t value = 0;
    for (const std::string_view name : a_names) {
        const int layer = Layers::NameToLayer(name);
        if (layer >= 0) value |= 1u << layer;
    }
    return LayerMask(value);
}

} // namespace engine
