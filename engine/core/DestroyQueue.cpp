/*
 * Collects destroy requests and carries them out in rounds. Request marks its target through
 * Lifecycle at once and, for one in a scene, adds it to m_pending; RequestLater parks it in
 * m_delayed until ProcessDue finds it due and passes it to Request. ProcessPending runs the hooks
 * of a whole round before it frees that round. Pending entries are raw pointers, so their targets
 * must stay allocated until their round frees them.
 */
#include "engine/core/DestroyQueue.h"

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Hooks may keep destroying what other hooks build; past this many rounds the rest waits a frame.
constexpr int MAX_ROUNDS = 64;
// Slack for rounding in the clock: a request due at 2.0000000005 runs when a_now is 2.0.
constexpr double TIME_EPSILON = 1e-9;

} // namespace

void DestroyQueue::Request(SceneObject& a_object) {
    if (a_object.IsDestroyed()) return;
    Lifecycle::MarkDestroyed(a_object);
    if (a_object.m_scene == nullptr) {
        if (a_object.m_parent != nullptr) Detach(a_object);
        return;
    }
    a_object.m_destroyQueued = true;
    m_pending.push_back(Pending{&a_object, nullptr});
}

void DestroyQueue::Request(Component& a_component) {
    if (a_component.IsDestroyed()) return;
    if (a_component.HasObject() && &a_component.Object().GetTransform() == &a_component) {
        Log::Error("The transform of \"" + a_component.Object().Path() + "\" cannot be destroyed; destroy the object");
        return;
    }
    Lifecycle::MarkDestroyed(a_component);
    if (!a_component.HasObject()) return;
    SceneObject& object = a_component.Object();
    if (object.m_scene == nullptr) {
        object.RemoveComponent(a_component);
        return;
    }
    m_pending.push_back(Pending{nullptr, &a_component});
}

void DestroyQueue::RequestLater(SceneObject& a_object, double a_due) {
    if (!a_object.IsDestroyed()) m_delayed.push_back(Delayed{Ref<SceneObject>(a_object), nullptr, a_due});
}

void DestroyQueue::RequestLater(Component& a_component, double a_due) {
    if (!a_component.IsDestroyed()) m_delayed.push_back(Delayed{nullptr, Ref<Component>(a_component), a_due});
}

void DestroyQueue::ProcessDue(double a_now) {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_delayed.size(); ++index) {
        Delayed& delayed = m_delayed[index];
        // Requests not yet due slide down over finished ones and keep their order: with due times
        // 1, 3, 2 and a_now 2, the 3 moves to slot 0 and the resize leaves one entry.
        if (delayed.m_due > a_now + TIME_EPSILON) {
            if (kept != index) m_delayed[kept] = std::move(delayed);
            ++kept;
            continue;
        }
        // One of the two handles was set by RequestLater; it reads null if the target was
        // destroyed while waiting, and the entry is then dropped.
        if (SceneObject* object = delayed.m_object.Get()) Request(*object);
        if (Component* component = delayed.m_component.Get()) Request(*component);
    }
    m_delayed.resize(kept);
    ProcessPending();
}

void DestroyQueue::ProcessPending() {
    for (int round = 0; round < MAX_ROUNDS && !m_pending.empty(); ++round) {
        // m_round was cleared by the round before, so hooks append to an empty m_pending while the
        // loops below walk a list that does not grow.
        m_round.swap(m_pending);
        // Decided before any hook runs, so that freeing one subtree never leaves a request dangling.
        for (Pending& pending : m_round)
            pending.m_covered = IsCovered(pending);
        for (const Pending& pending : m_round) {
            if (pending.m_covered) continue;
            if (pending.m_object != nullptr)
                Lifecycle::RunDestroyHooks(*pending.m_object);
            else
                Lifecycle::RunDestroyHooks(*pending.m_component);
        }
        for (const Pending& pending : m_round)
            if (!pending.m_covered) Free(pending);
        m_round.clear();
    }
}

bool DestroyQueue::IsCovered(const Pending& a_request) {
    // An object starts from its parent, since its own flag is set and would make it cover itself.
    const SceneObject* object =
        a_request.m_object != nullptr ? a_request.m_object->m_parent : &a_request.m_component->Object();
    for (; object != nullptr; object = object->m_parent)
        if (object->m_destroyQueued) return true;
    return false;
}

void DestroyQueue::Detach(SceneObject& a_object) {
    // Read first, because a_object is gone after the reset.
    SceneObject* const parent = a_object.m_parent;
    a_object.DetachFromOwner().reset();
    if (parent != nullptr) parent->m_transform->OnChildrenChanged();
}

void DestroyQueue::Free(const Pending& a_request) {
    if (a_request.m_object != nullptr)
        Detach(*a_request.m_object);
    else
        a_request.m_component->Object().RemoveComponent(*a_request.m_component);
}

} // namespace engine
