#pragma once

namespace arcade {

// The Shooter's tuning, shared by its model, enemies and view. Distances are world units from the player.
class ShooterConstants {
public:
    ShooterConstants() = delete;

    // Enemies spawn this far away, at most this many degrees off the game's centre direction.
    static constexpr float ENEMY_DISTANCE = 37.5f;
    static constexpr float ENEMY_APPEAR_ANGLE = 30.0f;
    // Before the per-kind factors.
    static constexpr float ENEMY_BASE_SPEED = 3.0f;
    static constexpr float ENEMY_BASE_TOTAL_LIFE = 3.0f;
    // A shot flies to the crosshair at this distance, then straight on to ENEMY_DISTANCE.
    static constexpr float SHOOT_SHORT_DISTANCE = 10.0f;
    static constexpr float LASER_SHOOT_SPEED = 50.0f;
    static constexpr float DMG_FAST_LASER = 1.0f;
    static constexpr float DMG_HEAVY_LASER = 14.0f;
    // Per check of the beam.
    static constexpr float DMG_BIG_LASER = 2.5f;
};

} // namespace arcade
