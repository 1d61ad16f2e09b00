#pragma once

namespace engine {
class Lifetime;
class SceneObject;
} // namespace engine

namespace arcade {

class LaserShoot;

// What the Shooter's weapons report to the screen that fired them: what a shot or the beam touched, and
// when the beam starts to drain the charge bars. The Shooter's view implements it.
//
//   void ShooterView::LaserCollisionDetectedRegularLasers(LaserShoot& a_laser, SceneObject& a_object) {
//       if (FindAndDestroyEnemy(a_object, a_laser.DamagePower())) a_laser.HitTarget(); }
//
// A weapon holds on to its receiver only while the receiver's lifetime lasts. Main thread only.
class IShooterLaserReceiver {
public:
    virtual void LaserCollisionDetectedRegularLasers(LaserShoot& a_laser, engine::SceneObject& a_object) = 0;
    virtual void LaserCollisionDetectedBigLasers(engine::SceneObject& a_object) = 0;
    virtual void BigLaserDecreaseCharge(float a_seconds) = 0;
    [[nodiscard]] virtual const engine::Lifetime& GetLifetime() const = 0;

protected:
    IShooterLaserReceiver() = default;
    IShooterLaserReceiver(const IShooterLaserReceiver&) = default;
    IShooterLaserReceiver& operator=(const IShooterLaserReceiver&) = default;
    ~IShooterLaserReceiver() = default;
};

} // namespace arcade
