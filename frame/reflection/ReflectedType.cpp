/*
 * Describes a type and answers questions about it by following base-class pointers from the type
 * up to null. Declare and Add fill the type's own member list, from which Members copies out one
 * kind; Reset empties that list and swaps the base. The walks end only while the chain has no
 * loop.
 */
#include "frame/reflection/ReflectedType.h"

#include <stdexcept>
#include <utility>

namespace frame {

ReflectedType::ReflectedType(std::string a_name, TypeOrigin a_origin, TypeShape a_shape,
                             const ReflectedType* a_baseClass)
    : m_name(std::move(a_name)), m_origin(a_origin), m_shape(a_shape), m_baseClass(a_baseClass) {}

// Types are compared by address, so two types with the same name stay distinct.
bool ReflectedType::IsSameOrSubclassOf(const ReflectedType& a_other) const noexcept {
    for (const ReflectedType* type = this; type != nullptr; type = type->m_baseClass)
        if (type == &a_other) return true;
    return false;
}

std::vector<MemberInfo> ReflectedType::Members(MemberKind a_kind) const {
    std::vector<MemberInfo> members;
    // Nothing is merged: a method declared both here and in a base class is listed twice, this
    // type's record first.
    for (const ReflectedType* type = this; type != nullptr; type = type->m_baseClass)
        for (const MemberInfo& member : type->m_members)
            if (member.m_kind == a_kind) members.push_back(member);
    return members;
}

ReflectedType& ReflectedType::Declare(MemberKind a_kind, std::string a_name, const ReflectedType* a_valueType,
                                      MethodSignature a_signature) {
    return Add(MemberInfo{a_kind, std::move(a_name), this, a_valueType, a_signature});
}

ReflectedType& ReflectedType::Add(MemberInfo a_member) {
    m_members.push_back(std::move(a_member));
    return *this;
}

ReflectedType& ReflectedType::AddInterface(const ReflectedType& a_interface) {
    m_interfaces.push_back(&a_interface);
    return *this;
}

void ReflectedType::Reset(TypeOrigin a_origin, TypeShape a_shape, const ReflectedType* a_baseClass) {
    // A base below this type would close a loop that every member listing would walk for ever.
    if (a_baseClass != nullptr && a_baseClass->IsSameOrSubclassOf(*this))
        throw std::invalid_argument("ReflectedType::Reset: " + a_baseClass->Name() + " derives from " + m_name +
                                    " and cannot be its base class.");
    // Nothing is assigned before the check has passed, so a throw leaves the type as it was.
    // Naming the type as its own base throws too.
    m_origin = a_origin;
    m_shape = a_shape;
    m_baseClass = a_baseClass;
    m_interfaces.clear();
    m_members.clear();
}

} // namespace frame
