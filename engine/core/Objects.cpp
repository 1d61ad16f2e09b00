/*
 * Forwards the free functions to a runtime or a scene. Destroying goes to the runtime that owns
 * the target's scene, while finding, and creating without a parent, go to the current runtime's
 * active scene. A target with no scene counts as a template and is destroyed through a queue made
 * for that one call.
 */
#include "engine/core/Objects.h"

#include "engine/core/DestroyQueue.h"

namespace engine {
namespace {

// The runtime that owns an object's scene, or null for a template.
Runtime* RuntimeOf(const SceneObject& a_object) {
    return a_object.GetScene() != nullptr ? &a_object.GetScene()->GetRuntime() : nullptr;
}

Runtime* RuntimeOf(const Component& a_component) {
    // A component not yet attached to an object has no runtime either and takes the template path.
    return a_component.HasObject() ? RuntimeOf(a_component.Object()) : nullptr;
}

// Templates have no runtime and no hooks; a queue of their own does what Destroy means for them.
template <typename T> void DestroyTemplate(T& a_target) {
    // Destroy and DestroyImmediate both end here for a template, so a delay given to Destroy has
    // no effect on one.
    DestroyQueue queue;
    queue.Request(a_target);
}

} // namespace

SceneObject& CreateObject(std::string a_name, SceneObject* a_parent) {
    if (a_parent != nullptr) return a_parent->CreateChild(std::move(a_name));
    return Runtime::Current().ActiveScene().CreateObject(std::move(a_name));
}

SceneObject& Instantiate(const SceneObject& a_original, SceneObject* a_parent) {
    // The parent's runtime makes the copy, even when another one is current. A parent inside a
    // template has no runtime, so the current one steps in.
    Runtime* runtime = a_parent != nullptr ? RuntimeOf(*a_parent) : nullptr;
    return (runtime != nullptr ? *runtime : Runtime::Current()).Instantiate(a_original, a_parent);
}

void Destroy(SceneObject& a_object, double a_delaySeconds) {
    if (Runtime* runtime = RuntimeOf(a_object))
        runtime->Destroy(a_object, a_delaySeconds);
    else
        DestroyTemplate(a_object);
}

void Destroy(Component& a_component, double a_delaySeconds) {
    if (Runtime* runtime = RuntimeOf(a_component))
        runtime->Destroy(a_component, a_delaySeconds);
    else
        DestroyTemplate(a_component);
}

void DestroyImmediate(SceneObject& a_object) {
    if (Runtime* runtime = RuntimeOf(a_object))
        runtime->DestroyImmediate(a_object);
    else
        DestroyTemplate(a_object);
}

void DestroyImmediate(Component& a_component) {
    if (Runtime* runtime = RuntimeOf(a_component))
        runtime->DestroyImmediate(a_component);
    else
        DestroyTemplate(a_component);
}

SceneObject* FindObject(std::string_view a_nameOrPath, IncludeInactive a_inactive) {
    return Runtime::Current().ActiveScene().FindObject(a_nameOrPath, a_inactive);
}

} // namespace engine
