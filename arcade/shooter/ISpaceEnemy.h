#pragma once

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace arcade {

class SpaceEnemyModel;

// What the Shooter's screen and markers need of an enemy on screen, whatever its kind.
//
//   const float progress = enemy.ReturnIndexDistance();    // 0 at the spawn point, 1 at the phone
//
// Main thread only.
class ISpaceEnemy {
public:
    [[nodiscard]] virtual SpaceEnemyModel& Model() const = 0;
    [[nodiscard]] virtual engine::Transform& Transform() const = 0;
    [[nodiscard]] virtual engine::SceneObject& SceneObject() const = 0;
    virtual void Animator_EnterIdle() = 0;
    // The progress along its path, not clamped.
    [[nodiscard]] virtual float ReturnIndexDistance() const = 0;

protected:
    ISpaceEnemy() = default;
    ISpaceEnemy(const ISpaceEnemy&) = default;
    ISpaceEnemy& operator=(const ISpaceEnemy&) = default;
    ~ISpaceEnemy() = default;
};

} // namespace arcade
