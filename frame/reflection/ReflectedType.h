#pragma once

#include <string>
#include <vector>

#include "frame/reflection/MemberInfo.h"

namespace frame {

// Where a type's code comes from. Only the application's own members are offered to editor lists; what
// the engine and the standard library declare is the same on every component and says nothing.
enum class TypeOrigin { Application, Engine, StandardLibrary };

enum class TypeShape { Class, Interface };

// A type as the reflection utilities see it: a name, its origin, its one base class, the interfaces it
// implements and the public instance members it declares itself.
//
//   ReflectedType& spinner = ReflectionRegistry::Register<Spinner>("Spinner", TypeOrigin::Application, &component);
//   spinner.Declare(MemberKind::Method, "Spin", nullptr, {.m_parameterCount = 1});
//   spinner.Members(MemberKind::Method);        // Spin, then what the base classes declare
//
// Derivation follows base classes only: a type is never "derived" from an interface it implements. Base
// classes and interfaces are observed and must outlive the type. Identity type, not copyable; main
// thread only.
class ReflectedType {
public:
    ReflectedType(std::string a_name, TypeOrigin a_origin, TypeShape a_shape = TypeShape::Class,
                  const ReflectedType* a_baseClass = nullptr);
    ReflectedType(const ReflectedType&) = delete;
    ReflectedType& operator=(const ReflectedType&) = delete;

    // Identity.
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] TypeOrigin Origin() const noexcept { return m_origin; }
    [[nodiscard]] TypeShape Shape() const noexcept { return m_shape; }
    [[nodiscard]] const ReflectedType* BaseClass() const noexcept { return m_baseClass; }
    [[nodiscard]] const std::vector<const ReflectedType*>& Interfaces() const noexcept { return m_interfaces; }

    // Derivation: true for the type itself and for every class below a_other; implementing an interface
    // does not count.
    [[nodiscard]] bool IsSameOrSubclassOf(const ReflectedType& a_other) const noexcept;

    // Members: the type's own in declaration order, then each base class's, nearest first.
    [[nodiscard]] std::vector<MemberInfo> Members(MemberKind a_kind) const;

    // Declaring. Declare records a member of this type; Add keeps the record as given, declaring type
    // included, for members whose data comes from elsewhere.
    ReflectedType& Declare(MemberKind a_kind, std::string a_name, const ReflectedType* a_valueType,
                           MethodSignature a_signature = {});
    ReflectedType& Add(MemberInfo a_member);
    ReflectedType& AddInterface(const ReflectedType& a_interface);

    // Starts the type over with a new origin, shape and base, without members or interfaces. Records that
    // point at the type stay valid. A base class that derives from this type throws std::invalid_argument.
    void Reset(TypeOrigin a_origin, TypeShape a_shape, const ReflectedType* a_baseClass);

private:
    std::string m_name;
    TypeOrigin m_origin;
    TypeShape m_shape;
    const ReflectedType* m_baseClass{};
    std::vector<const ReflectedType*> m_interfaces{};
    std::vector<MemberInfo> m_members{};
};

} // namespace frame
