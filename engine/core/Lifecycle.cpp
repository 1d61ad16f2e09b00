/*
 * Brings components in line with the tree, using flags on each component to remember which hooks
 * it has had. Refresh works down a subtree and hands each object's components to Sync, which
 * compares the wanted state with the delivered one, runs the difference and lists or unlists the
 * component in the runtime's frame steps. Destruction has two phases: MarkDestroyed ends lifetimes
 * and routines, then RunDestroyHooks delivers OnDisable and OnDestroy. Each flag changes before
 * its hook runs, so a hook that re-enters this code finds the new state and does not get called
 * twice.
 */
#include "engine/core/Lifecycle.h"

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Children captured before the hooks run, so a hook that reorders or moves them cannot make the walk skip
// one. Leaves, most objects, need no copy.
std::vector<SceneObject*> ChildrenOf(const SceneObject& a_object) {
    std::vector<SceneObject*> children;
    children.reserve(a_object.ChildCount());
    for (std::size_t index = 0; index < a_object.ChildCount(); ++index)
        children.push_back(&a_object.GetChild(index));
    return children;
}

} // namespace

Runtime* Lifecycle::RuntimeOf(const Component& a_component) {
    // Null for a component without an object or an object without a scene; Sync then delivers
    // nothing.
    Scene* scene = a_component.m_object != nullptr ? a_component.m_object->m_scene : nullptr;
    return scene != nullptr ? &scene->GetRuntime() : nullptr;
}

void Lifecycle::Refresh(SceneObject& a_object) {
    const bool parentActive = a_object.m_parent == nullptr || a_object.m_parent->m_activeInHierarchy;
    const bool active = a_object.m_activeSelf && parentActive;
    a_object.m_activeInHierarchy = active;
    // Activation syncs the object before its children and deactivation after them, so a parent is
    // enabled around its children's whole active time.
    if (active) SyncComponents(a_object);
    // A child that a hook moved elsewhere is skipped. The others read the parent's stored flag,
    // not the local one, so they follow a change made by a nested Refresh.
    if (a_object.ChildCount() > 0)
        for (SceneObject* child : ChildrenOf(a_object))
            if (child->m_parent == &a_object) Refresh(*child);
    if (!active) SyncComponents(a_object);
}

void Lifecycle::SyncComponents(SceneObject& a_object) {
    // By index: a hook may add components, which are synced on their own and land at the end.
    for (std::size_t index = 0; index < a_object.m_components.size(); ++index)
        Sync(*a_object.m_components[index]);
}

void Lifecycle::Sync(Component& a_component) {
    Runtime* runtime = RuntimeOf(a_component);
    if (runtime == nullptr) return;
    const SceneObject& object = *a_component.m_object;
    // Routines stop with the object's activity; clearing only the component's enabled flag does
    // not stop them here.
    if (!object.m_activeInHierarchy) runtime->Routines().StopAll(a_component);
    if (object.m_activeInHierarchy && !a_component.m_created && !a_component.IsDestroyed()) {
        // Stays set even if OnCreate throws, so the component can still be enabled and later gets
        // its OnDestroy.
        a_component.m_created = true;
        HookGuard::Run("OnCreate", a_component, [&] { a_component.OnCreate(); });
    }
    // Read again: OnCreate may have changed the tree or the flag.
    const bool wanted = object.m_activeInHierarchy && a_component.m_enabled && a_component.m_created;
    if (wanted && !a_component.m_enabledHooked && !a_component.IsDestroyed()) {
        a_component.m_enabledHooked = true;
        // Listed before OnEnable runs: if that hook disables the component, the nested Disable
        // finds it in the lists and removes it. Adding it afterwards would leave a disabled
        // component being stepped.
        runtime->Steps().Add(a_component);
        HookGuard::Run("OnEnable", a_component, [&] { a_component.OnEnable(); });
    } else if (!wanted && a_component.m_enabledHooked) {
        Disable(a_component, *runtime);
    }
}

void Lifecycle::Disable(Component& a_component, Runtime& a_runtime) {
    a_component.m_enabledHooked = false;
    a_runtime.Steps().Remove(a_component);
    HookGuard::Run("OnDisable", a_component, [&] { a_component.OnDisable(); });
}

void Lifecycle::MarkDestroyed(SceneObject& a_object) {
    a_object.m_lifetime.End();
    // The transform has a lifetime of its own, ended here apart from the component list.
    a_object.m_transform->m_lifetime.End();
    for (const auto& component : a_object.m_components)
        MarkDestroyed(*component);
    for (const auto& child : a_object.m_children)
        MarkDestroyed(*child);
}

void Lifecycle::MarkDestroyed(Component& a_component) {
    a_component.m_lifetime.End();
    if (Runtime* runtime = RuntimeOf(a_component)) runtime->Routines().StopAll(a_component);
}

// For A with children B and D, where B has a child C, the order is C, B, D, A.
void Lifecycle::CollectPostOrder(SceneObject& a_object, std::vector<SceneObject*>& a_out) {
    for (const auto& child : a_object.m_children)
        CollectPostOrder(*child, a_out);
    a_out.push_back(&a_object);
}

void Lifecycle::RunDestroyHooks(SceneObject& a_object) {
    std::vector<SceneObject*> objects;
    CollectPostOrder(a_object, objects);
    // The whole subtree is disabled before the first OnDestroy, so no OnDestroy here runs while a
    // component listed by this walk still awaits its OnDisable.
    for (SceneObject* object : objects)
        for (std::size_t index = 0; index < object->m_components.size(); ++index) {
            Component& component = *object->m_components[index];
            if (Runtime* runtime = RuntimeOf(component); runtime != nullptr && component.m_enabledHooked)
                Disable(component, *runtime);
        }
    for (SceneObject* object : objects)
        for (std::size_t index = 0; index < object->m_components.size(); ++index) {
            Component& component = *object->m_components[index];
            // A component whose object was never active had no OnCreate, so it gets no OnDestroy
            // either.
            if (!component.m_created) continue;
            component.m_created = false;
            HookGuard::Run("OnDestroy", component, [&] { component.OnDestroy(); });
        }
}

void Lifecycle::RunDestroyHooks(Component& a_component) {
    if (Runtime* runtime = RuntimeOf(a_component); runtime != nullptr && a_component.m_enabledHooked)
        Disable(a_component, *runtime);
    if (!a_component.m_created) return;
    a_component.m_created = false;
    HookGuard::Run("OnDestroy", a_component, [&] { a_component.OnDestroy(); });
}

void Lifecycle::FirstRun(Component& a_component) {
    if (a_component.m_firstRunDone || a_component.IsDestroyed()) return;
    // Set before the hook, so a first run that throws is not tried again and the frame steps open
    // all the same.
    a_component.m_firstRunDone = true;
    HookGuard::Run("OnFirstRun", a_component, [&] { a_component.OnFirstRun(); });
}

void Lifecycle::Frame(Component& a_component) {
    if (!a_component.m_firstRunDone || a_component.IsDestroyed()) return;
    HookGuard::Run("OnFrame", a_component, [&] { a_component.OnFrame(); });
}

void Lifecycle::AfterFrame(Component& a_component) {
    if (!a_component.m_firstRunDone || a_component.IsDestroyed()) return;
    HookGuard::Run("OnAfterFrame", a_component, [&] { a_component.OnAfterFrame(); });
}

// Components join the physics list on enable, but the Physics stage comes before FrameSteps, so
// one still waiting for its first run is passed over here.
void Lifecycle::PhysicsStep(Component& a_component) {
    if (!a_component.m_firstRunDone || a_component.IsDestroyed()) return;
    HookGuard::Run("OnPhysicsStep", a_component, [&] { a_component.OnPhysicsStep(); });
}

// Focus and pause do not wait for the first run, so OnFocus and OnPause can arrive before
// OnFirstRun.
void Lifecycle::Focus(Component& a_component, bool a_hasFocus) {
    if (a_component.IsDestroyed()) return;
    HookGuard::Run("OnFocus", a_component, [&] { a_component.OnFocus(a_hasFocus); });
}

void Lifecycle::Pause(Component& a_component, bool a_paused) {
    if (a_component.IsDestroyed()) return;
    HookGuard::Run("OnPause", a_component, [&] { a_component.OnPause(a_paused); });
}

} // namespace engine
