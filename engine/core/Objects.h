#pragma once
// The statics game code calls on scene objects: create, destroy, instantiate and find.
//
//   SceneObject& panel = CreateObject("Panel");              // a root of the active scene
//   Destroy(panel);  Destroy(effect, 2.0);                    // deferred; handles read null at once
//   Label& copy = Instantiate(prefabLabel, &parent);          // the copied tree's matching component
//
// Destroy and DestroyImmediate work through the object's own runtime, and on templates with none;
// everything else uses Runtime::Current() and throws std::logic_error when no runtime is current.
// Main thread only.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/CloneContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Creating.
SceneObject& CreateObject(std::string a_name, SceneObject* a_parent = nullptr);
SceneObject& Instantiate(const SceneObject& a_original, SceneObject* a_parent = nullptr);

// Instantiates the tree of a component's object and answers the copy of that component.
template <typename T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& a_original, SceneObject* a_parent = nullptr) {
    CloneContext context;
    Runtime::Current().Instantiate(a_original.Object(), a_parent, &context);
    return *context.CopyOf(&a_original);
}

// Destroying.
void Destroy(SceneObject& a_object, double a_delaySeconds = 0.0);
void Destroy(Component& a_component, double a_delaySeconds = 0.0);
void DestroyImmediate(SceneObject& a_object);
void DestroyImmediate(Component& a_component);

// Does nothing for a handle that already reads null.
template <typename T> void Destroy(const Ref<T>& a_target, double a_delaySeconds = 0.0) {
    if (T* target = a_target.Get()) Destroy(*target, a_delaySeconds);
}

// Finding in the active scene.
[[nodiscard]] SceneObject* FindObject(std::string_view a_nameOrPath, IncludeInactive a_inactive = IncludeInactive::No);

template <typename T> [[nodiscard]] T* FindObjectOfType(IncludeInactive a_inactive = IncludeInactive::No) {
    return Runtime::Current().ActiveScene().FindObjectOfType<T>(a_inactive);
}

template <typename T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(IncludeInactive a_inactive = IncludeInactive::No) {
    return Runtime::Current().ActiveScene().FindObjectsOfType<T>(a_inactive);
}

} // namespace engine
