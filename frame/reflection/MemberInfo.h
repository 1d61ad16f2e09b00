#pragma once

#include <cstddef>
#include <string>

namespace frame {

class ReflectedType;

enum class MemberKind { Method, Property, Field, Event };

// Special names are the ones the compiler of the original code made up: property and event accessors and
// operators. Editor lists leave them out because nobody calls them by name.
enum class MethodName { Ordinary, Special };

// A method with open generic parameters cannot be called until someone picks the types, so lists of
// callable methods skip it.
enum class GenericParameters { Closed, Open };

struct MethodSignature {
    std::size_t m_parameterCount{};
    MethodName m_name{MethodName::Ordinary};
    GenericParameters m_generic{GenericParameters::Closed};

    bool operator==(const MethodSignature&) const = default;
};

// One public instance member of a reflected type, as a plain record.
//
// The value type is the method's return type (null for a method that returns nothing), the property's or
// the field's type, or the event's handler type. The declaring type is the type whose code declares the
// member, which for an inherited member is a base class; it is null only in data built by hand with a
// gap, and the listings stop on such a member. Types are observed: they live in the ReflectionRegistry
// (or, in tests, beside the records) for as long as the records are read.
struct MemberInfo {
    MemberKind m_kind{MemberKind::Method};
    std::string m_name;
    const ReflectedType* m_declaringType{};
    const ReflectedType* m_valueType{};
    MethodSignature m_signature{};

    bool operator==(const MemberInfo&) const = default;
};

} // namespace frame
