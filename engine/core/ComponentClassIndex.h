#pragma once
// A small, dense index for every component class the process has attached to an object, so that per-class
// tables (ComponentCast.h) are plain arrays.
//
//   const std::uint32_t index = ComponentClassIndex::Of(typeid(component));   // the same for every Label
//
// Indices are handed out in the order classes are first seen and never reused. Engine-internal; main thread
// only.

#include <cstdint>
#include <typeinfo>

namespace engine {

class ComponentClassIndex {
public:
    ComponentClassIndex() = delete;

    // The index of a class, given one on first sight.
    [[nodiscard]] static std::uint32_t Of(const std::type_info& a_class);
};

} // namespace engine
