#pragma once

#include <string>
#include <typeinfo>

#include "frame/reflection/ReflectedType.h"

namespace frame {

// The C++ types whose members the reflection utilities can list, each registered once at start, like the
// engine's component registry.
//
//   const ReflectedType& component = ReflectionRegistry::Register<engine::Component>("engine::Component",
//   TypeOrigin::Engine); ReflectionRegistry::Register<Spinner>("Spinner", TypeOrigin::Application, &component)
//       .Declare(MemberKind::Method, "Spin", nullptr, {.m_parameterCount = 1});
//   ReflectionRegistry::Find(typeid(someComponent));          // null when the type was never registered
//
// Registering a type again under the same name starts it over (origin, base, no members) and hands back
// the same ReflectedType, so a registration function may run more than once and records that point at
// the type stay valid; a name or a type already registered for something else throws
// std::invalid_argument. Types live until the process ends. Process-wide, main thread only.
class ReflectionRegistry {
public:
    ReflectionRegistry() = delete;

    // Registering.
    template <typename T>
    static ReflectedType& Register(std::string a_name, TypeOrigin a_origin, const ReflectedType* a_baseClass = nullptr,
                                   TypeShape a_shape = TypeShape::Class) {
        return Register(typeid(T), std::move(a_name), a_origin, a_baseClass, a_shape);
    }
    static ReflectedType& Register(const std::type_info& a_type, std::string a_name, TypeOrigin a_origin,
                                   const ReflectedType* a_baseClass, TypeShape a_shape);

    // Finding, by the exact C++ type.
    [[nodiscard]] static const ReflectedType* Find(const std::type_info& a_type);
    template <typename T> [[nodiscard]] static const ReflectedType* Find() { return Find(typeid(T)); }
};

} // namespace frame
