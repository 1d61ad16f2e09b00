#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "frame/reflection/MemberInfo.h"

namespace engine {
class SceneObject;
}

namespace frame {

class ReflectedType;

// Whether a listing keeps only the members the application's own code declares or takes every member.
enum class MemberScope { OwnOnly, All };
// Whether method listings leave out special names (property and event accessors, operators).
enum class PropertyAccessors { Exclude, Include };
enum class ParameterFilter { Any, NoParameters };

// Lists the public instance members of a component type, or of every component on a scene object, as an
// editor list of "this component's own methods" needs them: the engine's and the standard library's
// members drop out, and so do the life-cycle hooks, unless everything is asked for.
//
//   const ReflectedType& type = *ReflectionRegistry::Find<WaitingForConnectionUIComponent>();
//   ZVKReflectionUtilities::GetMethodsFromObject(type);                      // Hide, LostConnection, ...
//   ZVKReflectionUtilities::GetMethodsInSceneObject(overlay, boolType);       // the methods returning bool
//
// A value-type filter (none when null) passes the filter type and classes derived from it, never a type
// that only implements it as an interface; a method that returns nothing never passes one. Scene-object
// listings go component by component in the object's order and skip destroyed components and types the
// ReflectionRegistry does not know. A member without a declaring type, met while sorting out the
// application's own members, throws NullReferenceError. Every call returns a fresh list; main thread only.
class ZVKReflectionUtilities {
public:
    using MemberList = std::vector<MemberInfo>;

    ZVKReflectionUtilities() = delete;

    // The engine's life-cycle entry points: first run, creation, enabling, disabling, every frame, after
    // every frame, every physics step.
    static constexpr std::array<std::string_view, 7> s_ignoredMethodNames{
        "OnFirstRun", "OnCreate", "OnEnable", "OnDisable", "OnFrame", "OnAfterFrame", "OnPhysicsStep"};

    // Methods.
    [[nodiscard]] static MemberList GetMethodsFromObject(const ReflectedType& a_typeOfObject,
                                                         MemberScope a_getAllMethods,
                                                         PropertyAccessors a_excludeProperties,
                                                         ParameterFilter a_noParameters);
    [[nodiscard]] static MemberList
    GetMethodsFromObject(const ReflectedType& a_typeOfObject, const ReflectedType* a_typeOfReturnValue = nullptr,
                         MemberScope a_getAllMethods = MemberScope::OwnOnly,
                         PropertyAccessors a_excludeProperties = PropertyAccessors::Exclude,
                         ParameterFilter a_noParameters = ParameterFilter::Any);
    [[nodiscard]] static MemberList
    GetMethodsInSceneObject(const engine::SceneObject& a_object, const ReflectedType* a_typeOfReturnValue = nullptr,
                            MemberScope a_getAllMethods = MemberScope::OwnOnly,
                            PropertyAccessors a_excludeProperties = PropertyAccessors::Exclude,
                            ParameterFilter a_noParameters = ParameterFilter::Any);

    // Properties.
    [[nodiscard]] static MemberList GetPropertiesFromObject(const ReflectedType& a_typeOfObject,
                                                            MemberScope a_getAllProperties);
    [[nodiscard]] static MemberList GetPropertiesFromObject(const ReflectedType& a_typeOfObject,
                                                            const ReflectedType* a_typeOfProperty = nullptr,
                                                            MemberScope a_getAllProperties = MemberScope::OwnOnly);
    [[nodiscard]] static MemberList GetPropertiesInSceneObject(const engine::SceneObject& a_object,
                                                               const ReflectedType* a_typeOfProperty = nullptr,
                                                               MemberScope a_getAllProperties = MemberScope::OwnOnly);

    // Fields.
    [[nodiscard]] static MemberList GetFieldsFromObject(const ReflectedType& a_typeOfObject,
                                                        MemberScope a_getAllFields);
    [[nodiscard]] static MemberList GetFieldsFromObject(const ReflectedType& a_typeOfObject,
                                                        const ReflectedType* a_typeOfField = nullptr,
                                                        MemberScope a_getAllFields = MemberScope::OwnOnly);
    [[nodiscard]] static MemberList GetFieldsInSceneObject(const engine::SceneObject& a_object,
                                                           const ReflectedType* a_typeOfField = nullptr,
                                                           MemberScope a_getAllFields = MemberScope::OwnOnly);

    // Events, filtered by their handler type.
    [[nodiscard]] static MemberList GetEventsFromObject(const ReflectedType& a_typeOfObject,
                                                        MemberScope a_getAllEvents);
    [[nodiscard]] static MemberList GetEventsFromObject(const ReflectedType& a_typeOfObject,
                                                        const ReflectedType* a_typeOfEvent = nullptr,
                                                        MemberScope a_getAllEvents = MemberScope::OwnOnly);
    [[nodiscard]] static MemberList GetEventsInSceneObject(const engine::SceneObject& a_object,
                                                           const ReflectedType* a_typeOfEvent = nullptr,
                                                           MemberScope a_getAllEvents = MemberScope::OwnOnly);

    // Everything but events, component by component: its methods (property accessors excluded, any
    // parameters), then its fields, then its properties, all with the one value-type filter.
    [[nodiscard]] static MemberList GetMembersInSceneObject(const engine::SceneObject& a_object,
                                                            const ReflectedType* a_typeOfValue = nullptr,
                                                            MemberScope a_getAllMembers = MemberScope::OwnOnly);
};

} // namespace frame
