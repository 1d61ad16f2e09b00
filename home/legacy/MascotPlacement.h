#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
} // namespace engine

namespace home {

// Where a screen's mascot stands in the AR scene: a_distance ahead turned by a_heading about the
// vertical, a_drop below the centre, a_scale times its size, facing away from the centre.
struct MascotPlace {
    float m_heading{};
    float m_distance{};
    float m_drop{};
    float m_scale{};
};

// a_distance straight ahead turned by a_degrees about the vertical.
[[nodiscard]] engine::Vector3 OnCircle(float a_degrees, float a_distance);

// Places a_character, then hangs it, keeping its world placement, under a new object a_parentName at the
// centre that faces the character's side turned a further a_turn degrees and that follows the camera's
// heading. Without a camera the parent does not follow (logged). Gives the parent, under a_screen.
engine::SceneObject& PlaceMascot(engine::Transform& a_character, const MascotPlace& a_place, std::string a_parentName,
                                 float a_turn, engine::Transform& a_screen, engine::Camera* a_camera);

} // namespace home
