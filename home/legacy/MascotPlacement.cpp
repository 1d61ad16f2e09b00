/*
 * Stands a character on a circle around the centre and hangs it under a pivot there, so that
 * turning the pivot carries the character round the viewer. The pivot gets a component that
 * follows the camera when there is one.
 */
#include "home/legacy/MascotPlacement.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "home/legacy/PimboCustomRotate.h"

namespace home {

engine::Vector3 OnCircle(float a_degrees, float a_distance) {
    return engine::Quaternion::Euler(0.0f, a_degrees, 0.0f) * engine::Vector3{0.0f, 0.0f, a_distance};
}

engine::SceneObject& PlaceMascot(engine::Transform& a_character, const MascotPlace& a_place, std::string a_parentName,
                                 float a_turn, engine::Transform& a_screen, engine::Camera* a_camera) {
    // With heading 0, distance 10 and drop 3, the character stands at (0, -3, 10).
    a_character.SetPosition(OnCircle(a_place.m_heading, a_place.m_distance) +
                            engine::Vector3{0.0f, -a_place.m_drop, 0.0f});
    a_character.SetLocalScale({a_place.m_scale, a_place.m_scale, a_place.m_scale});
    a_character.LookAt(engine::Vector3{0.0f, 0.0f, 0.0f});
    a_character.Rotate({0.0f, 180.0f, 0.0f});

    engine::SceneObject& parent = engine::CreateObject(std::move(a_parentName));
    engine::Transform& parentTransform = parent.GetTransform();
    const engine::Vector3 placed = a_character.Position();
    // The target's height is set to 0, level with the pivot, so the pivot turns without tilting
    // towards the lowered character.
    parentTransform.LookAt(engine::Vector3{placed.x, 0.0f, placed.z}, engine::Vector3::Up());
    parentTransform.Rotate({0.0f, a_turn, 0.0f});
    parentTransform.SetParent(&a_screen);
    // The character is attached after the pivot has its heading; turning the pivot later would
    // swing the character away from its place.
    a_character.SetParent(&parentTransform);
    if (a_camera != nullptr)
        parent.AddComponent<PimboCustomRotate>().SetTarget(&a_camera->Object().GetTransform());
    else
        engine::Log::Warning("PlaceMascot: without the camera permission the mascot does not follow the view");
    return parent;
}

} // namespace home
