#pragma once
// The engine side of the component hooks: which hook a component is due, and the walks that deliver them.
//
//   Lifecycle::Refresh(object);        // after its active flag or its parent changed
//   Lifecycle::Sync(component);        // after it was attached or its enabled flag changed
//   Lifecycle::MarkDestroyed(object);  // the Destroy call: handles read null, routines stop
//
// Every hook goes through HookGuard, so an exception is logged and the walk goes on. Each walk brings a
// component to the state the tree has when the walk reaches it, which makes nested changes from hooks
// safe. Engine-internal; main thread only.

#include <vector>

namespace engine {

class Component;
class Runtime;
class SceneObject;

class Lifecycle {
public:
    // Recomputes the active-in-hierarchy state of the subtree and delivers OnCreate/OnEnable (parent
    // first) or OnDisable (children first).
    static void Refresh(SceneObject& a_object);
    static void Sync(Component& a_component);

    // The Destroy call: ends the lifetimes of the object, its descendants and their components, and stops
    // their routines. The hooks come later, from the destroy queue.
    static void MarkDestroyed(SceneObject& a_object);
    static void MarkDestroyed(Component& a_component);

    // OnDisable for every enabled component of the subtree, then OnDestroy for every created one, both
    // walks children first.
    static void RunDestroyHooks(SceneObject& a_object);
    static void RunDestroyHooks(Component& a_component);

    // Frame steps, called by the runtime on enabled components.
    static void FirstRun(Component& a_component);
    static void Frame(Component& a_component);
    static void AfterFrame(Component& a_component);
    static void PhysicsStep(Component& a_component);
    static void Focus(Component& a_component, bool a_hasFocus);
    static void Pause(Component& a_component, bool a_paused);

private:
    [[nodiscard]] static Runtime* RuntimeOf(const Component& a_component);
    static void SyncComponents(SceneObject& a_object);
    static void Disable(Component& a_component, Runtime& a_runtime);
    // The subtree children first, captured before any hook runs.
    static void CollectPostOrder(SceneObject& a_object, std::vector<SceneObject*>& a_out);
};

} // namespace engine
