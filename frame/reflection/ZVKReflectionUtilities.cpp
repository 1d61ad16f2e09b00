/*
 * Builds member lists by asking a ReflectedType for its members of one kind and keeping those that
 * pass a scope test and a value-type test. Methods go through PassesMethodFilter, which adds rules
 * on names, generics and parameters; fields, properties and events share ValueMembers. The
 * scene-object calls run the same per-type listing through OverComponents, which looks up each
 * live component's type in the ReflectionRegistry and joins the results. No state is kept here, so
 * what a scene-object call lists depends on the types registered before it.
 */
#include "frame/reflection/ZVKReflectionUtilities.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "frame/reflection/ReflectedType.h"
#include "frame/reflection/ReflectionRegistry.h"
#include "frame/utils/NullReferenceError.h"

namespace frame {
namespace {

using MemberList = ZVKReflectionUtilities::MemberList;

// The texts name the case as the listings always have, spelling included.
std::string_view MissingDeclaringTypeMessage(MemberKind a_kind) {
    switch (a_kind) {
    case MemberKind::Method:
        return "Method.DeclaringType was NULL";
    case MemberKind::Property:
        return "propety.DeclaringType was null";
    case MemberKind::Field:
        return "DeclaringType was NULL";
    case MemberKind::Event:
        return "newEvent.DeclaringType was null";
    }
    // Reached only when the value matches none of the four cases, for instance one cast from an
    // integer.
    return "DeclaringType was NULL";
}

// Goes by the origin of the declaring type, not of the type being listed: a member declared by an
// engine type is turned down even in the listing of an application class.
bool IsApplicationOwn(const MemberInfo& a_member) {
    // The listing loops do not catch this, so one such member costs the caller the whole list.
    if (a_member.m_declaringType == nullptr)
        throw NullReferenceError(std::string(MissingDeclaringTypeMessage(a_member.m_kind)));
    return a_member.m_declaringType->Origin() == TypeOrigin::Application;
}

// A null filter lets every member through. With a filter set, a member without a value type fails
// before IsSameOrSubclassOf could be called on a null pointer.
bool PassesValueType(const MemberInfo& a_member, const ReflectedType* a_filter) {
    return a_filter == nullptr ||
           (a_member.m_valueType != nullptr && a_member.m_valueType->IsSameOrSubclassOf(*a_filter));
}

// Compares whole names, case included: "OnFrame" is ignored, while "OnFrameReady" and "onFrame"
// are kept.
bool IsIgnoredMethodName(std::string_view a_name) {
    return std::ranges::find(ZVKReflectionUtilities::s_ignoredMethodNames, a_name) !=
           ZVKReflectionUtilities::s_ignoredMethodNames.end();
}

// Holds the rules for the application's own methods and is not consulted when the scope is All.
// For example, an own, non-generic method "Spin" with one parameter passes under
// ParameterFilter::Any but fails under NoParameters, because its count is 1 and not 0.
bool PassesMethodFilter(const MemberInfo& a_method, PropertyAccessors a_excludeProperties,
                        ParameterFilter a_noParameters) {
    // The origin test comes first, so a missing declaring type throws even for a method that a
    // later rule would have dropped.
    if (!IsApplicationOwn(a_method) || a_method.m_signature.m_generic == GenericParameters::Open) return false;
    if (IsIgnoredMethodName(a_method.m_name)) return false;
    if (a_excludeProperties == PropertyAccessors::Exclude && a_method.m_signature.m_name == MethodName::Special)
        return false;
    return a_noParameters == ParameterFilter::Any || a_method.m_signature.m_parameterCount == 0;
}

MemberList ValueMembers(const ReflectedType& a_type, MemberKind a_kind, const ReflectedType* a_filter,
                        MemberScope a_scope) {
    MemberList listed;
    // With MemberScope::All the origin test is skipped, so a member without a declaring type is
    // listed instead of throwing. Matches are moved out of what Members returns, which therefore
    // has to be a list made for this call and not the type's own storage.
    for (MemberInfo& member : a_type.Members(a_kind))
        if ((a_scope == MemberScope::All || IsApplicationOwn(member)) && PassesValueType(member, a_filter))
            listed.push_back(std::move(member));
    return listed;
}

// Takes the added list by value and moves its entries over; the callers here pass temporaries, so
// no list is copied.
void Append(MemberList& a_to, MemberList a_members) {
    a_to.insert(a_to.end(), std::make_move_iterator(a_members.begin()), std::make_move_iterator(a_members.end()));
}

// Calls a_list with the reflected type of every live component of the object, in the object's order.
template <typename List> MemberList OverComponents(const engine::SceneObject& a_object, List a_list) {
    // Stays empty when the object has no live component of a registered type; that is not an
    // error.
    MemberList listed;
    for (std::size_t index = 0; index < a_object.ComponentCount(); ++index) {
        const engine::Component& component = a_object.GetComponentAt(index);
        if (component.IsDestroyed()) continue;
        // The lookup is by exact type, so a component whose own class is unregistered is skipped
        // even if its base class is registered.
        const ReflectedType* type = ReflectionRegistry::Find(typeid(component));
        if (type == nullptr) continue;
        Append(listed, a_list(*type));
    }
    return listed;
}

MemberList ValueMembersInSceneObject(const engine::SceneObject& a_object, MemberKind a_kind,
                                     const ReflectedType* a_filter, MemberScope a_scope) {
    // Capturing by reference holds because OverComponents makes its last call to the lambda before
    // it returns.
    return OverComponents(a_object,
                          [&](const ReflectedType& a_type) { return ValueMembers(a_type, a_kind, a_filter, a_scope); });
}

} // namespace

MemberList ZVKReflectionUtilities::GetMethodsFromObject(const ReflectedType& a_typeOfObject,
                                                        MemberScope a_getAllMethods,
                                                        PropertyAccessors a_excludeProperties,
                                                        ParameterFilter a_noParameters) {
    // The null pointer cannot convert to MemberScope, so this picks the overload with the
    // return-type filter and does not call itself.
    return GetMethodsFromObject(a_typeOfObject, nullptr, a_getAllMethods, a_excludeProperties, a_noParameters);
}

MemberList ZVKReflectionUtilities::GetMethodsFromObject(const ReflectedType& a_typeOfObject,
                                                        const ReflectedType* a_typeOfReturnValue,
                                                        MemberScope a_getAllMethods,
                                                        PropertyAccessors a_excludeProperties,
                                                        ParameterFilter a_noParameters) {
    MemberList listed;
    // MemberScope::All bypasses PassesMethodFilter as a whole, so a_excludeProperties and
    // a_noParameters then have no effect, and hooks and open generics are listed too. The
    // return-type filter applies in either scope.
    for (MemberInfo& method : a_typeOfObject.Members(MemberKind::Method))
        if ((a_getAllMethods == MemberScope::All || PassesMethodFilter(method, a_excludeProperties, a_noParameters)) &&
            PassesValueType(method, a_typeOfReturnValue))
            listed.push_back(std::move(method));
    return listed;
}

MemberList ZVKReflectionUtilities::GetMethodsInSceneObject(const engine::SceneObject& a_object,
                                                           const ReflectedType* a_typeOfReturnValue,
                                                           MemberScope a_getAllMethods,
                                                           PropertyAccessors a_excludeProperties,
                                                           ParameterFilter a_noParameters) {
    return OverComponents(a_object, [&](const ReflectedType& a_type) {
        return GetMethodsFromObject(a_type, a_typeOfReturnValue, a_getAllMethods, a_excludeProperties, a_noParameters);
    });
}

// The scope has no default here, so a call with the type alone resolves to the filtered overload,
// with a null filter.
MemberList ZVKReflectionUtilities::GetPropertiesFromObject(const ReflectedType& a_typeOfObject,
                                                           MemberScope a_getAllProperties) {
    return ValueMembers(a_typeOfObject, MemberKind::Property, nullptr, a_getAllProperties);
}

MemberList ZVKReflectionUtilities::GetPropertiesFromObject(const ReflectedType& a_typeOfObject,
                                                           const ReflectedType* a_typeOfProperty,
                                                           MemberScope a_getAllProperties) {
    return ValueMembers(a_typeOfObject, MemberKind::Property, a_typeOfProperty, a_getAllProperties);
}

MemberList ZVKReflectionUtilities::GetPropertiesInSceneObject(const engine::SceneObject& a_object,
                                                              const ReflectedType* a_typeOfProperty,
                                                              MemberScope a_getAllProperties) {
    return ValueMembersInSceneObject(a_object, MemberKind::Property, a_typeOfProperty, a_getAllProperties);
}

MemberList ZVKReflectionUtilities::GetFieldsFromObject(const ReflectedType& a_typeOfObject,
                                                       MemberScope a_getAllFields) {
    return ValueMembers(a_typeOfObject, MemberKind::Field, nullptr, a_getAllFields);
}

MemberList ZVKReflectionUtilities::GetFieldsFromObject(const ReflectedType& a_typeOfObject,
                                                       const ReflectedType* a_typeOfField, MemberScope a_getAllFields) {
    return ValueMembers(a_typeOfObject, MemberKind::Field, a_typeOfField, a_getAllFields);
}

MemberList ZVKReflectionUtilities::GetFieldsInSceneObject(const engine::SceneObject& a_object,
                                                          const ReflectedType* a_typeOfField,
                                                          MemberScope a_getAllFields) {
    return ValueMembersInSceneObject(a_object, MemberKind::Field, a_typeOfField, a_getAllFields);
}

MemberList ZVKReflectionUtilities::GetEventsFromObject(const ReflectedType& a_typeOfObject,
                                                       MemberScope a_getAllEvents) {
    return ValueMembers(a_typeOfObject, MemberKind::Event, nullptr, a_getAllEvents);
}

MemberList ZVKReflectionUtilities::GetEventsFromObject(const ReflectedType& a_typeOfObject,
                                                       const ReflectedType* a_typeOfEvent, MemberScope a_getAllEvents) {
    // An event whose value type derives from a_typeOfEvent is kept; one without a value type is
    // dropped once a filter is given.
    return ValueMembers(a_typeOfObject, MemberKind::Event, a_typeOfEvent, a_getAllEvents);
}

MemberList ZVKReflectionUtilities::GetEventsInSceneObject(const engine::SceneObject& a_object,
                                                          const ReflectedType* a_typeOfEvent,
                                                          MemberScope a_getAllEvents) {
    return ValueMembersInSceneObject(a_object, MemberKind::Event, a_typeOfEvent, a_getAllEvents);
}

MemberList ZVKReflectionUtilities::GetMembersInSceneObject(const engine::SceneObject& a_object,
                                                           const ReflectedType* a_typeOfValue,
                                                           MemberScope a_getAllMembers) {
    // Collects one component's groups in a list of their own, so they stay together in the result:
    // two methods, three fields and one property make six entries in that order before the next
    // component's begin.
    return OverComponents(a_object, [&](const ReflectedType& a_type) {
        // Excluding accessors counts only under OwnOnly; with All, they are listed beside the
        // properties.
        MemberList members = GetMethodsFromObject(a_type, a_typeOfValue, a_getAllMembers, PropertyAccessors::Exclude,
                                                  ParameterFilter::Any);
        Append(members, ValueMembers(a_type, MemberKind::Field, a_typeOfValue, a_getAllMembers));
        Append(members, ValueMembers(a_type, MemberKind::Property, a_typeOfValue, a_getAllMembers));
        return members;
    });
}

} // namespace frame
