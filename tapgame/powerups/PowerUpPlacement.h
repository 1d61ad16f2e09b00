#pragma once

#include <optional>

#include "engine/math/Vector3.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace engine {
class Camera;
class SceneObject;
class Template;
class Transform;
} // namespace engine

namespace tapgame {

// Where the power-ups put their effects: places on the play sphere ahead of the AR camera, and short-
// lived copies of effect templates.
//
//   const engine::Vector3 target = PowerUpPlacement::LevelAhead(camera, 4.0f).Position();
//   PowerUpPlacement::SpawnAt(m_explosionTemplate.get(), game.ViewTransform(), target, 1.0);   // gone after 1 s
//
// Main thread, with a current runtime.
class PowerUpPlacement {
public:
    PowerUpPlacement() = delete;

    // a_distance from the centre of the play sphere, level with it, in the camera's horizontal heading;
    // straight ahead of the centre without a camera.
    [[nodiscard]] static SphericalMovement LevelAhead(const engine::Camera* a_camera, float a_distance);
    // a_distance along the camera's view direction, its roll dropped.
    [[nodiscard]] static SphericalMovement ViewAhead(const engine::Camera* a_camera, float a_distance);

    // Seconds until a copy is destroyed; none keeps it until its owner destroys it.
    using Life = std::optional<double>;

    // A copy of the template under the parent (a root without one), placed as the template is; null when
    // the template never arrived.
    static engine::SceneObject* Spawn(const engine::Template* a_template, engine::Transform* a_parent, Life a_life);
    // The same at a world position.
    static engine::SceneObject* SpawnAt(const engine::Template* a_template, engine::Transform* a_parent,
                                        engine::Vector3 a_position, Life a_life);
    // A copy under the transform with its local placement reset and then moved to a_localPosition.
    static engine::SceneObject* SpawnLocal(const engine::Template* a_template, engine::Transform* a_parent,
                                           engine::Vector3 a_localPosition, Life a_life);

    // The spin of a thrown cube or mine over this frame: about its own x axis, then its own downward y.
    static void SpinThrown(engine::Transform& a_thrown);
};

} // namespace tapgame
