#pragma once
// The live colliders of a runtime and the queries over them: rays, sphere and capsule casts (nearest,
// all, or the nearest few into a caller's buffer), sphere and capsule overlaps, and the trigger
// contacts of each fixed step. PhysicsSystem owns one per runtime; game code uses the Physics facade.
//
//   const auto hit = world.SphereCast(ray, 0.25f, 10.0f, engine::QueryFilter{engine::LayerMask{512}});
//   std::array<engine::RaycastHit, 8> buffer;
//   const std::size_t count = world.RaycastNonAlloc(ray, buffer, 20.0f);    // nearest first
//   for (const engine::Ref<engine::Collider>& near : world.OverlapSphere(mine, 1.025f)) { ... }
//
// Queries walk only the registered colliders (those enabled on active objects, see Collider) and skip
// the ones whose destroy has been called. Results: the *All forms and the NonAlloc forms are sorted by
// distance, nearest first (a NonAlloc buffer keeps the nearest that fit); overlaps come in registration
// order. Nothing is allocated beyond the vectors the *All and overlap forms return. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

class Collider;

class PhysicsWorld {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Registry, driven by the colliders' enable and disable.
    void Register(Collider& a_collider);
    void Unregister(Collider& a_collider);
    [[nodiscard]] std::span<Collider* const> Colliders() const { return m_colliders; }

    // Whether QueryTriggers::UseGlobal includes triggers; true at start, as the engine's default.
    [[nodiscard]] bool QueriesHitTriggers() const { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool a_hitTriggers) { m_queriesHitTriggers = a_hitTriggers; }

    // Rays.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& a_ray, float a_maxDistance = Mathf::Infinity,
                                                    QueryFilter a_filter = {}) const;
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(const Ray& a_ray, float a_maxDistance = Mathf::Infinity,
                                                     QueryFilter a_filter = {}) const;
    std::size_t RaycastNonAlloc(const Ray& a_ray, std::span<RaycastHit> a_results,
                                float a_maxDistance = Mathf::Infinity, QueryFilter a_filter = {}) const;

    // Spheres swept along a ray.
    [[nodiscard]] std::optional<RaycastHit> SphereCast(const Ray& a_ray, float a_radius,
                                                       float a_maxDistance = Mathf::Infinity,
                                                       QueryFilter a_filter = {}) const;
    [[nodiscard]] std::vector<RaycastHit> SphereCastAll(const Ray& a_ray, float a_radius,
                                                        float a_maxDistance = Mathf::Infinity,
                                                        QueryFilter a_filter = {}) const;
    std::size_t SphereCastNonAlloc(const Ray& a_ray, float a_radius, std::span<RaycastHit> a_results,
                                   float a_maxDistance = Mathf::Infinity, QueryFilter a_filter = {}) const;

    // Capsules (between the centres of their end spheres) swept along a direction.
    [[nodiscard]] std::optional<RaycastHit> CapsuleCast(Vector3 a_point0, Vector3 a_point1, float a_radius,
                                                        Vector3 a_direction, float a_maxDistance = Mathf::Infinity,
                                                        QueryFilter a_filter = {}) const;
    [[nodiscard]] std::vector<RaycastHit> CapsuleCastAll(Vector3 a_point0, Vector3 a_point1, float a_radius,
                                                         Vector3 a_direction, float a_maxDistance = Mathf::Infinity,
                                                         QueryFilter a_filter = {}) const;
    std::size_t CapsuleCastNonAlloc(Vector3 a_point0, Vector3 a_point1, float a_radius, Vector3 a_direction,
                                    std::span<RaycastHit> a_results, float a_maxDistance = Mathf::Infinity,
                                    QueryFilter a_filter = {}) const;

    // Overlaps, in registration order; the NonAlloc forms keep the first that fit.
    [[nodiscard]] std::vector<Ref<Collider>> OverlapSphere(Vector3 a_center, float a_radius,
                                                           QueryFilter a_filter = QueryFilter::AllLayers()) const;
    std::size_t OverlapSphereNonAlloc(Vector3 a_center, float a_radius, std::span<Ref<Collider>> a_results,
                                      QueryFilter a_filter = QueryFilter::AllLayers()) const;
    [[nodiscard]] std::vector<Ref<Collider>> OverlapCapsule(Vector3 a_point0, Vector3 a_point1, float a_radius,
                                                            QueryFilter a_filter = QueryFilter::AllLayers()) const;
    std::size_t OverlapCapsuleNonAlloc(Vector3 a_point0, Vector3 a_point1, float a_radius,
                                       std::span<Ref<Collider>> a_results,
                                       QueryFilter a_filter = QueryFilter::AllLayers()) const;

    // Trigger contacts, once per fixed step.
    void StepContacts() { m_contacts.Step(m_colliders); }
    [[nodiscard]] std::size_t ContactCount() const { return m_contacts.Count(); }

private:
    [[nodiscard]] bool Accepts(const Collider& a_collider, QueryFilter a_filter) const;
    template <typename Cast>
    [[nodiscard]] std::optional<RaycastHit> Nearest(QueryFilter a_filter, const Cast& a_cast) const;
    template <typename Cast> [[nodiscard]] std::vector<RaycastHit> All(QueryFilter a_filter, const Cast& a_cast) const;
    template <typename Cast>
    std::size_t NearestInto(QueryFilter a_filter, const Cast& a_cast, std::span<RaycastHit> a_results) const;
    [[nodiscard]] std::vector<Ref<Collider>> Overlapping(QueryFilter a_filter, const CapsuleShape& a_probe) const;
    std::size_t OverlappingInto(QueryFilter a_filter, const CapsuleShape& a_probe,
                                std::span<Ref<Collider>> a_results) const;

    std::vector<Collider*> m_colliders;
    std::uint64_t m_nextRegistrationId{1};
    bool m_queriesHitTriggers{true};
    TriggerContacts m_contacts;
};

} // namespace engine
