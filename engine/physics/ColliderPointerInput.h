#pragma once
// Turns screen touches into pointer hooks on colliders (see ColliderPointerHandler.h): the input layer
// (TouchPointerFeed, each frame) feeds each touch's down, up and cancel here, and the nearest collider
// under the touch, as the main camera sees it, hears of it.
//
//   auto& pointers = engine::PhysicsSystem::Of(runtime).Pointers();
//   pointers.PointerDown(0, {540.0f, 960.0f});     // OnPointerDownOnCollider on what is under it
//   pointers.PointerUp(0, {540.0f, 960.0f});       // OnPointerUpOnCollider, then OnPointerClickOnCollider
//   pointers.PointerCancel(1);                     // taken by the system: OnPointerUpOnCollider, no click
//
// The ray runs from the main camera through the point, as far as its far clip plane, over the layers
// the camera draws except "Ignore Raycast"; triggers count as PhysicsWorld::QueriesHitTriggers says.
// Without a main camera a touch reaches nothing. Up to kMaxPointers touches are followed at once; a
// down for a pointer that is already down replaces it. Main thread only.

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider;
class PhysicsWorld;

class ColliderPointerInput {
public:
    static constexpr int kMaxPointers = 10;

    explicit ColliderPointerInput(PhysicsWorld& a_world) : m_world(a_world) {}
    ColliderPointerInput(const ColliderPointerInput&) = delete;
    ColliderPointerInput& operator=(const ColliderPointerInput&) = delete;

    // Pointer ids outside 0..kMaxPointers-1 are ignored.
    void PointerDown(int a_pointerId, Vector2 a_screenPosition);
    void PointerUp(int a_pointerId, Vector2 a_screenPosition);
    // The system took the touch (a call, a gesture): the collider it went down on hears that it was
    // released, but it was never clicked.
    void PointerCancel(int a_pointerId);
    // The collider a pointer went down on, null when none or when it is gone.
    [[nodiscard]] Collider* Pressed(int a_pointerId) const;

private:
    // Takes the pointer's pressed collider and tells it of the release; null when there was none.
    Ref<Collider> Release(int a_pointerId);
    [[nodiscard]] Collider* ColliderUnder(Vector2 a_screenPosition) const;

    PhysicsWorld& m_world;
    std::array<Ref<Collider>, kMaxPointers> m_pressed{};
};

} // namespace engine
