/*
 * Turns the camera's heading into places on the play sphere and makes the template copies that are
 * put there. Both kinds of placement start from the camera's Euler angles, and the three spawning
 * methods share Spawn, which deals with a null template, an optional parent and the timed
 * destruction.
 */
#include "tapgame/powerups/PowerUpPlacement.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace tapgame {
namespace {

// Zero angles stand in for a null camera, so neither placement needs a check of its own.
engine::Vector3 CameraAngles(const engine::Camera* a_camera) {
    return a_camera != nullptr ? a_camera->GetTransform().EulerAngles() : engine::Vector3::Zero();
}

// Degrees per second of a thrown object's spin about its own x axis and its own downward y axis.
constexpr float SPIN_X = 1000.0f;
constexpr float SPIN_DOWN = 250.0f;

} // namespace

SphericalMovement PowerUpPlacement::LevelAhead(const engine::Camera* a_camera, float a_distance) {
    // For camera angles of (30, 90, 10) this keeps (0, 90, 0), whereas ViewAhead keeps (30, 90,
    // 0).
    return {a_distance, engine::Quaternion::Euler(0.0f, CameraAngles(a_camera).y, 0.0f)};
}

SphericalMovement PowerUpPlacement::ViewAhead(const engine::Camera* a_camera, float a_distance) {
    const engine::Vector3 angles = CameraAngles(a_camera);
    return {a_distance, engine::Quaternion::Euler(angles.x, angles.y, 0.0f)};
}

engine::SceneObject* PowerUpPlacement::Spawn(const engine::Template* a_template, engine::Transform* a_parent,
                                             Life a_life) {
    if (a_template == nullptr) return nullptr;
    engine::SceneObject& copy = engine::Instantiate(*a_template, a_parent != nullptr ? &a_parent->Object() : nullptr);
    // The test is for a life being given, not for its value: a life of 0 still schedules the
    // destruction.
    if (a_life) engine::Destroy(copy, *a_life);
    return &copy;
}

engine::SceneObject* PowerUpPlacement::SpawnAt(const engine::Template* a_template, engine::Transform* a_parent,
                                               engine::Vector3 a_position, Life a_life) {
    engine::SceneObject* copy = Spawn(a_template, a_parent, a_life);
    // Set after the copy has its parent, so the position holds in world space wherever the parent
    // stands.
    if (copy != nullptr) copy->GetTransform().SetPosition(a_position);
    return copy;
}

engine::SceneObject* PowerUpPlacement::SpawnLocal(const engine::Template* a_template, engine::Transform* a_parent,
                                                  engine::Vector3 a_localPosition, Life a_life) {
    engine::SceneObject* copy = Spawn(a_template, a_parent, a_life);
    if (copy == nullptr) return nullptr;
    engine::Transform& transform = copy->GetTransform();
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalPosition(a_localPosition);
    return copy;
}

void PowerUpPlacement::SpinThrown(engine::Transform& a_thrown) {
    // Scaling by the frame time keeps the spin independent of the frame rate: a frame of 0.02 s
    // turns 20 degrees about x and 5 about the downward axis.
    const float frameTime = engine::Time::DeltaTime();
    a_thrown.Rotate(engine::Vector3::Right(), SPIN_X * frameTime);
    a_thrown.Rotate(engine::Vector3::Down(), SPIN_DOWN * frameTime);
}

} // namespace tapgame
