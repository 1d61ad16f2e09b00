/*
 * Fills the reflection registry with a hand-written table of types and their methods. The order
 * matters: bool and the component base come first, because later entries point at them as value
 * type and base class. Listing the methods of either frame component therefore also yields those
 * declared on the component base.
 */
#include "frame/reflection/ReflectedComponents.h"

#include "engine/core/Component.h"
#include "frame/reflection/ReflectionRegistry.h"
#include "frame/ui/CheckEntry.h"
#include "frame/ui/WaitingForConnectionUIComponent.h"

namespace frame {

void RegisterReflectedComponents() {
    const ReflectedType& boolean = ReflectionRegistry::Register<bool>("bool", TypeOrigin::StandardLibrary);

    // Declare returns the type it was called on, so the whole chain still yields the registered
    // entry.
    const ReflectedType& component =
        ReflectionRegistry::Register<engine::Component>("engine::Component", TypeOrigin::Engine)
            .Declare(MemberKind::Method, "IsEnabled", &boolean)
            .Declare(MemberKind::Method, "SetEnabled", nullptr, {.m_parameterCount = 1})
            .Declare(MemberKind::Method, "IsActiveAndEnabled", &boolean)
            .Declare(MemberKind::Method, "IsDestroyed", &boolean)
            .Declare(MemberKind::Method, "StopAllRoutines", nullptr);

    ReflectionRegistry::Register<WaitingForConnectionUIComponent>("WaitingForConnectionUIComponent",
                                                                  TypeOrigin::Application, &component)
        .Declare(MemberKind::Method, "Hide", nullptr)
        .Declare(MemberKind::Method, "LostConnection", nullptr)
        .Declare(MemberKind::Method, "Reconnecting", nullptr)
        .Declare(MemberKind::Method, "Active", &boolean);

    // Names and parameter counts are plain data that Declare does not compare with the class, so a
    // changed signature must be repeated here.
    ReflectionRegistry::Register<CheckEntry>("CheckEntry", TypeOrigin::Application, &component)
        .Declare(MemberKind::Method, "Init", nullptr, {.m_parameterCount = 2})
        .Declare(MemberKind::Method, "Select", nullptr, {.m_parameterCount = 1})
        .Declare(MemberKind::Method, "Active", &boolean);
}

} // namespace frame
