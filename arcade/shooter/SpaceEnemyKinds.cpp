/*
 * Keeps one constant settings record for each enemy kind and finds it by type. The records live as
 * long as the program, so callers may hold on to the returned reference.
 */
#include "arcade/shooter/SpaceEnemyKinds.h"

#include <stdexcept>
#include <string>

#include "arcade/shooter/ShooterConstants.h"

namespace arcade {
namespace {

constexpr float BASE_LIFE = ShooterConstants::ENEMY_BASE_TOTAL_LIFE;

// Speed and scale are factors of the base enemy, while life is an absolute amount; that is why the
// base life appears here as a value and the Tank multiplies it itself.
const SpaceEnemyKind GENERIC{1.0f, BASE_LIFE, 1.0f, 1, 1.0f, {0.5f, 0.5f, 0.5f, 1.0f}};
const SpaceEnemyKind BERSERKER{1.35f, BASE_LIFE, 1.0f, 2, 5.0f, engine::Color::Red()};
const SpaceEnemyKind FLASH{0.85f, BASE_LIFE, 1.0f, 2, 1.0f, engine::Color::Yellow()};
// The Healer takes exactly one heavy shot.
const SpaceEnemyKind HEALER{0.75f, ShooterConstants::DMG_HEAVY_LASER, 1.0f, 5, 1.0f, engine::Color::Green()};
const SpaceEnemyKind TANK{0.65f, BASE_LIFE * 12.0f, 2.0f, 4, 0.5f, engine::Color::Cyan()};
// The Giant keeps the animator and material as they come.
const SpaceEnemyKind GIANT{0.05f, 500.0f, 20.0f, 20, 1.0f, engine::Color::White()};

} // namespace

const SpaceEnemyKind& SpaceEnemyKindOf(SpaceEnemyType a_type) {
    switch (a_type) {
    case SpaceEnemyType::Generic:
        return GENERIC;
    case SpaceEnemyType::Berserker:
        return BERSERKER;
    case SpaceEnemyType::Flash:
        return FLASH;
    case SpaceEnemyType::Healer:
        return HEALER;
    case SpaceEnemyType::Tank:
        return TANK;
    case SpaceEnemyType::Giant:
        return GIANT;
    }
    // Reached only by a number cast to the enumeration that names no kind.
    throw std::out_of_range("SpaceEnemyKindOf: no enemy kind " + std::to_string(static_cast<int>(a_type)));
}

} // namespace arcade
