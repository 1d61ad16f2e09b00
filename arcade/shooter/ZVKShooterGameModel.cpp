/*
 * Runs the Shooter's rules frame by frame: the start phase, the waves, the two side lasers with
 * their shared big laser, and the player's lives and score. Each side charges up to full power,
 * and its release either shoots at once or waits briefly for the other side, so that two full
 * releases merge into one big shot. Update drives the phase first, then the sides, then the state
 * derived from both; input arrives between frames through StartCharging and EndCharging. Results
 * leave as events and reactive properties.
 */
#include "arcade/shooter/ZVKShooterGameModel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "account/nativeinput/PluginMsgHandler.h"
#include "arcade/minigames/MobilePosition.h"
#include "arcade/shooter/BigLaser.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenEngine.h"
#include "frame/navigation/INavigator.h"
#include "services/ar/IARManager.h"

namespace arcade {

using GameState = ZVKShooterGameModel::ShooterGameState;
using LaserState = ZVKShooterGameModel::LaserState;

ZVKShooterGameModel::ZVKShooterGameModel(frame::INavigator& a_navigator,
                                         std::unique_ptr<services::IARManager> a_arManager,
                                         services::IAuthenticationManager& a_authentication, engine::Random& a_random)
    : ZVKCommonGameModel(a_navigator, std::move(a_arManager), a_authentication), m_shooterRoundManager(a_random) {
    // The hub is found or made, then given up: nothing of the Shooter types text.
    engine::Destroy(account::PluginMsgHandler::Instance().Object());
}

ZVKShooterGameModel::ZVKShooterGameModel(frame::INavigator& a_navigator,
                                         std::unique_ptr<services::IARManager> a_arManager,
                                         services::IAuthenticationManager& a_authentication)
    : ZVKShooterGameModel(a_navigator, std::move(a_arManager), a_authentication, engine::Random::Shared()) {}

ZVKShooterGameModel::~ZVKShooterGameModel() {
    // The timers' callbacks capture this model, so one still counting must not outlive it.
    for (const engine::tween::Sequence& timer : m_releaseTimers)
        if (timer.IsActive()) timer.Kill();
}

// Returns the side's own property by reference, so that writes through it reach that side's
// subscribers.
frame::ZVKReactiveProperty<float>& ZVKShooterGameModel::Charge(Side a_side) {
    switch (a_side) {
    case Side::Left:
        return m_leftCharge;
    case Side::Right:
        return m_rightCharge;
    }
    throw std::out_of_range("ZVKShooterGameModel: no side " + std::to_string(static_cast<int>(a_side)));
}

frame::ZVKReactiveProperty<LaserState>& ZVKShooterGameModel::SideLaserState(Side a_side) {
    switch (a_side) {
    case Side::Left:
        return m_leftLaserState;
    case Side::Right:
        return m_rightLaserState;
    }
    throw std::out_of_range("ZVKShooterGameModel: no side " + std::to_string(static_cast<int>(a_side)));
}

void ZVKShooterGameModel::Update() {
    switch (m_gameState.Value()) {
    // No more waves come after the end, but the laser steps below the switch still run.
    case GameState::GameEnd:
        break;
    case GameState::Ongame:
        if (const std::optional<ShooterWave> wave = m_shooterRoundManager.RoundGeneration())
            m_throwMinorSpaceEnemy.Raise(*wave);
        break;
    case GameState::Start:
        UpdateStart();
        break;
    default:
        throw std::out_of_range("ZVKShooterGameModel: no game state " +
                                std::to_string(static_cast<int>(m_gameState.Value())));
    }
    // Both sides were released at full power within the window, so one big shot replaces two heavy
    // ones. Resting also disarms the pending timers, whose callbacks fire only for a side that is
    // still releasing.
    if (m_leftLaserState.Value() == LaserState::ReleasingMaxPower &&
        m_rightLaserState.Value() == LaserState::ReleasingMaxPower) {
        m_shootBigLaser.Raise();
        m_leftLaserState.SetValue(LaserState::Resting);
        m_rightLaserState.SetValue(LaserState::Resting);
    } else {
        ChargeLaser(Side::Left);
        ChargeLaser(Side::Right);
    }
    // Runs last so that it sees the side states this frame has settled on.
    UpdateBigLaserState();
}

void ZVKShooterGameModel::UpdateStart() {
    const bool standing = MobilePosition::MobileIsStanding(MOBILE_STANDING_SENSIBILITY);
    m_onMobileStanding.Raise(standing);
    // Moving the phone throws away both charges, so the game starts only if the phone stands still
    // until both sides are full.
    if (!standing) {
        m_leftLaserState.SetValue(LaserState::Resting);
        m_rightLaserState.SetValue(LaserState::Resting);
        m_leftCharge.SetValue(0.0f);
        m_rightCharge.SetValue(0.0f);
        return;
    }
    if (m_leftLaserState.Value() != LaserState::MaxPower || m_rightLaserState.Value() != LaserState::MaxPower) return;
    m_gameState.SetValue(GameState::Ongame);
    InitStopwatch();
    // Releases both full sides together. Update goes straight on to its check for two releasing
    // sides, so the first big laser is fired in this same frame.
    EndCharging(Side::Left);
    EndCharging(Side::Right);
}

void ZVKShooterGameModel::StartCharging(Side a_side, const BigLaser& a_bigLaser) {
    if (a_bigLaser.FiringLaser()) return;
    SideLaserState(a_side).SetValue(LaserState::Charging);
}

// Handles the release of a side by its state. A partial charge, say 0.4, shoots at once with that
// strength; a full one opens the release window; a side that is resting or already releasing
// ignores the call.
void ZVKShooterGameModel::EndCharging(Side a_side) {
    frame::ZVKReactiveProperty<LaserState>& state = SideLaserState(a_side);
    switch (state.Value()) {
    case LaserState::Charging: {
        frame::ZVKReactiveProperty<float>& charge = Charge(a_side);
        // The charge must be read before it is reset below, or the shot would have no strength.
        m_onShoot.Raise(a_side, charge.Value());
        state.SetValue(LaserState::Resting);
        charge.SetValue(0.0f);
        break;
    }
    case LaserState::MaxPower: {
        // From here either Update finds the other side releasing too and fires the big laser, or
        // the window runs out and this side fires its heavy shot alone.
        state.SetValue(LaserState::ReleasingMaxPower);
        engine::tween::Sequence& timer = m_releaseTimers[Index(a_side)];
        // A timer left from an earlier release would end the new window too early.
        if (timer.IsActive()) timer.Kill();
        timer = engine::tween::TweenEngine::Shared()
                    .NewSequence()
                    .AppendInterval(RELEASE_WINDOW_SECONDS)
                    .AppendCallback([this, a_side] { FireDelayedHeavyShot(a_side); })
                    .SetLiveness(GetLifetime().Token());
        break;
    }
    default:
        break;
    }
}

void ZVKShooterGameModel::FireDelayedHeavyShot(Side a_side) {
    frame::ZVKReactiveProperty<LaserState>& state = SideLaserState(a_side);
    // The big laser may have used up this release meanwhile, or the side may have begun a new
    // charge; in both cases there is no shot left to fire.
    if (state.Value() != LaserState::ReleasingMaxPower) return;
    frame::ZVKReactiveProperty<float>& charge = Charge(a_side);
    m_onShoot.Raise(a_side, charge.Value());
    charge.SetValue(0.0f);
    state.SetValue(LaserState::Resting);
}

void ZVKShooterGameModel::ChargeLaser(Side a_side) {
    frame::ZVKReactiveProperty<LaserState>& state = SideLaserState(a_side);
    if (state.Value() != LaserState::Charging) return;
    frame::ZVKReactiveProperty<float>& charge = Charge(a_side);
    float value = charge.Value() + engine::Time::DeltaTime() * CHARGE_PER_SECOND;
    // The step depends on the frame time and may overshoot: 0.95 plus 0.1 gives 1.05, which is
    // held at 1 and marks the side as full.
    if (value > 1.0f) {
        state.SetValue(LaserState::MaxPower);
        value = 1.0f;
    }
    charge.SetValue(value);
}

void ZVKShooterGameModel::UpdateBigLaserState() {
    const LaserState left = m_leftLaserState.Value();
    const LaserState right = m_rightLaserState.Value();
    const auto chargingOrFull = [](LaserState a_state) {
        return a_state == LaserState::Charging || a_state == LaserState::MaxPower;
    };
    // Stays resting unless both sides take part. Charging with full gives charging and full with
    // full gives full power, but full with resting or releasing gives resting.
    LaserState derived = LaserState::Resting;
    if (left == LaserState::MaxPower && right == LaserState::MaxPower)
        derived = LaserState::MaxPower;
    else if ((left == LaserState::Charging && chargingOrFull(right)) ||
             (right == LaserState::Charging && chargingOrFull(left)))
        derived = LaserState::Charging;
    if (derived != m_bigLaserState.Value()) m_bigLaserState.SetValue(derived);
}

void ZVKShooterGameModel::HitPlayer() {
    // While the flag stands, further hits cost nothing, so several enemies arriving together take
    // one life.
    if (m_playerInvulnerable) return;
    m_playerInvulnerable = true;
    m_lives.SetValue(m_lives.Value() - 1);
    if (m_lives.Value() > 0) {
        m_onPlayerDamaged.Raise();
        return;
    }
    // The state changes before the event, so listeners already find the game ended and later
    // points are refused.
    m_gameState.SetValue(GameState::GameEnd);
    m_onGameOver.Raise();
}

void ZVKShooterGameModel::UpdateScore(int a_points) {
    // Points that arrive after the end are dropped, which keeps the final score fixed for the
    // result screen.
    if (m_gameState.Value() == GameState::GameEnd) return;
    Score().SetValue(Score().Value() + a_points);
}

void ZVKShooterGameModel::GoToResultScreen() {
    Navigator().MinigameEnd(1, tapgame::ZVKMiniGames::Shooter, Score().Value());
}

} // namespace arcade
