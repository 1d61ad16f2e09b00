#pragma once
// Destroys requested during a frame, carried out at the frame's destroy stage.
//
//   queue.Request(object);                 // handles read null now; hooks and freeing come later
//   queue.Request(object, 2.0);            // lives 2 s of scaled time more, then as above
//   queue.ProcessDue(clock.Time());        // the destroy stage: OnDisable, OnDestroy, free
//
// The requests of one round are carried out in request order: first OnDisable then OnDestroy for each
// requested subtree, then every subtree is freed. A request for something already destroyed, or inside
// a subtree already requested, does nothing. Destroys requested by those hooks run in a further round of
// the same stage. A template (an object outside any scene) has no hooks to run: a template child is
// freed at once, a template root only reads as destroyed, since its maker owns it. Engine-internal;
// main thread only.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;

class DestroyQueue {
public:
    DestroyQueue() = default;
    DestroyQueue(const DestroyQueue&) = delete;
    DestroyQueue& operator=(const DestroyQueue&) = delete;

    void Request(SceneObject& a_object);
    void Request(Component& a_component);
    void RequestLater(SceneObject& a_object, double a_due);
    void RequestLater(Component& a_component, double a_due);

    // Carries out the delayed requests due by a_now, then every pending one.
    void ProcessDue(double a_now);
    void ProcessPending();
    [[nodiscard]] bool HasPending() const noexcept { return !m_pending.empty(); }

private:
    struct Pending {
        SceneObject* m_object{};
        Component* m_component{};
        bool m_covered{};
    };
    struct Delayed {
        Ref<SceneObject> m_object;
        Ref<Component> m_component;
        double m_due{};
    };

    [[nodiscard]] static bool IsCovered(const Pending& a_request);
    static void Free(const Pending& a_request);
    // Frees a_object and tells its parent's transform that a child went.
    static void Detach(SceneObject& a_object);

    std::vector<Pending> m_pending{};
    std::vector<Pending> m_round{};
    std::vector<Delayed> m_delayed{};
};

} // namespace engine
