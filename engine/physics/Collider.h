#pragma once
// The base of the colliders: a shape placed on a scene object, that physics queries hit and that
// takes part in trigger contacts. SphereCollider, BoxCollider and CapsuleCollider give the shape.
//
//   auto& body = pimbo.AddComponent<engine::SphereCollider>();
//   body.SetRadius(0.5f);
//   body.SetIsTrigger(true);                        // contacts reach ITriggerListener hooks
//   const engine::Bounds box = body.GetBounds();     // world space
//
// A collider takes part while it is enabled on an active object of a scene: it registers with the
// runtime's PhysicsSystem on enable and leaves it on disable (a PhysicsSystem is installed on the
// first collider's enable if the start-up code did not install one). Queries see its object's layer.
// Its shape follows the transform's position, rotation and scale at the moment of each query.
// Main thread only.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/json/FieldList.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Shapes.h"

namespace engine {

class PhysicsWorld;
struct RaycastHit;

class Collider : public Component {
public:
    // Settings.
    [[nodiscard]] Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 a_center) { m_center = a_center; }
    [[nodiscard]] bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool a_isTrigger) { m_isTrigger = a_isTrigger; }

    // World space. Bounds of a collider that is not taking part (disabled, inactive object) are an
    // empty box at the origin, as the engine gives.
    [[nodiscard]] virtual Shape WorldShape() const = 0;
    [[nodiscard]] Bounds GetBounds() const;
    [[nodiscard]] int Layer() const;
    // This collider alone, triggers included.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& a_ray, float a_maxDistance);

    // Registration, for PhysicsWorld: whether the collider is in a world, and the number that world
    // gave it (a new one on every registration, so contacts restart after a re-enable).
    [[nodiscard]] bool IsRegistered() const { return m_world != nullptr; }
    [[nodiscard]] std::uint64_t RegistrationId() const { return m_registrationId; }

    // The fields every collider shows in templates; each shape lists them before its own.
    static auto SerializedFields() {
        return json::FieldList(json::Field("m_center", &Collider::m_center),
                               json::Field("m_isTrigger", &Collider::m_isTrigger));
    }

protected:
    Collider() = default;
    Collider(const Collider& a_other)
        : Component(a_other), m_center(a_other.m_center), m_isTrigger(a_other.m_isTrigger) {}

    void OnEnable() override;
    void OnDisable() override;

    // The largest of the absolute scale factors, for radii.
    [[nodiscard]] static float MaxAbs(Vector3 a_scale);

private:
    friend class PhysicsWorld;

    Vector3 m_center{};
    bool m_isTrigger{};
    PhysicsWorld* m_world{};
    std::uint64_t m_registrationId{};
};

} // namespace engine
