/*
 * Holds an enemy's play state in reactive properties and turns changes of life into events.
 * Initialize resets the values, ApplyKind then adjusts them for a kind, and Damage lowers the
 * life; the model listens to its own life and decides there whether the enemy was hurt or
 * destroyed.
 */
#include "arcade/shooter/SpaceEnemyModel.h"

#include <utility>

#include "arcade/shooter/ShooterConstants.h"
#include "arcade/shooter/SpaceEnemyKinds.h"
#include "engine/render/Camera.h"
#include "frame/reactive/Listener.h"

namespace arcade {
namespace {

// Shared by every enemy whose view has not set a handler, or has dropped it.
const std::shared_ptr<SpaceEnemyModel::VisibilityHandler>& NoVisibilityHandler() {
    static const auto none = std::make_shared<SpaceEnemyModel::VisibilityHandler>([](EnemyVisibility) {});
    return none;
}

} // namespace

SpaceEnemyModel::SpaceEnemyModel(engine::Camera* a_arCamera)
    : m_onChangeVisible(NoVisibilityHandler()), m_arCamera(a_arCamera) {
    // Listening to its own life keeps damage and destruction in one place, whichever method wrote
    // the value.
    Disposables().Add(m_actualLife.Subscribe(frame::Listener<float>::Bind<&SpaceEnemyModel::OnLifeChanged>(*this)));
}

SpaceEnemyModel::~SpaceEnemyModel() = default;

void SpaceEnemyModel::Initialize(engine::Vector3 a_start, engine::Vector3 a_target) {
    // A reused enemy starts afresh: its new life is no loss, even below what it had left.
    m_lastLife = -1.0f;
    m_state.SetValue(SpaceEnemyState::Appearing);
    // Set before the actual life, because the view divides by the total when it hears of the
    // change.
    m_totalLife = ShooterConstants::ENEMY_BASE_TOTAL_LIFE;
    m_startPosition = a_start;
    m_target = a_target;
    m_speed = ShooterConstants::ENEMY_BASE_SPEED;
    m_actualLife.SetValue(ShooterConstants::ENEMY_BASE_TOTAL_LIFE);
    m_scale.SetValue(engine::Vector3{1.0f, 1.0f, 1.0f});
    // Comes last: the view's listener reads the start position and places the enemy there.
    m_configurationSet.SetValue(true);
}

void SpaceEnemyModel::ApplyKind(const SpaceEnemyKind& a_kind) {
    m_speed = ShooterConstants::ENEMY_BASE_SPEED * a_kind.m_speedFactor;
    if (a_kind.m_life != m_totalLife) ChangeMaxLife(a_kind.m_life);
    // Multiplies the current scale, so Initialize must have reset it to 1 first; otherwise a
    // reused Tank would grow from 2 to 4.
    m_scale.SetValue(m_scale.Value() * a_kind.m_scaleFactor);
}

void SpaceEnemyModel::ChangeMaxLife(float a_life) {
    m_totalLife = a_life;
    m_actualLife.SetValue(a_life);
}

void SpaceEnemyModel::Damage(float a_damage) {
    m_actualLife.SetValue(m_actualLife.Value() - a_damage);
    m_state.SetValue(SpaceEnemyState::GettingHit);
}

void SpaceEnemyModel::Animator_EnterIdle() {
    // An idle entered while appearing or exploding must not set the enemy walking.
    if (m_state.Value() == SpaceEnemyState::GettingHit) m_state.SetValue(SpaceEnemyState::Walking);
}

void SpaceEnemyModel::SetOnChangeVisible(VisibilityHandler a_handler) {
    m_onChangeVisible = a_handler ? std::make_shared<VisibilityHandler>(std::move(a_handler)) : NoVisibilityHandler();
}

void SpaceEnemyModel::OnLifeChanged(float a_life) {
    // Stored before any event is raised, so a handler that changes the life again is compared with
    // the newest value. Going from 30 to 10 reports damage, from 10 to -5 destruction.
    const float lastLife = std::exchange(m_lastLife, a_life);
    if (a_life >= lastLife) return;
    if (a_life > 0.0f) {
        m_onEnemyDamaged.Raise();
        return;
    }
    // Shots that land after the one that destroyed it find nothing left to destroy.
    if (lastLife <= 0.0f) return;
    m_onEnemyDestroyedByPlayer.Raise(GetScore());
    m_state.SetValue(SpaceEnemyState::Exploding);
}

} // namespace arcade
