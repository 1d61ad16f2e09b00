/*
 * Builds a scene object for a built-in shape: Create makes the object, gives it a renderer with
 * local bounds and a material, then adds the collider. RendererSize supplies both the bounds and
 * the box collider's size, so the two agree for planes and cubes.
 */
#include "engine/render/Primitive.h"

#include <memory>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Indexed by the PrimitiveType value, so the order must follow the enum.
constexpr const char* kDefaultNames[] = {"Plane", "Cube", "Sphere", "Capsule"};

[[nodiscard]] Vector3 RendererSize(PrimitiveType a_type) {
    switch (a_type) {
    case PrimitiveType::Plane:
        return {Primitive::kPlaneSide, 0.0f, Primitive::kPlaneSide};
    case PrimitiveType::Capsule:
        return {1.0f, 2.0f, 1.0f};
    case PrimitiveType::Cube:
    case PrimitiveType::Sphere:
        break;
    }
    return Vector3::One();
}

void AddCollider(SceneObject& a_object, PrimitiveType a_type) {
    switch (a_type) {
    case PrimitiveType::Plane:
    case PrimitiveType::Cube:
        a_object.AddComponent<BoxCollider>().SetSize(RendererSize(a_type));
        return;
    case PrimitiveType::Sphere:
        // No size is set here or for the capsule, so both rely on their collider's own defaults.
        a_object.AddComponent<SphereCollider>();
        return;
    case PrimitiveType::Capsule:
        a_object.AddComponent<CapsuleCollider>();
        return;
    }
}

} // namespace

SceneObject& Primitive::Create(PrimitiveType a_type, std::string a_name) {
    // a_name is moved from only when it isn't empty.
    SceneObject& object = CreateObject(a_name.empty() ? kDefaultNames[static_cast<int>(a_type)] : std::move(a_name));
    auto& renderer = object.AddComponent<Renderer>();
    renderer.SetLocalBounds(Bounds{Vector3::Zero(), RendererSize(a_type)});
    renderer.SetSharedMaterial(std::make_shared<Material>("Standard", "Default-Material"));
    AddCollider(object, a_type);
    return object;
}

} // namespace engine
