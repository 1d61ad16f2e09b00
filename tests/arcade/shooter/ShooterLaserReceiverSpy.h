#pragma once
// Test helper: stands for the Shooter's view where its weapons report, and records what they report.

#include <string>
#include <vector>

#include "arcade/shooter/IShooterLaserReceiver.h"
#include "arcade/shooter/LaserShoot.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneObject.h"

namespace arcade::test {

class ShooterLaserReceiverSpy final : public IShooterLaserReceiver {
public:
    void LaserCollisionDetectedRegularLasers(LaserShoot& a_laser, engine::SceneObject& a_object) override {
        m_regularHits.push_back(a_object.Name());
        if (a_object.Name() == m_enemyName) a_laser.HitTarget();
    }
    void LaserCollisionDetectedBigLasers(engine::SceneObject& a_object) override {
        m_beamHits.push_back(a_object.Name());
    }
    void BigLaserDecreaseCharge(float a_seconds) override { m_drains.push_back(a_seconds); }
    [[nodiscard]] const engine::Lifetime& GetLifetime() const override { return m_lifetime; }

    // Shots that touch an object of this name explode on it, as on an enemy.
    std::string m_enemyName{"Enemy"};
    std::vector<std::string> m_regularHits;
    std::vector<std::string> m_beamHits;
    std::vector<float> m_drains;
    engine::Lifetime m_lifetime;
};

} // namespace arcade::test
