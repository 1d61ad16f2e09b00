/*
 * Turns remaining life into a bar fill and tint: 25 of 100 gives 0.25 and three quarters red.
 */
#include "arcade/shooter/SpaceEnemy.h"

#include "engine/math/Mathf.h"

namespace arcade {

SpaceEnemyLifeLook LifeLookOf(float a_life, float a_totalLife, engine::Color a_baseColor) {
    const float lost = engine::Mathf::InverseLerp(a_totalLife, 0.0f, a_life);
    return {1.0f - lost, engine::Color::Lerp(a_baseColor, engine::Color::Red(), lost)};
}

} // namespace arcade
