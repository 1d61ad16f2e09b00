#pragma once
// The engine's built-in shapes as scene objects: a renderer with the shape's box and a fresh
// material, and a matching collider.
//
//   engine::SceneObject& ink = engine::Primitive::Create(engine::PrimitiveType::Plane, "InkPlane");
//   ink.SetParent(&camera.Object(), engine::WorldPositionStays::No);
//   const engine::Bounds box = ink.GetComponent<engine::Collider>()->GetBounds();   // 10 × 0 × 10 units
//
// Sizes, in local units: Plane 10 × 10 in the XZ plane facing +Y (a flat box collider); Cube 1; Sphere
// diameter 1; Capsule height 2 along Y, radius 0.5. The material uses the shader "Standard".
// Main thread only; needs a current runtime.

#include <string>

namespace engine {

class SceneObject;

enum class PrimitiveType { Plane, Cube, Sphere, Capsule };

class Primitive {
public:
    Primitive() = delete;

    static constexpr float kPlaneSide = 10.0f;

    // A root object of the active scene named after the shape unless a name is given.
    static SceneObject& Create(PrimitiveType a_type, std::string a_name = {});
};

} // namespace engine
