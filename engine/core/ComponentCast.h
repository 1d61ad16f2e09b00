#pragma once
// Casts a component to one of its classes or interfaces without a dynamic_cast on the hot path: for every
// target type a table, by component class (ComponentClassIndex), says whether that class converts and where
// the target lies within it. The first meeting of a class and a target asks dynamic_cast once; every later
// cast is an array read.
//
//   if (auto* handler = ComponentCast<IPointerClickHandler>(component)) handler->OnPointerClick(data);
//   const auto* rect = ComponentCast<const RectTransform>(object.GetTransform());
//
// The answers are dynamic_cast's (a public, unambiguous base or interface converts), since an offset is
// fixed for a most-derived class. A component that has not joined an object has no class index yet and is
// cast directly. Process-wide tables; main thread only.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
namespace detail {

template <typename T> class ComponentCastTable {
public:
    static T* Cast(Component& a_component) {
        const std::uint32_t index = a_component.ClassIndex();
        if (index < s_offsets.size()) {
            const std::ptrdiff_t offset = s_offsets[index];
            if (offset == kNone) return nullptr;
            if (offset != kUnknown)
                return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(&a_component) + offset));
        }
        return Learn(a_component, index);
    }

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::max();

    static T* Learn(Component& a_component, std::uint32_t a_index) {
        T* const cast = dynamic_cast<T*>(&a_component);
        if (a_index == Component::kNoClassIndex) return cast;
        if (a_index >= s_offsets.size()) s_offsets.resize(a_index + 1, kUnknown);
        s_offsets[a_index] =
            cast != nullptr ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&a_component) : kNone;
        return cast;
    }

    static inline std::vector<std::ptrdiff_t> s_offsets{};
};

} // namespace detail

template <typename T> [[nodiscard]] T* ComponentCast(Component& a_component) {
    using Target = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Target, Component>)
        return &a_component;
    else
        return detail::ComponentCastTable<Target>::Cast(a_component);
}

template <typename T> [[nodiscard]] const T* ComponentCast(const Component& a_component) {
    return ComponentCast<std::remove_const_t<T>>(const_cast<Component&>(a_component));
}

} // namespace engine
