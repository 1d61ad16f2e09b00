#pragma once
// The physics queries as game code reaches them: the current runtime's PhysicsWorld (see there for
// every query and its rules).
//
//   const engine::Ray ray = camera.ScreenPointToRay(touch);
//   if (const auto hit = engine::Physics::World().SphereCast(ray, 0.25f, 10.0f,
//   engine::QueryFilter{engine::LayerMask{512}}))
//       Strike(hit->GetTransform());
//   for (const auto& near : engine::Physics::World().OverlapSphere(position, 1.025f)) { ... }
//
// Throws std::logic_error when no runtime is current (Runtime::Current); installs the runtime's
// PhysicsSystem on first use. Main thread only.

namespace engine {

class PhysicsWorld;

class Physics {
public:
    Physics() = delete;

    [[nodiscard]] static PhysicsWorld& World();
};

} // namespace engine
