#pragma once
// Delivering a UI event to the handler components of an object, or of the first object up the
// hierarchy that has one.
//
//   ExecuteEvents::Execute<PointerClickEvent>(button, pointerData);             // this object only
//   SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownEvent>(hit, pointerData);
//   SceneObject* clickable = ExecuteEvents::GetEventHandler<PointerClickEvent>(hit);
//
// A handler is an enabled component, on an object active in the hierarchy and not destroyed, that
// implements the event's interface; every handler of the object hears the event, in component order.
// A handler that throws is logged with its component and the next one still runs. Components added by
// a handler do not hear the event being delivered. Main thread only.

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // Delivers to the handlers on a_target; true when it had any.
    template <typename Event> static bool Execute(SceneObject* a_target, typename Event::Data& a_data) {
        if (a_target == nullptr || a_target->IsDestroyed()) return false;
        bool handled = false;
        const std::size_t count = a_target->ComponentCount();
        for (std::size_t index = 0; index < count; ++index) {
            Component& component = a_target->GetComponentAt(index);
            auto* handler = AsHandler<Event>(component);
            if (handler == nullptr) continue;
            handled = true;
            HookGuard::Run(Event::kName, component, [handler, &a_data] { Event::Call(*handler, a_data); });
        }
        return handled;
    }

    template <typename Event> [[nodiscard]] static bool CanHandle(const SceneObject& a_object) {
        if (a_object.IsDestroyed()) return false;
        for (std::size_t index = 0; index < a_object.ComponentCount(); ++index)
            if (AsHandler<Event>(a_object.GetComponentAt(index)) != nullptr) return true;
        return false;
    }

    // a_root or the first object above it with a handler; null when none.
    template <typename Event> [[nodiscard]] static SceneObject* GetEventHandler(SceneObject* a_root) {
        for (SceneObject* object = a_root; object != nullptr; object = object->Parent())
            if (CanHandle<Event>(*object)) return object;
        return nullptr;
    }

    // Delivers to the first object from a_root up that has a handler, and answers it.
    template <typename Event> static SceneObject* ExecuteHierarchy(SceneObject* a_root, typename Event::Data& a_data) {
        for (SceneObject* object = a_root; object != nullptr; object = object->Parent())
            if (Execute<Event>(object, a_data)) return object;
        return nullptr;
    }

private:
    template <typename Event> [[nodiscard]] static typename Event::Handler* AsHandler(Component& a_component) {
        if (a_component.IsDestroyed() || !a_component.IsActiveAndEnabled()) return nullptr;
        return ComponentCast<typename Event::Handler>(a_component);
    }
};

} // namespace engine::ui
