/*
 * Matches a physics hit to its registered object by comparing transform addresses across the whole
 * list.
 */
#include "tapgame/frame/Interactuable.h"

#include "frame/utils/InvalidOperationError.h"
#include "tapgame/frame/IInteractuable.h"

namespace tapgame {

static_assert(Interactuable::RAYCAST_MASK == 1 << engine::Layers::INTERACTUABLE,
              "the hit mask and the hittable layer must agree");

int Interactuable::LayerSetter() {
    static const int s_layer = engine::Layers::NameToLayer("Interactuable");
    return s_layer;
}

IInteractuable* Interactuable::Find(const InteractuableList& a_list, const engine::Transform* a_hit) {
    // An object whose collider is destroyed answers a null transform, so a null hit would
    // otherwise match it.
    if (a_hit == nullptr) return nullptr;
    IInteractuable* found = nullptr;
    for (const std::shared_ptr<IInteractuable>& candidate : a_list.GetList()) {
        if (candidate->Transform() != a_hit) continue;
        // The loop goes on after a match just to detect a second one.
        if (found != nullptr)
            throw frame::InvalidOperationError("Interactuable::Find: two hittable objects are registered on the "
                                               "transform that was hit; each object needs its own collider.");
        // The list keeps ownership; the caller gets a plain pointer.
        found = candidate.get();
    }
    return found;
}

} // namespace tapgame
