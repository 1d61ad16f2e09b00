#pragma once

#include <array>
#include <memory>

#include "arcade/minigames/Side.h"
#include "arcade/shooter/ShooterRoundManager.h"
#include "arcade/shooter/SpaceEnemyType.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/frame/ZVKCommonGameModel.h"

namespace arcade {

class BigLaser;

// The Shooter's game: it starts once the phone is upright with both lasers full, which fires the big
// laser; then waves come, each button charges its laser and fires a light or heavy shot on release, and
// an enemy that reaches the phone costs one of three lives, the last ending the game.
//
//   model.OnShoot().Add(engine::Delegate<Side, float>::Bind<&ShooterView::Shoot>(view));
//   model.StartCharging(Side::Left, bigLaser);   // a button went down
//   model.Update();                              // once per frame, from the view
//
// Building the model gives up the native text-input hub, which no Shooter screen needs. Its release
// timers die with it. Main thread only; identity type.
class ZVKShooterGameModel final : public tapgame::ZVKCommonGameModel {
public:
    enum class ShooterGameState : int {
        Start = 0,
        Ongame = 1,
        GameEnd = 2,
    };
    enum class LaserState : int {
        Resting = 0,
        Charging = 1,
        MaxPower = 2,
        ReleasingMaxPower = 3,
    };

    static constexpr float MOBILE_STANDING_SENSIBILITY = 0.33f;
    // A laser fills in 1.75 s.
    static constexpr float CHARGE_PER_SECOND = 0.5714286f;
    // A full laser released alone fires this long after, unless the other one follows.
    static constexpr float RELEASE_WINDOW_SECONDS = 0.06666667f;
    static constexpr int LIVES = 3;

    // Waves are drawn from a_random, the app's shared generator in the game.
    ZVKShooterGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                        services::IAuthenticationManager& a_authentication, engine::Random& a_random);
    ZVKShooterGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                        services::IAuthenticationManager& a_authentication);
    ~ZVKShooterGameModel() override;

    [[nodiscard]] tapgame::ZVKMiniGames ArcadeType() const override { return tapgame::ZVKMiniGames::Shooter; }

    // Events
    [[nodiscard]] engine::EventSink<bool> OnMobileStanding() { return m_onMobileStanding.Sink(); }
    // A regular shot of a side, with the charge it was fired at.
    [[nodiscard]] engine::EventSink<Side, float> OnShoot() { return m_onShoot.Sink(); }
    [[nodiscard]] engine::EventSink<> ShootBigLaser() { return m_shootBigLaser.Sink(); }
    [[nodiscard]] engine::EventSink<const ShooterWave&> ThrowMinorSpaceEnemy() { return m_throwMinorSpaceEnemy.Sink(); }
    // A life was lost and lives remain.
    [[nodiscard]] engine::EventSink<> OnPlayerDamaged() { return m_onPlayerDamaged.Sink(); }
    [[nodiscard]] engine::EventSink<> OnGameOver() { return m_onGameOver.Sink(); }

    // State
    [[nodiscard]] frame::ZVKReactiveProperty<ShooterGameState>& GameState() noexcept { return m_gameState; }
    [[nodiscard]] frame::ZVKReactiveProperty<float>& LeftCharge() noexcept { return m_leftCharge; }
    [[nodiscard]] frame::ZVKReactiveProperty<float>& RightCharge() noexcept { return m_rightCharge; }
    [[nodiscard]] frame::ZVKReactiveProperty<float>& Charge(Side a_side);
    [[nodiscard]] frame::ZVKReactiveProperty<LaserState>& SideLaserState(Side a_side);
    // Both lasers seen as one: never ReleasingMaxPower, written only when it changes.
    [[nodiscard]] frame::ZVKReactiveProperty<LaserState>& BigLaserState() noexcept { return m_bigLaserState; }
    [[nodiscard]] frame::ZVKReactiveProperty<int>& Lives() noexcept { return m_lives; }
    [[nodiscard]] bool PlayerInvulnerable() const noexcept { return m_playerInvulnerable; }
    [[nodiscard]] const ShooterRoundManager& RoundManager() const noexcept { return m_shooterRoundManager; }

    // The frame step: the start test, the waves, the charges and the big laser.
    void Update();

    // The buttons
    void StartCharging(Side a_side, const BigLaser& a_bigLaser);
    void EndCharging(Side a_side);
    void ChargeLaser(Side a_side);

    // The enemies and the view
    void HitPlayer();
    void ShieldsRestored() noexcept { m_playerInvulnerable = false; }
    void UpdateScore(int a_points);
    void View_allEnemiesDestroyed() noexcept { m_shooterRoundManager.AllEnemiesDestroyed(); }
    void GoToResultScreen();

private:
    void UpdateStart();
    void FireDelayedHeavyShot(Side a_side);
    void UpdateBigLaserState();
    [[nodiscard]] static std::size_t Index(Side a_side) noexcept { return static_cast<std::size_t>(a_side); }

    engine::Event<bool> m_onMobileStanding{};
    engine::Event<Side, float> m_onShoot{};
    engine::Event<> m_shootBigLaser{};
    engine::Event<const ShooterWave&> m_throwMinorSpaceEnemy{};
    engine::Event<> m_onPlayerDamaged{};
    engine::Event<> m_onGameOver{};
    frame::ZVKReactiveProperty<ShooterGameState> m_gameState{ShooterGameState::Start};
    frame::ZVKReactiveProperty<float> m_leftCharge{0.0f};
    frame::ZVKReactiveProperty<float> m_rightCharge{0.0f};
    frame::ZVKReactiveProperty<LaserState> m_leftLaserState{LaserState::Resting};
    frame::ZVKReactiveProperty<LaserState> m_rightLaserState{LaserState::Resting};
    frame::ZVKReactiveProperty<LaserState> m_bigLaserState{LaserState::Resting};
    ShooterRoundManager m_shooterRoundManager;
    bool m_playerInvulnerable{};
    frame::ZVKReactiveProperty<int> m_lives{LIVES};
    std::array<engine::tween::Sequence, 2> m_releaseTimers{};
};

} // namespace arcade
