#pragma once
// Pointer hooks on colliders: a touch that goes down over an object's collider, seen through the main
// camera, reaches the components of that object that implement this interface.
//
//   class Can : public engine::CopyableComponent<Can>, public engine::IColliderPointerHandler {
//       void OnPointerDownOnCollider() override { Destroy(); }
//   };
//
// OnPointerDownOnCollider: the pointer went down over the collider (the nearest hit of the ray).
// OnPointerUpOnCollider: that pointer was released, wherever it is now.
// OnPointerClickOnCollider: it was released over the same collider, after OnPointerUpOnCollider.
// Touches are fed by the input layer through ColliderPointerInput. Like the trigger hooks these reach
// disabled components of active objects. Main thread only.

namespace engine {

class IColliderPointerHandler {
public:
    virtual void OnPointerDownOnCollider() {}
    virtual void OnPointerUpOnCollider() {}
    virtual void OnPointerClickOnCollider() {}

protected:
    IColliderPointerHandler() = default;
    IColliderPointerHandler(const IColliderPointerHandler&) = default;
    IColliderPointerHandler& operator=(const IColliderPointerHandler&) = default;
    ~IColliderPointerHandler() = default;
};

} // namespace engine
