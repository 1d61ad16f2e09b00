/*
 * Runs the shooter's screen as the layer between player, game model and scene. Button presses go
 * to the model, and the model's events come back as shots, the beam, waves, damage and game over,
 * which this code turns into pooled objects, sounds and tween sequences. GameSpecificStart makes
 * the connections; when the state turns to Ongame, the direction and up vector that later spawns
 * use are recorded. A spawned enemy is wired in InitializeEnemy and unwired in OnEnemyDestroyed,
 * so those two must stay mirror images. Laser hits return through the receiver methods, which look
 * the struck object up in the enemy pools. Scene references are tested before use, so a missing
 * widget drops its effect while the timed sequences keep their length.
 */
#include "arcade/shooter/ShooterView.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "arcade/effects/ClipList.h"
#include "arcade/shooter/ShooterConstants.h"
#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "services/ar/IARManager.h"
#include "tapgame/frame/GameCommonGUI.h"
#include "tapgame/frame/TapperAudioSources.h"

namespace arcade {
namespace {

using GameState = ZVKShooterGameModel::ShooterGameState;
using LaserState = ZVKShooterGameModel::LaserState;

constexpr const char* GYRO_OPEN = "<gyro>";
constexpr const char* GYRO_CLOSE = "</gyro>";
constexpr const char* COLOR_OPEN = "<color=";
constexpr const char* COLOR_CLOSE = "</color>";
// The muzzles sit one screen width beyond each side, at the bottom, half the near plane ahead.
constexpr float MUZZLE_LEFT_VIEWPORT_X = -1.0f;
constexpr float MUZZLE_RIGHT_VIEWPORT_X = 2.0f;
constexpr float MUZZLE_DEPTH_OF_NEAR_PLANE = 0.5f;
constexpr float SHOT_TILT_DEGREES = 90.0f;
// One blink takes two steps: 0.075 s without the sprite and 0.075 s with it, 0.15 s in total.
constexpr float FLICKER_STEP_SECONDS = 0.075f;
constexpr float HEAVY_PITCH_MIN = 0.4f;
constexpr float HEAVY_PITCH_MAX = 0.5f;
constexpr float VARIED_MIN = 0.9f;
constexpr float VARIED_MAX = 1.1f;
constexpr float BEAM_IMPACT_PITCH_MIN = 0.7f;
constexpr float BEAM_IMPACT_PITCH_MAX = 0.9f;
constexpr float DRAIN_SHAKE_STRENGTH = 5.0f;
constexpr float HIT_SHAKE_STRENGTH = 50.0f;
constexpr int SHAKE_VIBRATO = 100;
constexpr float SHAKE_RANDOMNESS = 90.0f;
// The damage sequence adds up to 2 + 1 + 3 + 0.25 + 0.25 = 6.5 s, which is DAMAGE_SECONDS in the
// header. The punch time counts twice, once for the punch and once for the hold after it. Changing
// one of these lengths means changing the header's figure too.
constexpr float HIT_SHAKE_SECONDS = 2.0f;
constexpr float COLLISION_SHOWN_SECONDS = 1.0f;
constexpr float SHIELD_FILL_SECONDS = 3.0f;
constexpr float RESTORED_PUNCH_SECONDS = 0.25f;
constexpr engine::Vector2 RESTORED_PUNCH{0.0f, 10.0f};
constexpr int RESTORED_PUNCH_VIBRATO = 10;
// Follows the 2 s hit shake, so the result screen opens after 2 + 2 = 4 s, which is
// GAME_OVER_SECONDS in the header.
constexpr float GAME_OVER_WAIT_SECONDS = 2.0f;
constexpr engine::Color SHIP_RED{200.0f / 255.0f, 70.0f / 255.0f, 70.0f / 255.0f, 1.0f};

// Replaces in place, from left to right. The search resumes behind the inserted text, so a
// replacement that contains a_from is not replaced again. a_from must not be empty, because an
// empty pattern matches at each position and the loop would not end.
void ReplaceAll(std::string& a_text, std::string_view a_from, std::string_view a_to) {
    for (std::size_t at = a_text.find(a_from); at != std::string::npos; at = a_text.find(a_from, at + a_to.size()))
        a_text.replace(at, a_from.size(), a_to);
}

// A missing object yields the zero vector, which Shoot reads as "no such point".
[[nodiscard]] engine::Vector3 PositionOf(const engine::Ref<engine::SceneObject>& a_object) {
    return a_object ? a_object->GetTransform().Position() : engine::Vector3::Zero();
}

void SetFill(const engine::Ref<engine::ui::Image>& a_bar, float a_fill) {
    if (a_bar) a_bar->SetFillAmount(a_fill);
}

} // namespace

// Copies the serialized references and settings and leaves the running state at its defaults:
// pools, markers, shoot points, tweens, audio sources and the lives pointer. A copy therefore
// shares no live enemy or sequence with its source and needs its own GameSpecificStart. A new
// serialized field has to be added here as well as in SerializedFields, or copies lose it.
ShooterView::ShooterView(const ShooterView& a_other)
    : CopyableComponent(a_other), m_shooterCanvasScaler(a_other.m_shooterCanvasScaler),
      m_container(a_other.m_container), m_cameraCanvas(a_other.m_cameraCanvas), m_gunsight(a_other.m_gunsight),
      m_leftButton(a_other.m_leftButton), m_rightButton(a_other.m_rightButton),
      m_leftChargeBarFill(a_other.m_leftChargeBarFill), m_rightChargeBarFill(a_other.m_rightChargeBarFill),
      m_liveIconFull(a_other.m_liveIconFull), m_shipUIImages(a_other.m_shipUIImages), m_beginText(a_other.m_beginText),
      m_colisionImg(a_other.m_colisionImg), m_restoringImg(a_other.m_restoringImg),
      m_restoredImg(a_other.m_restoredImg), m_gameOverImg(a_other.m_gameOverImg), m_shieldBar(a_other.m_shieldBar),
      m_meteorMarkerBase(a_other.m_meteorMarkerBase), m_warningColorGradient(a_other.m_warningColorGradient),
      m_warningScaleCurve(a_other.m_warningScaleCurve), m_minorEnemyBase(a_other.m_minorEnemyBase),
      m_giantSpaceEnemy(a_other.m_giantSpaceEnemy), m_laserBase(a_other.m_laserBase), m_bigLaser(a_other.m_bigLaser),
      m_chargeParticleSystem(a_other.m_chargeParticleSystem), m_musicCollection(a_other.m_musicCollection),
      m_soundCollection(a_other.m_soundCollection) {}

// The caller owns the returned configuration. m_livesUIManager merely observes it, so the pointer
// is valid as long as the caller keeps that object, and OnLives does nothing until this method has
// run.
std::unique_ptr<tapgame::IGameCanvasConfiguration> ShooterView::CanvasConfiguration(tapgame::GameCommonGUI& a_gui) {
    auto lives = std::make_unique<tapgame::GameCanvasConfigurationLives>(m_liveIconFull.Shared(), a_gui);
    m_livesUIManager = lives.get();
    return lives;
}

void ShooterView::GameSpecificStart() {
    ZVKShooterGameModel& model = Model();
    if (m_musicCollection && AudioSources() != nullptr)
        m_musicAudioSource = AudioSources()->PlayMusic(m_musicCollection->PreMusic().Shared());

    if (m_leftButton) {
        AssignButtonAction(*m_leftButton, engine::ui::EventTriggerType::PointerDown,
                           [this] { StartCharging(Side::Left); });
        AssignButtonAction(*m_leftButton, engine::ui::EventTriggerType::PointerUp, [this] { EndCharging(Side::Left); });
    }
    if (m_rightButton) {
        AssignButtonAction(*m_rightButton, engine::ui::EventTriggerType::PointerDown,
                           [this] { StartCharging(Side::Right); });
        AssignButtonAction(*m_rightButton, engine::ui::EventTriggerType::PointerUp,
                           [this] { EndCharging(Side::Right); });
    }
    // Comes before the laser state is observed, because it saves the fill sprite that the flicker
    // puts back.
    BindCharges();

    engine::Camera* camera = ARCamera();
    if (camera != nullptr && m_chargeParticleSystem) {
        engine::Transform& particles = m_chargeParticleSystem->GetTransform();
        // Its place in the template is its place before the camera.
        (void)particles.SetParent(&camera->GetTransform(), engine::WorldPositionStays::No);
        particles.SetRotation(model.ARManager().TranslateRotation(camera->GetTransform().Rotation()));
    }

    if (m_beginText) {
        std::string text = m_beginText->Text();
        // Turns the text's own marker into a colour tag: "<gyro>" becomes "<color=#ff3636>" and
        // "</gyro>" becomes "</color>". The text starts red, and OnMobileStanding later swaps the
        // colour code inside the tag.
        ReplaceAll(text, GYRO_OPEN, std::string(COLOR_OPEN) + RED_INTRO_COLOR + ">");
        ReplaceAll(text, GYRO_CLOSE, COLOR_CLOSE);
        m_beginText->SetText(std::move(text));
    }

    model.OnMobileStanding().Add(engine::Delegate<bool>::Bind<&ShooterView::OnMobileStanding>(*this));
    // The enemies, marker and laser placed in the scene serve as templates for the pools. They are
    // hidden here so that they do not appear as objects of the game themselves.
    if (m_minorEnemyBase) m_minorEnemyBase->Object().SetActive(false);
    if (m_giantSpaceEnemy) m_giantSpaceEnemy->Object().SetActive(false);
    model.ThrowMinorSpaceEnemy().Add(engine::Delegate<const ShooterWave&>::Bind<&ShooterView::ThrowEnemy>(*this));
    if (m_meteorMarkerBase) m_meteorMarkerBase->Object().SetActive(false);
    if (m_laserBase) m_laserBase->Object().SetActive(false);

    // Handing the subscription to Disposables ties its end to the screen's disposal; the other
    // property subscriptions below do the same.
    frame::ZVKReactivePropertyExtensions::AddTo(
        model.GameState().Subscribe(frame::Listener<GameState>::Bind<&ShooterView::OnGameStateChange>(*this)),
        Disposables());
    model.OnShoot().Add(engine::Delegate<Side, float>::Bind<&ShooterView::Shoot>(*this));

    // Without a camera the four shoot points stay empty, and PositionOf then reports zero for
    // them.
    if (camera != nullptr) MakeShootPoints(*camera);

    frame::ZVKReactivePropertyExtensions::AddTo(
        model.BigLaserState().Subscribe(frame::Listener<LaserState>::Bind<&ShooterView::OnBigLaserChangeState>(*this)),
        Disposables());
    model.ShootBigLaser().Add(engine::Delegate<>::Bind<&ShooterView::ShootBigLaser>(*this));

    for (const engine::Ref<engine::ui::Image>* overlay :
         {&m_colisionImg, &m_restoringImg, &m_restoredImg, &m_gameOverImg})
        SetShown(*overlay, false);
    model.OnPlayerDamaged().Add(engine::Delegate<>::Bind<&ShooterView::OnPlayerDamaged>(*this));
    model.OnGameOver().Add(engine::Delegate<>::Bind<&ShooterView::OnGameOver>(*this));

    frame::ZVKReactivePropertyExtensions::AddTo(
        model.Lives().Subscribe(frame::Listener<int>::Bind<&ShooterView::OnLives>(*this)), Disposables());
    frame::ZVKReactivePropertyExtensions::AddTo(
        model.Score().Subscribe(frame::Listener<int>::Bind<&ShooterView::OnScore>(*this)), Disposables());

    if (m_cameraCanvas) {
        m_cameraCanvas->SetWorldCamera(camera);
        m_cameraCanvas->SetPlaneDistance(CAMERA_CANVAS_PLANE_DISTANCE);
    }
    // Both closures read the member when called instead of holding a copy of the curve or
    // gradient. They capture this, so they must not outlive the screen. UpdateMarkerPosition
    // passes them on, which is why they are set before the first enemy can appear.
    m_scaleCurve = [this](float a_progress) { return m_warningScaleCurve.Evaluate(a_progress); };
    m_colorGradient = [this](float a_progress) { return m_warningColorGradient.Evaluate(a_progress); };
}

// Drops the event data and runs the action. The listener is registered with the screen's lifetime
// because the actions capture this.
void ShooterView::AssignButtonAction(engine::ui::EventTrigger& a_trigger, engine::ui::EventTriggerType a_type,
                                     std::function<void()> a_action) {
    (void)a_trigger.AddEntry(a_type).AddListener(
        GetLifetime(), [action = std::move(a_action)](engine::ui::BaseEventData&) { action(); });
}

// Without a big laser a press is ignored and no charge begins, since the model needs the beam
// object for the call.
void ShooterView::StartCharging(Side a_side) {
    if (m_bigLaser) Model().StartCharging(a_side, *m_bigLaser);
}

void ShooterView::EndCharging(Side a_side) {
    Model().EndCharging(a_side);
}

void ShooterView::BindCharges() {
    if (m_leftChargeBarFill) m_originalFillSprite = m_leftChargeBarFill->GetSprite();
    // The bar reference is captured by value because the listener outlives this call, while a_bar
    // is a parameter that does not. Notifying on subscription draws the present charge at once
    // instead of leaving the template's fill until the first change.
    const auto bind = [this](frame::ZVKReactiveProperty<float>& a_charge, engine::Ref<engine::ui::Image> a_bar) {
        frame::ZVKReactivePropertyExtensions::AddTo(
            a_charge.Subscribe(frame::Listener<float>::FromClosure(engine::BindToLifetime(
                                   GetLifetime(), [a_bar](const float& a_value) { SetFill(a_bar, a_value); })),
                               frame::NotifyOnSubscribe::Yes),
            Disposables());
    };
    bind(Model().LeftCharge(), m_leftChargeBarFill);
    bind(Model().RightCharge(), m_rightChargeBarFill);
}

// Projects the points from screen to world once and hangs them on the camera. They then follow the
// phone, and Shoot can read their positions without projecting again. The camera must already have
// its final viewport and near plane here, because later changes to those are not picked up.
void ShooterView::MakeShootPoints(engine::Camera& a_camera) {
    engine::Transform& eye = a_camera.GetTransform();
    const auto make = [&eye](const char* a_name, engine::Vector3 a_position) {
        engine::SceneObject& point = engine::CreateObject(a_name);
        point.GetTransform().SetPosition(a_position);
        (void)point.GetTransform().SetParent(&eye);
        return engine::Ref<engine::SceneObject>(point);
    };
    const float muzzleDepth = a_camera.NearClipPlane() * MUZZLE_DEPTH_OF_NEAR_PLANE;
    m_shootOriginLeft =
        make("ShootOriginLeft", a_camera.ViewportToWorldPoint({MUZZLE_LEFT_VIEWPORT_X, 0.0f, muzzleDepth}));
    m_shootOriginRight =
        make("ShootOriginRight", a_camera.ViewportToWorldPoint({MUZZLE_RIGHT_VIEWPORT_X, 0.0f, muzzleDepth}));
    // Without a crosshair the aim is the middle of the picture: a camera of 1080 by 2400 pixels
    // gives (540, 1200).
    const engine::Vector2 aim = m_gunsight
                                    ? engine::ui::RectTransformUtility::ScreenRectangle(*m_gunsight).Center()
                                    : engine::Vector2{a_camera.PixelWidth() * 0.5f, a_camera.PixelHeight() * 0.5f};
    // Both destinations use the same screen point at two depths, so they lie on one ray through
    // the crosshair. The far one is at ENEMY_DISTANCE, the same factor that places enemies in
    // InitializeEnemy.
    m_shootShortDestination = make("ShootShortDestination",
                                   a_camera.ScreenToWorldPoint({aim.x, aim.y, ShooterConstants::SHOOT_SHORT_DISTANCE}));
    m_shootLongDestination =
        make("ShootLongDestination", a_camera.ScreenToWorldPoint({aim.x, aim.y, ShooterConstants::ENEMY_DISTANCE}));
}

void ShooterView::ExtendedOnFrame() {
    // By index: a marker's alarm may not change the list, but an enemy destroyed meanwhile would.
    for (std::size_t index = 0; index < m_meteoMarkers.size(); ++index)
        UpdateMarkerPosition(*m_meteoMarkers[index]);
    Model().Update();
}

void ShooterView::ExtendedDispose() {
    // What the screen hung on the AR camera goes with the screen, not with the camera.
    for (const engine::Ref<engine::SceneObject>* point :
         {&m_shootOriginLeft, &m_shootOriginRight, &m_shootShortDestination, &m_shootLongDestination})
        if (*point) engine::Destroy(**point);
    // An object still below this screen's transform goes when the screen goes. One that was moved
    // elsewhere, as the charge particles are in GameSpecificStart, would stay behind and has to be
    // destroyed explicitly.
    const auto destroyIfMovedOff = [this](engine::SceneObject& a_object) {
        if (!a_object.GetTransform().IsChildOf(GetTransform())) engine::Destroy(a_object);
    };
    if (m_chargeParticleSystem) destroyIfMovedOff(m_chargeParticleSystem->Object());
    if (m_bigLaser) destroyIfMovedOff(m_bigLaser->Object());
}

void ShooterView::OnMobileStanding(bool a_standing) {
    if (!m_beginText) return;
    std::string text = m_beginText->Text();
    // Does nothing once GameSpecificStart has replaced the marker; then the swap below does the
    // work. When the phone stands upright, "<color=#ff3636>" becomes "<color=#00f792>", and when
    // it tilts again the code is swapped back.
    ReplaceAll(text, GYRO_OPEN, std::string(COLOR_OPEN) + RED_INTRO_COLOR + ">");
    if (a_standing)
        ReplaceAll(text, RED_INTRO_COLOR, GREEN_INTRO_COLOR);
    else
        ReplaceAll(text, GREEN_INTRO_COLOR, RED_INTRO_COLOR);
    // Compares first, so that a repeated report of the same posture does not set the label again.
    if (text != m_beginText->Text()) m_beginText->SetText(std::move(text));
}

void ShooterView::OnGameStateChange(const GameState& a_state) {
    // There is no default case: each named state returns, and only a value outside the enumeration
    // reaches the throw below. A new state has to get its own case, or it ends in that exception.
    switch (a_state) {
    case GameState::Start:
    case GameState::GameEnd:
        return;
    case GameState::Ongame: {
        // The old track is stopped before its handle is overwritten, since afterwards nothing here
        // could reach that source.
        if (m_musicAudioSource) m_musicAudioSource->Stop();
        if (m_musicCollection && AudioSources() != nullptr)
            m_musicAudioSource = AudioSources()->PlayMusic(m_musicCollection->MainTheme().Shared());
        if (m_beginText) m_beginText->Object().SetActive(false);
        // Taken once, when play begins. Later waves are spread around this direction and not
        // around where the phone points at the time. Without a camera the default forward vector
        // remains.
        if (const engine::Camera* camera = ARCamera()) m_gameCenter = camera->GetTransform().Forward();
        m_gameUp = Model().ARManager().TransformUp();
        return;
    }
    }
    throw std::out_of_range("ShooterView: no game state " + std::to_string(static_cast<int>(a_state)));
}

void ShooterView::OnBigLaserChangeState(const LaserState& a_state) {
    switch (a_state) {
    case LaserState::Resting:
        if (m_chargeParticleSystem) {
            m_chargeParticleSystem->Stop();
            m_chargeParticleSystem->Clear();
        }
        // Killing the flicker runs its OnKill, which restores the original sprite even if the
        // blink was in its empty half.
        if (m_chargeBarsFlicker.IsActive()) m_chargeBarsFlicker.Kill();
        StopChargingSound();
        return;
    case LaserState::Charging:
        if (m_chargeParticleSystem) m_chargeParticleSystem->Play();
        if (m_soundCollection && AudioSources() != nullptr)
            m_bigLaserChargingAudioSource = AudioSources()->PlaySound(m_soundCollection->BigLaserCharging().Shared());
        return;
    case LaserState::MaxPower: {
        // The handle holds one sequence, so a running flicker is ended before a new one replaces
        // it; otherwise two would set the same bars and the older could no longer be killed from
        // here.
        if (m_chargeBarsFlicker.IsActive()) m_chargeBarsFlicker.Kill();
        m_chargeBarsFlicker = engine::tween::TweenEngine::Shared()
                                  .NewSequence()
                                  .AppendCallback([this] { SetChargeBarsSprite(nullptr); })
                                  .AppendInterval(FLICKER_STEP_SECONDS)
                                  .AppendCallback([this] { SetChargeBarsSprite(m_originalFillSprite); })
                                  .AppendInterval(FLICKER_STEP_SECONDS)
                                  .SetLoops(-1)
                                  .OnKill([this] { SetChargeBarsSprite(m_originalFillSprite); })
                                  .SetLiveness(GetLifetime().Token());
        return;
    }
    // Nothing changes at this point: the flicker started at MaxPower runs on through the release
    // until Resting kills it.
    case LaserState::ReleasingMaxPower:
        return;
    }
    throw std::out_of_range("ShooterView: no laser state " + std::to_string(static_cast<int>(a_state)));
}

void ShooterView::StopChargingSound() {
    engine::AudioSource* source = m_bigLaserChargingAudioSource.Get();
    // The handle is given up on each path, even when the source is left playing, so a second call
    // finds nothing to stop.
    m_bigLaserChargingAudioSource = {};
    // The pool hands a source on once its clip has ended, and the charge lasts as long as its clip: a
    // source that plays something else now is another sound's, the beam's among them.
    if (source == nullptr || !source->IsPlaying() || !m_soundCollection) return;
    if (source->Clip().get() == m_soundCollection->BigLaserCharging().Shared().get()) source->Stop();
}

// A null sprite is a valid argument: it is the empty half of the flicker.
void ShooterView::SetChargeBarsSprite(const std::shared_ptr<engine::Sprite>& a_sprite) {
    if (m_leftChargeBarFill) m_leftChargeBarFill->SetSprite(a_sprite);
    if (m_rightChargeBarFill) m_rightChargeBarFill->SetSprite(a_sprite);
}

// Takes a shot from the pool, puts it at the muzzle of the given side, turns it and lets Init
// start it towards the near and far destinations. Init also reports from the charge whether the
// shot is light or heavy, so the sound can be chosen only after that call.
void ShooterView::Shoot(Side a_side, float a_charge) {
    if (!m_laserBase) return;
    engine::Camera* camera = ARCamera();
    LaserShoot& laser = tapgame::Pooling::GetFromPool(m_laserPool, *m_laserBase);
    engine::Transform& shot = laser.GetTransform();
    shot.SetPosition(PositionOf(a_side == Side::Left ? m_shootOriginLeft : m_shootOriginRight));
    const engine::Vector3 near = PositionOf(m_shootShortDestination);
    const engine::Vector3 up = camera != nullptr ? camera->GetTransform().Up() : engine::Vector3::Up();
    // A zero vector has no direction to look along, so without a near destination the turn is
    // skipped. The tilt stands on the right of the product and is therefore applied in the shot's
    // own axes, before the aiming rotation.
    if (near != engine::Vector3::Zero())
        shot.SetRotation(engine::Quaternion::LookRotation(near, up) *
                         engine::Quaternion::Euler(SHOT_TILT_DEGREES, 0.0f, 0.0f));
    const LaserShoot::ShootType type = laser.Init(*this, near, PositionOf(m_shootLongDestination), a_charge);
    if (!m_soundCollection) return;
    // A heavy shot uses the same clips as a light one, played at 0.4 to 0.5 of their pitch instead
    // of 0.9 to 1.1.
    if (type == LaserShoot::ShootType::Heavy)
        PlaySound(RandomClip(m_soundCollection->SmallLaser()), HEAVY_PITCH_MIN, HEAVY_PITCH_MAX);
    else
        PlaySound(RandomClip(m_soundCollection->SmallLaser()), VARIED_MIN, VARIED_MAX);
}

void ShooterView::ShootBigLaser() {
    if (m_bigLaser && m_shootLongDestination) m_bigLaser->Shoot(Model().ARManager(), *m_shootLongDestination, *this);
    // Fills the images directly and leaves the model's charges alone. The bars go down again when
    // BigLaserDecreaseCharge lowers the charges.
    SetFill(m_leftChargeBarFill, 1.0f);
    SetFill(m_rightChargeBarFill, 1.0f);
    if (m_soundCollection) PlaySound(m_soundCollection->BigLaserShoot().Shared(), VARIED_MIN, VARIED_MAX);
}

void ShooterView::BigLaserDecreaseCharge(float a_seconds) {
    // The setter below divides by a_seconds, so zero must not get through.
    if (a_seconds <= 0.0f) return;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // The tween needs a value that outlives this call, hence the member. It runs linearly from 0
    // to a_seconds in a_seconds, so it equals the elapsed time. In a 2 s drain, 0.5 s in, left is
    // 1 - 0.5 / 2 = 0.75. Both charges get that value, and the listeners from BindCharges redraw
    // the bars.
    m_drained = 0.0f;
    (void)tweens
        .To([this] { return m_drained; },
            [this, a_seconds](float a_elapsed) {
                m_drained = a_elapsed;
                const float left = 1.0f - a_elapsed / a_seconds;
                Model().LeftCharge().SetValue(left);
                Model().RightCharge().SetValue(left);
            },
            a_seconds, a_seconds)
        .SetEase(engine::tween::Ease::Linear)
        .SetLiveness(GetLifetime().Token());
    (void)ShakeContainer(a_seconds, DRAIN_SHAKE_STRENGTH, engine::tween::ShakeFade::Constant);
}

// Returns an inactive tween when there is no container, which ShakenSequence checks for.
engine::tween::Tween ShooterView::ShakeContainer(float a_seconds, float a_strength, engine::tween::ShakeFade a_fade) {
    if (!m_container) return {};
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    (void)tweens.KillTarget(m_container.Get());
    // The completion callback holds its own reference and tests it, as the container may be gone
    // by then. It returns to (0, 0) and not to the place where the shake began, because a shake
    // that cut off an earlier one starts from a displaced position.
    engine::Ref<engine::ui::RectTransform> container = m_container;
    return engine::tween::ShakeAnchored(tweens, *m_container, a_seconds, {a_strength, a_strength},
                                        {.m_vibrato = SHAKE_VIBRATO,
                                         .m_randomness = SHAKE_RANDOMNESS,
                                         .m_snapping = engine::tween::Snapping::Off,
                                         .m_fade = a_fade})
        .OnComplete([container] {
            if (container) container->SetAnchoredPosition(engine::Vector2::Zero());
        });
}

engine::tween::Sequence ShooterView::ShakenSequence() {
    engine::tween::Sequence sequence = engine::tween::TweenEngine::Shared().NewSequence();
    const engine::tween::Tween shake =
        ShakeContainer(HIT_SHAKE_SECONDS, HIT_SHAKE_STRENGTH, engine::tween::ShakeFade::FadeOut);
    // Without a container a pause of the same 2 s takes the shake's place, so the steps appended
    // by the callers keep their times.
    return shake.IsActive() ? sequence.Append(shake) : sequence.AppendInterval(HIT_SHAKE_SECONDS);
}

void ShooterView::ThrowEnemy(const ShooterWave& a_wave) {
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::Random& random = engine::Random::Shared();
    // Each enemy gets its own sequence and its own draw, so an entry with count 3 may appear after
    // 0, 2 and 2 seconds. The kind is copied into the callback because a_wave is a reference that
    // may be gone when the delay ends.
    for (const auto& [kind, count] : a_wave)
        for (int index = 0; index < count; ++index) {
            const auto delay = static_cast<float>(random.Range(0, MAX_SPAWN_DELAY_SECONDS));
            (void)tweens.NewSequence()
                .AppendInterval(delay)
                .AppendCallback([this, type = kind] { GenerateEnemy(type); })
                .SetLiveness(GetLifetime().Token());
        }
}

// Takes an enemy from its pool, gives it a model if it has none, wires it and sends it along its
// path. Kinds other than Giant share the minor enemy's pool, and the kind itself is passed to
// Initialize. A missing template means that no enemy appears.
void ShooterView::GenerateEnemy(SpaceEnemyType a_kind) {
    engine::Camera* camera = ARCamera();
    ISpaceEnemy* spawned = nullptr;
    if (a_kind == SpaceEnemyType::Giant) {
        if (!m_giantSpaceEnemy) return;
        GiantSpaceEnemy& enemy = tapgame::Pooling::GetFromPool(m_giantEnemyPool, *m_giantSpaceEnemy);
        // A reused enemy keeps the model of its first use. Its handlers must therefore be gone
        // before it returns here, or InitializeEnemy would add them a second time.
        if (!enemy.HasModel()) enemy.Construct(std::make_shared<GiantSpaceEnemyModel>(camera));
        const EnemyPath path = InitializeEnemy(enemy);
        enemy.TypedModel().Initialize(path.m_start, path.m_end);
        spawned = &enemy;
    } else {
        if (!m_minorEnemyBase) return;
        MinorSpaceEnemy& enemy = tapgame::Pooling::GetFromPool(m_minorEnemyPool, *m_minorEnemyBase);
        if (!enemy.HasModel()) {
            // Without a sound collection the model is built with an empty clip list and an empty
            // clip reference.
            ClipList robot;
            engine::AssetRef<engine::AudioClip> heal;
            if (m_soundCollection) {
                robot = m_soundCollection->RobotVocalization();
                heal = m_soundCollection->MinorSpaceEnemyHeal();
            }
            enemy.Construct(std::make_shared<MinorSpaceEnemyModel>(camera, std::move(robot), std::move(heal)));
        }
        const EnemyPath path = InitializeEnemy(enemy);
        enemy.TypedModel().Initialize(path.m_start, path.m_end, a_kind);
        spawned = &enemy;
    }
    // Either branch above returns or sets spawned, so it is not null here. The turn comes after
    // Initialize has received the path, because the facing depends on where the enemy stands.
    if (camera != nullptr) spawned->Transform().LookAt(camera->GetTransform().Position(), m_gameUp);
}

// Connects the enemy's model to the screen and the game, picks its path, makes it active and pairs
// it with a marker. Whatever is added here, OnEnemyDestroyed has to remove.
ShooterView::EnemyPath ShooterView::InitializeEnemy(ISpaceEnemy& a_enemy) {
    SpaceEnemyModel& model = a_enemy.Model();
    ZVKShooterGameModel& game = Model();
    model.EnemyDestroyed().Add(engine::Delegate<SpaceEnemyModel&>::Bind<&ShooterView::OnEnemyDestroyed>(*this));
    model.OnHitPlayer().Add(engine::Delegate<>::Bind<&ZVKShooterGameModel::HitPlayer>(game));
    model.OnEnemyDestroyedByPlayer().Add(engine::Delegate<int>::Bind<&ZVKShooterGameModel::UpdateScore>(game));

    engine::Random& random = engine::Random::Shared();
    // Pitch and yaw are drawn independently around the recorded centre. With both at 0 the enemy
    // starts at m_gameCenter times ENEMY_DISTANCE, measured from the world's origin; other draws
    // turn that vector without changing its length.
    const float pitch = random.Range(-ShooterConstants::ENEMY_APPEAR_ANGLE, ShooterConstants::ENEMY_APPEAR_ANGLE);
    const float yaw = random.Range(-ShooterConstants::ENEMY_APPEAR_ANGLE, ShooterConstants::ENEMY_APPEAR_ANGLE);
    EnemyPath path;
    path.m_start = engine::Quaternion::Euler(pitch, yaw, 0.0f) * m_gameCenter * ShooterConstants::ENEMY_DISTANCE;
    if (const engine::Camera* camera = ARCamera()) {
        const engine::Transform& eye = camera->GetTransform();
        // The end is a point on the near plane in front of the camera at the moment of spawning.
        // It is not recomputed here when the phone moves later.
        path.m_end = eye.Position() + eye.Forward() * camera->NearClipPlane();
    }

    engine::SceneObject& object = a_enemy.SceneObject();
    (void)object.GetTransform().SetParent(&GetTransform());
    // An inactive object counts as free in the pool, so activating the enemy also marks it as
    // taken.
    object.SetActive(true);

    if (m_meteorMarkerBase) {
        MeteorMarker& marker = MeteorMarker::TakeFree(m_meteoriteMarkerPool, *m_meteorMarkerBase);
        // The pairs are held by pointer so that their addresses stay put while the vector grows or
        // loses elements. The visibility callback below keeps a reference to its pair and relies
        // on that.
        MeteorMarkerPair& pair = *m_meteoMarkers.emplace_back(std::make_unique<MeteorMarkerPair>(a_enemy, marker));
        pair.OnProximityAlarm().Add(engine::Delegate<>::Bind<&ShooterView::PlayProximityAlarm>(*this));
        model.SetOnChangeVisible(engine::BindToLifetime(
            GetLifetime(), [this, &pair](EnemyVisibility a_visibility) { OnChangeVisible(pair, a_visibility); }));
    }
    return path;
}

void ShooterView::OnChangeVisible(MeteorMarkerPair& a_pair, EnemyVisibility a_visibility) {
    MeteorMarker* marker = a_pair.Marker();
    switch (a_visibility) {
    case EnemyVisibility::OnCamera:
    case EnemyVisibility::Inactive:
        if (marker != nullptr) marker->Disable();
        return;
    case EnemyVisibility::OutsideCamera:
        if (marker != nullptr) marker->Enable();
        // Places the marker at once, so that it does not show at its previous spot until the next
        // frame's update.
        UpdateMarkerPosition(a_pair);
        return;
    }
    throw std::out_of_range("ShooterView: no enemy visibility " + std::to_string(static_cast<int>(a_visibility)));
}

void ShooterView::UpdateMarkerPosition(MeteorMarkerPair& a_pair) {
    const engine::Camera* camera = ARCamera();
    if (camera != nullptr && m_shooterCanvasScaler)
        a_pair.UpdatePosition(m_scaleCurve, m_colorGradient, *camera, *m_shooterCanvasScaler);
}

void ShooterView::PlayProximityAlarm() {
    if (m_soundCollection && AudioSources() != nullptr)
        (void)AudioSources()->PlaySound(m_soundCollection->InminentCollision().Shared());
}

void ShooterView::OnEnemyDestroyed(SpaceEnemyModel& a_model) {
    if (m_soundCollection) PlaySound(RandomClip(m_soundCollection->EnemyDestruction()), VARIED_MIN, VARIED_MAX);
    // Finds the pair by the identity of its model, not by value.
    const auto pair = std::ranges::find_if(m_meteoMarkers, [&a_model](const std::unique_ptr<MeteorMarkerPair>& a_pair) {
        return &a_pair->Enemy().Model() == &a_model;
    });
    if (pair != m_meteoMarkers.end()) {
        (*pair)->Terminate();
        // Destroys the pair that the visibility callback refers to. That callback is replaced with
        // an empty one further down, before the enemy can be used again.
        m_meteoMarkers.erase(pair);
    }
    ZVKShooterGameModel& game = Model();
    // Each removal names the same method and object as the matching Add in InitializeEnemy. A
    // handler left behind would run twice after the enemy's next use, for example scoring one kill
    // double.
    a_model.EnemyDestroyed().Remove(engine::Delegate<SpaceEnemyModel&>::Bind<&ShooterView::OnEnemyDestroyed>(*this));
    a_model.OnHitPlayer().Remove(engine::Delegate<>::Bind<&ZVKShooterGameModel::HitPlayer>(game));
    a_model.OnEnemyDestroyedByPlayer().Remove(engine::Delegate<int>::Bind<&ZVKShooterGameModel::UpdateScore>(game));
    a_model.SetOnChangeVisible([](EnemyVisibility) {});
    // Asked after the erase, so the enemy just destroyed no longer counts.
    if (m_meteoMarkers.empty()) game.View_allEnemiesDestroyed();
}

// Compares object addresses, first in the minor pool and then in the giant one. True means that an
// enemy was damaged, not that it was destroyed.
bool ShooterView::FindAndDestroyEnemy(const engine::SceneObject& a_object, float a_damage) {
    SpaceEnemyModel* hit = nullptr;
    for (const engine::Ref<MinorSpaceEnemy>& enemy : m_minorEnemyPool)
        if (enemy && &enemy->Object() == &a_object && enemy->HasModel()) {
            hit = &enemy->Model();
            break;
        }
    if (hit == nullptr)
        for (const engine::Ref<GiantSpaceEnemy>& enemy : m_giantEnemyPool)
            if (enemy && &enemy->Object() == &a_object && enemy->HasModel()) {
                hit = &enemy->Model();
                break;
            }
    if (hit == nullptr) return false;
    // Called after the search loops have ended, because damage can set off OnEnemyDestroyed and
    // other handlers, which should not run in the middle of walking a pool.
    hit->Damage(a_damage);
    return true;
}

void ShooterView::LaserCollisionDetectedRegularLasers(LaserShoot& a_laser, engine::SceneObject& a_object) {
    // A shot that touches something other than an enemy returns here, without sound and without
    // HitTarget being told.
    if (!FindAndDestroyEnemy(a_object, a_laser.DamagePower())) return;
    if (m_soundCollection) PlaySound(RandomClip(m_soundCollection->EnemyImpact()), VARIED_MIN, VARIED_MAX);
    a_laser.HitTarget();
}

void ShooterView::LaserCollisionDetectedBigLasers(engine::SceneObject& a_object) {
    // The beam deals a fixed damage regardless of charge and is not told of the hit, unlike a
    // regular shot.
    if (!FindAndDestroyEnemy(a_object, ShooterConstants::DMG_BIG_LASER)) return;
    if (m_soundCollection)
        PlaySound(RandomClip(m_soundCollection->EnemyImpact()), BEAM_IMPACT_PITCH_MIN, BEAM_IMPACT_PITCH_MAX);
}

// Plays the shield's breakdown as one sequence: the collision image and red ship at once, the
// restoring image at 3 s, the restored image at 6 s and ShieldsRestored at 6.5 s. Each animated
// widget that is missing is replaced by a pause of equal length, so the model hears back at the
// same time either way.
void ShooterView::OnPlayerDamaged() {
    if (m_soundCollection && AudioSources() != nullptr)
        (void)AudioSources()->PlaySound(m_soundCollection->PlayerImpact().Shared());
    SetShown(m_colisionImg, true);
    ColourShip(SHIP_RED);

    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::tween::Sequence sequence = ShakenSequence();
    (void)sequence.AppendInterval(COLLISION_SHOWN_SECONDS).AppendCallback([this] {
        SetShown(m_colisionImg, false);
        SetShown(m_restoringImg, true);
    });
    if (m_shieldBar) {
        m_shieldBar->SetFillAmount(0.0f);
        engine::tween::Tween fill =
            engine::tween::Fill(tweens, *m_shieldBar, 1.0f, SHIELD_FILL_SECONDS).SetEase(engine::tween::Ease::Linear);
        (void)fill.OnUpdate([this, fill] {
            ColourShip(engine::Color::Lerp(SHIP_RED, engine::Color::White(), fill.Elapsed() / SHIELD_FILL_SECONDS));
        });
        (void)sequence.Append(fill);
    } else {
        (void)sequence.AppendInterval(SHIELD_FILL_SECONDS);
    }
    (void)sequence.AppendCallback([this] {
        // Sets plain white explicitly: without a shield bar no update has recoloured the ship.
        ColourShip(engine::Color::White());
        SetShown(m_restoringImg, false);
        SetShown(m_restoredImg, true);
    });
    if (m_restoredImg) {
        // The cast is unchecked and relies on a UI image having a RectTransform.
        auto& restored = static_cast<engine::ui::RectTransform&>(m_restoredImg->GetTransform());
        (void)sequence.Append(engine::tween::PunchAnchored(
            tweens, restored, RESTORED_PUNCH, RESTORED_PUNCH_SECONDS,
            {.m_vibrato = RESTORED_PUNCH_VIBRATO, .m_elasticity = 1.0f, .m_snapping = engine::tween::Snapping::Off}));
    } else {
        (void)sequence.AppendInterval(RESTORED_PUNCH_SECONDS);
    }
    (void)sequence.AppendInterval(RESTORED_PUNCH_SECONDS)
        .AppendCallback([this] {
            SetShown(m_restoredImg, false);
            // Comes last, once the overlay is hidden, so the model learns of the restored shield
            // when the display is done with it. The sequence is bound to the screen's lifetime
            // because its callbacks use this.
            Model().ShieldsRestored();
        })
        .SetLiveness(GetLifetime().Token());
}

void ShooterView::OnGameOver() {
    if (m_soundCollection && AudioSources() != nullptr)
        (void)AudioSources()->PlaySound(m_soundCollection->PlayerDestruction().Shared());
    SetShown(m_gameOverImg, true);
    ColourShip(SHIP_RED);
    (void)ShakenSequence()
        .AppendInterval(GAME_OVER_WAIT_SECONDS)
        .AppendCallback([this] { Model().GoToResultScreen(); })
        .SetLiveness(GetLifetime().Token());
}

void ShooterView::OnLives(const int& a_lives) {
    if (m_livesUIManager != nullptr) (void)m_livesUIManager->UpdateLives(a_lives);
}

void ShooterView::OnScore(const int& a_score) {
    if (tapgame::GameCommonGUI* gui = GetGameCommonGUI()) gui->PunchScore(a_score);
}

void ShooterView::ColourShip(engine::Color a_color) {
    for (const engine::Ref<engine::ui::Image>& image : m_shipUIImages)
        if (image) image->SetColor(a_color);
}

// Varies pitch and volume so that repeated shots and hits do not sound identical. Both are set on
// the source after playback has been requested, since the source is known only then. Without audio
// sources or a clip nothing is played.
void ShooterView::PlaySound(const std::shared_ptr<engine::AudioClip>& a_clip, float a_minPitch, float a_maxPitch) {
    if (AudioSources() == nullptr || !a_clip) return;
    engine::Random& random = engine::Random::Shared();
    engine::AudioSource& source = AudioSources()->PlaySound(a_clip);
    source.SetPitch(random.Range(a_minPitch, a_maxPitch));
    source.SetVolume(random.Range(VARIED_MIN, VARIED_MAX));
}

// A missing image is ignored, which lets callers switch overlays without checking them first.
void ShooterView::SetShown(const engine::Ref<engine::ui::Image>& a_image, bool a_shown) {
    if (a_image) a_image->Object().SetActive(a_shown);
}

} // namespace arcade
