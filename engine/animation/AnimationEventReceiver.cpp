/*
 * Offers one clip event to the components on the sender's object, in index order, and logs a
 * warning if none of them reports it handled.
 */
#include "engine/animation/AnimationEventReceiver.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AnimationEventReceiver::Deliver(const Component& a_sender, const AnimationEvent& a_event) {
    const SceneObject& object = a_sender.Object();
    bool handled = false;
    // By index, the count read anew each time: a receiver may add components (removals are deferred).
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.GetComponentAt(index);
        // Tested on each turn because a receiver called earlier in this loop may have destroyed
        // this component, which keeps its index until the deferred removal.
        if (component.IsDestroyed()) continue;
        auto* const receiver = dynamic_cast<AnimationEventReceiver*>(&component);
        if (receiver == nullptr) continue;
        // The call stands left of the || so that later receivers still run once one has handled
        // the event; a receiver that throws leaves the flag as it was.
        HookGuard::Run("HandleAnimationEvent", component,
                       [&] { handled = receiver->HandleAnimationEvent(a_event) || handled; });
    }
    if (!handled)
        Log::Warning(HookGuard::Describe(a_sender) + ": the clip event \"" + a_event.functionName +
                     "\" has no receiver on its object; add a component that handles it.");
}

} // namespace engine
