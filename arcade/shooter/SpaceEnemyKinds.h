#pragma once

#include "arcade/shooter/SpaceEnemyType.h"
#include "engine/math/Color.h"

namespace arcade {

// How a kind of enemy differs from the base enemy: factors of the base speed and scale, its life, its
// score, how fast its animator plays and its emission colour.
struct SpaceEnemyKind {
    float m_speedFactor{1.0f};
    float m_life{};
    float m_scaleFactor{1.0f};
    int m_score{};
    float m_animatorSpeed{1.0f};
    engine::Color m_emissionColor{};
};

// The kind's settings; throws std::out_of_range for a value outside the enumeration.
[[nodiscard]] const SpaceEnemyKind& SpaceEnemyKindOf(SpaceEnemyType a_type);

} // namespace arcade
