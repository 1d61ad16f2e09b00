#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace arcade {

class SpaceEnemyModel;

// What sets an ordinary enemy's kind apart while it flies: how it moves, and what it does each frame and
// when hit.
//
//   transform.SetPosition(model.Behaviour().Movement(transform, model.Target(), model.Speed()));
//
// Main thread only (the behaviours read the game clock).
class IMinorSpaceEnemyBehaviour {
public:
    IMinorSpaceEnemyBehaviour() = default;
    virtual ~IMinorSpaceEnemyBehaviour() = default;
    IMinorSpaceEnemyBehaviour(const IMinorSpaceEnemyBehaviour&) = delete;
    IMinorSpaceEnemyBehaviour& operator=(const IMinorSpaceEnemyBehaviour&) = delete;

    virtual void Update() {}
    virtual void OnDamage(float /*a_damage*/) {}
    // The enemy's next position.
    [[nodiscard]] virtual engine::Vector3 Movement(const engine::Transform& a_transform, engine::Vector3 a_target,
                                                   float a_speed) const;
};

class GenericMinorSpaceEnemyBehaviour final : public IMinorSpaceEnemyBehaviour {};
class BerserkMinorSpaceEnemyBehaviour final : public IMinorSpaceEnemyBehaviour {};
class TankMinorSpaceEnemyBehaviour final : public IMinorSpaceEnemyBehaviour {};

// Weaves sideways and up and down around the straight line, less in the last stretch.
class FlashMinorSpaceEnemyBehaviour final : public IMinorSpaceEnemyBehaviour {
public:
    static constexpr float WOBBLE = 0.12f;

    [[nodiscard]] engine::Vector3 Movement(const engine::Transform& a_transform, engine::Vector3 a_target,
                                           float a_speed) const override;
};

// Heals 5 a second while hurt, with no cap; a hit delays the next heal by a second unless one came within
// the last two.
class HealerMinorSpaceEnemyBehaviour final : public IMinorSpaceEnemyBehaviour {
public:
    static constexpr float TIME_BETWEEN_HEALS = 1.0f;
    static constexpr float QUANTITY_TO_HEAL = 5.0f;
    // A hit restarts the heal clock only when it was last restarted longer ago than this.
    static constexpr float HIT_RESTART_SECONDS = 2.0f;

    // The model outlives its behaviour.
    explicit HealerMinorSpaceEnemyBehaviour(SpaceEnemyModel& a_enemyModel);

    [[nodiscard]] engine::EventSink<> OnHeal() { return m_onHeal.Sink(); }

    void Update() override;
    void OnDamage(float a_damage) override;

private:
    engine::Event<> m_onHeal{};
    SpaceEnemyModel& m_enemyModel;
    float m_lastHealUp{};
};

} // namespace arcade
