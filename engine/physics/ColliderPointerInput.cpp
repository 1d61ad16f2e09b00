/*
 * Follows each pointer from press to release and calls the hooks on the collider it went down on.
 * PointerDown casts a ray from the main camera and stores the hit. PointerUp and PointerCancel
 * both take it back out through Release, which sends the up hook; PointerUp then casts again to
 * decide on a click.
 */
#include "engine/physics/ColliderPointerInput.h"

#include <string_view>

#include "engine/core/HookGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

[[nodiscard]] bool ValidPointer(int a_pointerId) {
    return a_pointerId >= 0 && a_pointerId < ColliderPointerInput::kMaxPointers;
}

template <typename Hook> void Notify(Collider& a_collider, std::string_view a_hookName, Hook a_hook) {
    SceneObject& object = a_collider.Object();
    // A collider pressed earlier may sit on an object that has since been turned off; it then
    // hears nothing.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    // The count is read on each pass because a hook may change it.
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.GetComponentAt(index);
        auto* handler = dynamic_cast<IColliderPointerHandler*>(&component);
        if (handler && !component.IsDestroyed()) HookGuard::Run(a_hookName, component, [&] { a_hook(*handler); });
    }
}

} // namespace

void ColliderPointerInput::PointerDown(int a_pointerId, Vector2 a_screenPosition) {
    if (!ValidPointer(a_pointerId)) return;
    Collider* collider = ColliderUnder(a_screenPosition);
    // Stored before the hook runs, so Pressed already answers inside it. A miss stores null, which
    // clears what an earlier down left.
    m_pressed[static_cast<std::size_t>(a_pointerId)] = collider;
    if (collider)
        Notify(*collider, "OnPointerDownOnCollider",
               [](IColliderPointerHandler& a_handler) { a_handler.OnPointerDownOnCollider(); });
}

void ColliderPointerInput::PointerUp(int a_pointerId, Vector2 a_screenPosition) {
    // The up hook goes out inside Release, so the cast below sees the scene as that hook left it.
    const Ref<Collider> pressed = Release(a_pointerId);
    // The up hook may have destroyed the collider; the handle then reads null.
    if (pressed && ColliderUnder(a_screenPosition) == pressed.Get())
        Notify(*pressed, "OnPointerClickOnCollider",
               [](IColliderPointerHandler& a_handler) { a_handler.OnPointerClickOnCollider(); });
}

void ColliderPointerInput::PointerCancel(int a_pointerId) {
    static_cast<void>(Release(a_pointerId));
}

Ref<Collider> ColliderPointerInput::Release(int a_pointerId) {
    if (!ValidPointer(a_pointerId)) return nullptr;
    // The slot is emptied before the hook runs, so a second up or cancel for this pointer finds
    // nothing.
    Ref<Collider> pressed = std::exchange(m_pressed[static_cast<std::size_t>(a_pointerId)], nullptr);
    if (pressed)
        Notify(*pressed, "OnPointerUpOnCollider",
               [](IColliderPointerHandler& a_handler) { a_handler.OnPointerUpOnCollider(); });
    return pressed;
}

Collider* ColliderPointerInput::Pressed(int a_pointerId) const {
    return ValidPointer(a_pointerId) ? m_pressed[static_cast<std::size_t>(a_pointerId)].Get() : nullptr;
}

Collider* ColliderPointerInput::ColliderUnder(Vector2 a_screenPosition) const {
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(Vector3{a_screenPosition});
    // A layer needs its bit in both masks: 0b0110 with 0b0011 leaves just 0b0010.
    const QueryFilter filter{camera->CullingMask() & QueryFilter::kDefaultRaycastLayers};
    const std::optional<RaycastHit> hit = m_world.Raycast(ray, camera->FarClipPlane(), filter);
    return hit ? hit->m_collider.Get() : nullptr;
}

} // namespace engine
