#pragma once
// Registers the collider components with the ComponentRegistry, so that templates (screens, bundle
// object templates) can carry them.
//
//   engine::RegisterPhysicsComponents();      // through RegisterEngineComponents(), at start
//   // template JSON: {"type": "SphereCollider", "fields": {"m_center": [0, 1, 0], "m_radius": 0.25, "m_isTrigger":
//   true}}
//
// Fields: every collider m_center (Vector3) and m_isTrigger; SphereCollider m_radius; BoxCollider m_size
// (Vector3); CapsuleCollider m_radius, m_height and m_direction (0 X, 1 Y, 2 Z). Calling it again is
// harmless. Main thread only.

namespace engine {

void RegisterPhysicsComponents();

} // namespace engine
