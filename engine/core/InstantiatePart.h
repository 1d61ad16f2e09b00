#pragma once
// A copy of a template that a screen needs for one of its parts, taken with the component that drives it.
//
//   auto* panel = InstantiatePart<InfoDudidViewPart>(*m_infoDudidTemplate, &canvas, "ZVKHomeView", "Dudid panel");
//   if (panel == nullptr) return;       // logged: "ZVKHomeView: the Dudid panel's template has no InfoDudidViewPart"
//
// A template without the component is a fault of the screen's template, not of the player's road: the copy
// is destroyed (handles to it read null at once, nothing half-built stays on screen), the fault is logged as an error
// and the screen goes on without the part. Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeName.h"

namespace engine {

// a_original is a Template, a TemplateRef or a SceneObject; a_owner and a_part name the log line's screen and part.
template <typename T, typename Original>
[[nodiscard]] T* InstantiatePart(const Original& a_original, SceneObject* a_parent, std::string_view a_owner,
                                 std::string_view a_part) {
    SceneObject& copy = Instantiate(a_original, a_parent);
    if (T* component = copy.GetComponent<T>()) return component;
    Log::Error(std::string(a_owner) + ": the " + std::string(a_part) + "'s template has no " +
               UnqualifiedTypeName(typeid(T)));
    Destroy(copy);
    return nullptr;
}

} // namespace engine
