#pragma once

#include <memory>
#include <vector>

#include "arcade/minigames/Side.h"
#include "arcade/shooter/BigLaser.h"
#include "arcade/shooter/IShooterLaserReceiver.h"
#include "arcade/shooter/LaserShoot.h"
#include "arcade/shooter/MeteorMarker.h"
#include "arcade/shooter/MeteorMarkerPair.h"
#include "arcade/shooter/MinorSpaceEnemy.h"
#include "arcade/shooter/ShooterCollections.h"
#include "arcade/shooter/SpaceEnemyType.h"
#include "arcade/shooter/ZVKShooterGameModel.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Lifetime.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tapgame/frame/CommonGameView.h"
#include "tapgame/frame/GameCanvasConfiguration.h"
#include "tapgame/frame/Pooling.h"

namespace arcade {

// The Shooter's screen: two fire buttons held with two fingers charge the lasers; the game starts with
// the phone upright and both full, which fires the big laser. Then waves of enemies fly at the phone
// from around where it faced; off-screen ones show a marker at the screen's edge. A release fires a
// light or heavy shot through the crosshair, both full lasers released together fire the beam, and an
// enemy that reaches the phone costs a life under a 6.5 s shield; the third ends the game and the
// result screen opens 4 s later.
//
// Enemies, markers and shots are pooled: free while inactive. Its timers and sequences die with the
// screen. Main thread only.
class ShooterView final : public engine::CopyableComponent<ShooterView, tapgame::CommonGameView<ZVKShooterGameModel>>,
                          public IShooterLaserReceiver {
public:
    static constexpr const char* RED_INTRO_COLOR = "#ff3636";
    static constexpr const char* GREEN_INTRO_COLOR = "#00f792";
    static constexpr float CAMERA_CANVAS_PLANE_DISTANCE = 47.5f;
    // Each enemy of a wave waits a whole number of seconds below this before it appears.
    static constexpr int MAX_SPAWN_DELAY_SECONDS = 4;
    static constexpr float DAMAGE_SECONDS = 6.5f;
    static constexpr float GAME_OVER_SECONDS = 4.0f;

    static auto SerializedFields() {
        using engine::json::Field;
        using V = ShooterView;
        return engine::json::FieldList(
            tapgame::CommonGameView<ZVKShooterGameModel>::SerializedFields(),
            Field("m_shooterCanvasScaler", &V::m_shooterCanvasScaler), Field("m_container", &V::m_container),
            Field("m_cameraCanvas", &V::m_cameraCanvas), Field("m_gunsight", &V::m_gunsight),
            Field("m_leftButton", &V::m_leftButton), Field("m_rightButton", &V::m_rightButton),
            Field("m_leftChargeBarFill", &V::m_leftChargeBarFill),
            Field("m_rightChargeBarFill", &V::m_rightChargeBarFill), Field("m_liveIconFull", &V::m_liveIconFull),
            Field("m_shipUIImages", &V::m_shipUIImages), Field("m_beginText", &V::m_beginText),
            Field("m_colisionImg", &V::m_colisionImg), Field("m_restoringImg", &V::m_restoringImg),
            Field("m_restoredImg", &V::m_restoredImg), Field("m_gameOverImg", &V::m_gameOverImg),
            Field("m_shieldBar", &V::m_shieldBar), Field("m_meteorMarkerBase", &V::m_meteorMarkerBase),
            Field("m_warningColorGradient", &V::m_warningColorGradient),
            Field("m_warningScaleCurve", &V::m_warningScaleCurve), Field("m_minorEnemyBase", &V::m_minorEnemyBase),
            Field("m_giantSpaceEnemy", &V::m_giantSpaceEnemy), Field("m_laserBase", &V::m_laserBase),
            Field("m_bigLaser", &V::m_bigLaser), Field("m_chargeParticleSystem", &V::m_chargeParticleSystem),
            Field("m_musicCollection", &V::m_musicCollection), Field("m_soundCollection", &V::m_soundCollection));
    }

    ShooterView() = default;
    ShooterView(const ShooterView& a_other);

    // The device back key does nothing during the game.
    void BackButtonAction() override {}

    // IShooterLaserReceiver
    void LaserCollisionDetectedRegularLasers(LaserShoot& a_laser, engine::SceneObject& a_object) override;
    void LaserCollisionDetectedBigLasers(engine::SceneObject& a_object) override;
    void BigLaserDecreaseCharge(float a_seconds) override;
    [[nodiscard]] const engine::Lifetime& GetLifetime() const override { return Component::GetLifetime(); }

    // The model's events
    void OnMobileStanding(bool a_standing);
    void ThrowEnemy(const ShooterWave& a_wave);
    void Shoot(Side a_side, float a_charge);
    void ShootBigLaser();
    void OnPlayerDamaged();
    void OnGameOver();
    void OnGameStateChange(const ZVKShooterGameModel::ShooterGameState& a_state);
    void OnBigLaserChangeState(const ZVKShooterGameModel::LaserState& a_state);

    // Enemies
    void GenerateEnemy(SpaceEnemyType a_kind);
    void OnEnemyDestroyed(SpaceEnemyModel& a_model);
    // Damages the enemy whose object is a_object; false when it is no enemy.
    bool FindAndDestroyEnemy(const engine::SceneObject& a_object, float a_damage);

    // Reading, for tests.
    [[nodiscard]] const tapgame::Pooling::ComponentPool<MinorSpaceEnemy>& MinorEnemyPool() const noexcept {
        return m_minorEnemyPool;
    }
    [[nodiscard]] const tapgame::Pooling::ComponentPool<GiantSpaceEnemy>& GiantEnemyPool() const noexcept {
        return m_giantEnemyPool;
    }
    [[nodiscard]] const tapgame::Pooling::ComponentPool<LaserShoot>& LaserPool() const noexcept { return m_laserPool; }
    [[nodiscard]] const std::vector<std::unique_ptr<MeteorMarkerPair>>& MeteorMarkers() const noexcept {
        return m_meteoMarkers;
    }
    [[nodiscard]] engine::Vector3 GameCenter() const noexcept { return m_gameCenter; }

protected:
    std::unique_ptr<tapgame::IGameCanvasConfiguration> CanvasConfiguration(tapgame::GameCommonGUI& a_gui) override;
    void GameSpecificStart() override;
    void ExtendedOnFrame() override;
    void ExtendedDispose() override;

private:
    struct EnemyPath {
        engine::Vector3 m_start{};
        engine::Vector3 m_end{};
    };

    void AssignButtonAction(engine::ui::EventTrigger& a_trigger, engine::ui::EventTriggerType a_type,
                            std::function<void()> a_action);
    void StartCharging(Side a_side);
    void EndCharging(Side a_side);
    void BindCharges();
    void MakeShootPoints(engine::Camera& a_camera);
    [[nodiscard]] EnemyPath InitializeEnemy(ISpaceEnemy& a_enemy);
    void UpdateMarkerPosition(MeteorMarkerPair& a_pair);
    void OnChangeVisible(MeteorMarkerPair& a_pair, EnemyVisibility a_visibility);
    void PlayProximityAlarm();
    void OnLives(const int& a_lives);
    void OnScore(const int& a_score);
    // Stops the charge's sound, unless its source has gone on to another.
    void StopChargingSound();
    void SetChargeBarsSprite(const std::shared_ptr<engine::Sprite>& a_sprite);
    void ColourShip(engine::Color a_color);
    // Kills what moves the cockpit and shakes it; it is back in place when the shake ends.
    [[nodiscard]] engine::tween::Tween ShakeContainer(float a_seconds, float a_strength,
                                                      engine::tween::ShakeFade a_fade);
    // A new sequence that opens with the hard 2 s shake of a hit.
    [[nodiscard]] engine::tween::Sequence ShakenSequence();
    // Once, on a free source, with its pitch drawn from the range and its volume varied.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& a_clip, float a_minPitch, float a_maxPitch);
    void SetShown(const engine::Ref<engine::ui::Image>& a_image, bool a_shown);

    engine::Ref<engine::ui::CanvasScaler> m_shooterCanvasScaler{};
    engine::Ref<engine::ui::RectTransform> m_container{};
    engine::Ref<engine::ui::Canvas> m_cameraCanvas{};
    engine::Ref<engine::ui::RectTransform> m_gunsight{};
    engine::Ref<engine::ui::EventTrigger> m_leftButton{};
    engine::Ref<engine::ui::EventTrigger> m_rightButton{};
    engine::Ref<engine::ui::Image> m_leftChargeBarFill{};
    engine::Ref<engine::ui::Image> m_rightChargeBarFill{};
    engine::AssetRef<engine::Sprite> m_liveIconFull{};
    std::vector<engine::Ref<engine::ui::Image>> m_shipUIImages{};
    engine::Ref<engine::ui::Label> m_beginText{};
    engine::Ref<engine::ui::Image> m_colisionImg{};
    engine::Ref<engine::ui::Image> m_restoringImg{};
    engine::Ref<engine::ui::Image> m_restoredImg{};
    engine::Ref<engine::ui::Image> m_gameOverImg{};
    engine::Ref<engine::ui::Image> m_shieldBar{};
    engine::Ref<MeteorMarker> m_meteorMarkerBase{};
    engine::Gradient m_warningColorGradient{};
    engine::AnimationCurve m_warningScaleCurve{};
    engine::Ref<MinorSpaceEnemy> m_minorEnemyBase{};
    engine::Ref<GiantSpaceEnemy> m_giantSpaceEnemy{};
    engine::Ref<LaserShoot> m_laserBase{};
    engine::Ref<BigLaser> m_bigLaser{};
    engine::Ref<engine::ParticleSystem> m_chargeParticleSystem{};
    engine::Ref<ShooterMusicCollection> m_musicCollection{};
    engine::Ref<ShooterSoundCollection> m_soundCollection{};

    std::shared_ptr<engine::Sprite> m_originalFillSprite{};
    engine::tween::Sequence m_chargeBarsFlicker{};
    engine::Ref<engine::SceneObject> m_shootOriginLeft{};
    engine::Ref<engine::SceneObject> m_shootOriginRight{};
    engine::Ref<engine::SceneObject> m_shootShortDestination{};
    engine::Ref<engine::SceneObject> m_shootLongDestination{};
    engine::Vector3 m_gameCenter{engine::Vector3::Forward()};
    engine::Vector3 m_gameUp{engine::Vector3::Up()};
    tapgame::Pooling::ComponentPool<MinorSpaceEnemy> m_minorEnemyPool{};
    tapgame::Pooling::ComponentPool<GiantSpaceEnemy> m_giantEnemyPool{};
    tapgame::Pooling::ComponentPool<MeteorMarker> m_meteoriteMarkerPool{};
    tapgame::Pooling::ComponentPool<LaserShoot> m_laserPool{};
    std::vector<std::unique_ptr<MeteorMarkerPair>> m_meteoMarkers{};
    MeteorMarkerPair::ScaleCurve m_scaleCurve{};
    MeteorMarkerPair::ColorGradient m_colorGradient{};
    tapgame::GameCanvasConfigurationLives* m_livesUIManager{};
    engine::Ref<engine::AudioSource> m_musicAudioSource{};
    engine::Ref<engine::AudioSource> m_bigLaserChargingAudioSource{};
    float m_drained{};
};

} // namespace arcade
