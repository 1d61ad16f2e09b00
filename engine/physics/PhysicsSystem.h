#pragma once
// The runtime's physics: its PhysicsWorld of live colliders, the trigger contacts run on every fixed
// step (after the components' OnPhysicsStep), and the pointer input on colliders.
//
//   engine::PhysicsSystem& physics = engine::PhysicsSystem::Install(runtime);   // once, at start-up
//   physics.Pointers().PointerDown(0, touch);                                   // from the input layer
//   const auto hit = engine::Physics::Raycast(ray);                              // game code, see Physics
//
// One per runtime, owned by it; it outlives the scene, so colliders leave it cleanly at teardown.
// Install it before the first frame: a collider enabled in a runtime without one installs it, which is
// safe at any time except from inside another system's physics step. Main thread only.

#include "engine/core/FrameStage.h"
#include "engine/physics/ColliderPointerInput.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Runtime;

class PhysicsSystem : public ISystem {
public:
    PhysicsSystem() = default;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // Adds the system at the physics stage unless the runtime has one; answers the runtime's system.
    static PhysicsSystem& Install(Runtime& a_runtime);
    // The same: the runtime's system, installed on first use.
    [[nodiscard]] static PhysicsSystem& Of(Runtime& a_runtime) { return Install(a_runtime); }

    [[nodiscard]] PhysicsWorld& World() { return m_world; }
    [[nodiscard]] const PhysicsWorld& World() const { return m_world; }
    [[nodiscard]] ColliderPointerInput& Pointers() { return m_pointers; }

    void Run(FrameStage a_stage) override;

private:
    PhysicsWorld m_world;
    ColliderPointerInput m_pointers{m_world};
};

} // namespace engine
