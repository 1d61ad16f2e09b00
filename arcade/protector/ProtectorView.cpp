/*
 * Runs one round of the game, from briefing to result, as a state machine on m_gameState.
 * GameSpecificStart hides the templates, wires the callbacks and enters Intro; the start button
 * moves on to Game, where each frame wipes oil, drops finished stains and throws new trash from
 * pools. Hits come back through OnTrashCollision, which freezes time, clears the field and, with
 * no lives left, enters End. Callbacks and tween sequences are tied to m_lifetime, so ending it in
 * ExtendedDispose cuts them off together.
 */
#include "arcade/protector/ProtectorView.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "arcade/effects/VariedSound.h"
#include "arcade/minigames/EndBriefing.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "services/ar/IARManager.h"

namespace arcade {
namespace {

constexpr float CAN_SPEED = 0.7f;
// Cans start between 5 and 7.5 units above the turtle and up to 3.2 units to either side, along
// the turtle's own axes.
constexpr float CAN_HEIGHT_MIN = 5.0f;
constexpr float CAN_HEIGHT_MAX = 7.5f;
constexpr float CAN_SIDE = 3.2f;
constexpr float HOLDER_SIDE = 8.0f;
constexpr float HOLDER_TIME_TO_REACH = 12.0f;
constexpr float OIL_TANK_OFFSET_DOWN = 6.0f;
constexpr float OIL_RELEASE_HEIGHT = 1.5f;
// Both oil distances are multiplied by the drop's scale: at 0.025, drops are set 0.25 units apart
// and need about 0.0156 units of clearance.
constexpr float OIL_STEP = 10.0f;
constexpr float OIL_CLEARANCE = 0.625f;
constexpr float WORLD_CANVAS_DISTANCE = 1000.0f;
constexpr float WORLD_CANVAS_FOLLOW = 50.0f;
constexpr float BRIEFING_PLANE_DISTANCE = 1.6f;
constexpr float HIT_FREEZE_WAIT = 0.15f;
constexpr float HIT_FLASH_SECONDS = 0.025f;
constexpr float HUD_SHAKE_SECONDS = 1.0f;
constexpr float HUD_SHAKE_STRENGTH = 50.0f;
constexpr int HUD_SHAKE_VIBRATO = 100;
constexpr const char* OIL_NAME = "Oil";
constexpr int END_WORLD = 1;

// The rotation about the vertical by a camera's yaw.
engine::Quaternion YawOf(const engine::Transform& a_camera) {
    return engine::Quaternion::Euler(0.0f, a_camera.EulerAngles().y, 0.0f);
}

} // namespace

// Copies only the serialized references. Pools, stains, timers, round counts, the game state and
// the lifetime start from their defaults, so a copy does not share a running game. A new
// serialized field has to be added here as well as in SerializedFields.
ProtectorView::ProtectorView(const ProtectorView& a_other)
    : CopyableComponent(a_other), m_blurCamera(a_other.m_blurCamera), m_liveIconFull(a_other.m_liveIconFull),
      m_gameStartButton(a_other.m_gameStartButton), m_textDamage(a_other.m_textDamage), m_flash(a_other.m_flash),
      m_gameStartGUI(a_other.m_gameStartGUI), m_gameStartCanvas(a_other.m_gameStartCanvas),
      m_gameStartOverlay(a_other.m_gameStartOverlay), m_target(a_other.m_target), m_oilParticle(a_other.m_oilParticle),
      m_oilTank(a_other.m_oilTank), m_plasticBag(a_other.m_plasticBag), m_holders(a_other.m_holders),
      m_can(a_other.m_can), m_bottle(a_other.m_bottle), m_worldCanvas(a_other.m_worldCanvas),
      m_gameProtectorEnviroment(a_other.m_gameProtectorEnviroment),
      m_protectMusicCollection(a_other.m_protectMusicCollection),
      m_protectSoundCollection(a_other.m_protectSoundCollection) {}

// Two decay curves that meet at about 3 s: the first gives 3.89 s after round 1 and about 3 s
// after round 10, and from there the second shrinks more slowly, to about 2.4 s after round 20.
// The previous interval picks the curve, so a_current has to be the value from the round before.
float ProtectorView::NextCanInterval(int a_round, float a_current) {
    const auto round = static_cast<float>(a_round);
    return a_current > 3.0f ? 4.0f * std::pow(0.97164166f, round) : 3.0f * std::pow(0.977852f, round - 10.0f);
}

// The same scheme as for cans, with the curves meeting at about 3.2 s after round 12; round 1
// gives about 4.82 s.
float ProtectorView::NextHolderInterval(int a_round, float a_current) {
    const auto round = static_cast<float>(a_round);
    return a_current > 3.2f ? 5.0f * std::pow(0.96349245f, round) : 3.2f * std::pow(0.98084146f, round - 12.0f);
}

// For an even draw this is one object in 75% of rounds, two in 15% and three in 10%. A draw of
// exactly 0.75 already gives two, and 0.9 gives three.
int ProtectorView::ObjectsForDraw(float a_draw) {
    if (a_draw < 0.75f) return 1;
    if (a_draw < 0.9f) return 2;
    return 3;
}

// Until CanvasConfiguration has run there is no lives display, and the full count is reported.
int ProtectorView::LivesLeft() const noexcept {
    return m_lifesUI != nullptr ? m_lifesUI->RemainingLives() : tapgame::GameCanvasConfigurationLives::LIVES;
}

std::unique_ptr<tapgame::IGameCanvasConfiguration> ProtectorView::CanvasConfiguration(tapgame::GameCommonGUI& a_gui) {
    auto lives = std::make_unique<tapgame::GameCanvasConfigurationLives>(m_liveIconFull.Shared(), a_gui);
    // Ownership goes to the caller with the return value; m_lifesUI only observes the object and
    // is valid as long as the caller keeps it.
    m_lifesUI = lives.get();
    return lives;
}

void ProtectorView::GameSpecificStart() {
    frame::ZVKReactivePropertyExtensions::AddTo(Model().Score().Subscribe(frame::Listener<int>::FromClosure(
                                                    engine::BindToLifetime(m_lifetime,
                                                                           [this](int a_score) {
                                                                               if (tapgame::GameCommonGUI* gui =
                                                                                       GetGameCommonGUI())
                                                                                   gui->PunchScore(a_score);
                                                                           }))),
                                                Disposables());

    engine::Camera* camera = ARCamera();
    if (camera != nullptr) {
        // The AR camera draws every layer except OIL.
        camera->SetCullingMask(~engine::LayerMask::FromLayer(engine::Layers::OIL));
        if (m_worldCanvas) m_worldCanvas->SetWorldCamera(camera);
        if (m_gameStartCanvas) {
            m_gameStartCanvas->SetWorldCamera(camera);
            m_gameStartCanvas->SetPlaneDistance(BRIEFING_PLANE_DISTANCE);
        }
        // The blur camera takes over the far plane and aspect once, here; its position and
        // rotation are renewed every frame in ExtendedOnFrame.
        if (m_blurCamera) {
            m_blurCamera->SetFarClipPlane(camera->FarClipPlane());
            m_blurCamera->SetAspect(camera->Aspect());
        }
    }

    if (m_textDamage) m_textDamage->SetActive(false);
    if (m_target) m_target->Object().SetActive(false);
    // The can, holder, tank and oil drop in the scene serve as templates for the pools. They are
    // switched off here, which is why each throw activates the object it gets.
    for (engine::SceneObject* hidden :
         {m_oilParticle ? &m_oilParticle->Object() : nullptr, m_oilTank ? &m_oilTank->Object() : nullptr,
          m_plasticBag ? &m_plasticBag->Object() : nullptr, m_holders ? &m_holders->Object() : nullptr,
          m_can ? &m_can->Object() : nullptr, m_bottle.Get()})
        if (hidden != nullptr) hidden->SetActive(false);

    // The hit callback has to be in place before StartGame activates the turtle, since its trigger
    // reports through this model.
    if (m_target)
        m_target->Construct(std::make_shared<ProtectorTargetController>(
            engine::BindToLifetime(m_lifetime, [this] { OnTrashCollision(); })));

    // Notifying on subscription runs the Intro case at once, which shows the panel and arms the
    // start button. Intro is not entered in any other way, so the button gets its listener once.
    frame::ZVKReactivePropertyExtensions::AddTo(
        m_gameState.Subscribe(frame::Listener<ProtectorState>::Bind<&ProtectorView::OnChangeGameState>(*this),
                              frame::NotifyOnSubscribe::Yes),
        Disposables());

    if (m_flash) m_flash->SetEnabled(false);
    if (m_protectMusicCollection && AudioSources() != nullptr)
        m_briefingAudioSource = AudioSources()->PlayMusic(m_protectMusicCollection->BriefingTheme().Shared());
    if (m_gameProtectorEnviroment) (void)engine::Instantiate(m_gameProtectorEnviroment, &Object());

    if (m_worldCanvas && m_worldCanvas->GetTransform().Parent() != nullptr)
        m_worldCanvas->GetTransform().Parent()->SetPosition(WorldCanvasPlace());
}

// A point 1000 units from the world origin in the direction of the camera's yaw. Pitch and roll
// are dropped, so the canvas stays at height zero however the device is tilted, and the camera's
// position is not added.
engine::Vector3 ProtectorView::WorldCanvasPlace() const {
    const engine::Camera* camera = ARCamera();
    if (camera == nullptr) return {0.0f, 0.0f, WORLD_CANVAS_DISTANCE};
    return YawOf(camera->GetTransform()) * engine::Vector3{0.0f, 0.0f, WORLD_CANVAS_DISTANCE};
}

void ProtectorView::OnChangeGameState(const ProtectorState& a_state) {
    switch (a_state) {
    case ProtectorState::Intro:
        if (m_gameStartGUI) m_gameStartGUI->SetActive(true);
        if (m_gameStartCanvas) m_gameStartCanvas->Object().SetActive(true);
        if (m_gameStartButton)
            (void)m_gameStartButton->OnClick().AddListener(m_lifetime,
                                                           [this] { m_gameState.SetValue(ProtectorState::Game); });
        return;
    case ProtectorState::Game:
        StartGame();
        return;
    case ProtectorState::End: {
        // The delay runs on game time, which the last hit has just stopped, so the two seconds
        // begin to count when the freeze is over.
        engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
        (void)tweens.NewSequence()
            .AppendInterval(END_DELAY_SECONDS)
            .AppendCallback([this] { Model().EndGame(END_WORLD); })
            .SetLiveness(m_lifetime.Token());
        return;
    }
    default:
        throw std::out_of_range("a_state");
    }
}

// Order matters for the turtle: it is placed toward the world canvas where the briefing left it,
// and the canvas is no longer moved once the state is Game.
void ProtectorView::StartGame() {
    Model().InitStopwatch();
    (void)EndBriefing(AudioSources(),
                      {m_briefingAudioSource.Get(),
                       m_protectMusicCollection ? m_protectMusicCollection->MusicMain().Shared() : nullptr,
                       m_gameStartOverlay.Get(), m_gameStartCanvas ? &m_gameStartCanvas->Object() : nullptr},
                      m_lifetime);
    if (m_gameStartGUI) m_gameStartGUI->SetActive(false);
    if (m_target) m_target->Object().SetActive(true);

    engine::Camera* camera = ARCamera();
    if (camera != nullptr && m_target) {
        const engine::Transform& eye = camera->GetTransform();
        // Kept for the whole game: OilPlace spreads the drops in the plane facing this direction,
        // even after the player has turned.
        m_forwardOnStart = eye.Forward();
        const engine::Vector3 front =
            m_worldCanvas ? m_worldCanvas->GetTransform().Position() - eye.Position() : m_forwardOnStart;
        engine::Transform& target = m_target->GetTransform();
        // Normalizing keeps the turtle exactly 5 units from the camera, although the canvas it is
        // lined up with is far away.
        target.SetPosition(eye.Position() + front.Normalized() * DISTANCE_TARGET_TO_CAMERA);
        target.LookAt(eye, engine::Vector3::Up());
        // LookAt turns the turtle's forward axis to the camera; the half turn about the vertical
        // then points it away from the player.
        target.SetRotation(target.Rotation() * engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()));
    }

    const float now = engine::Time::TimeSinceStart();
    m_timeLastCan = now;
    // The head start puts off the first holders. With a start at 100 s, cans come after 104 s, but
    // holders only after 110 s: 5 s of head start plus the 5 s interval.
    m_timeLastHolder = now + INITIAL_TIME_BETWEEN_HOLDERS;
    ThrowOilTank();
}

void ProtectorView::ExtendedOnFrame() {
    engine::Camera* camera = ARCamera();
    if (camera != nullptr && m_blurCamera) {
        engine::Transform& blur = m_blurCamera->GetTransform();
        blur.SetPosition(camera->GetTransform().Position());
        blur.SetRotation(Model().ARManager().TranslateRotation(camera->GetTransform().Rotation()));
    }
    switch (m_gameState.Value()) {
    case ProtectorState::Intro:
        FollowCameraLazily();
        return;
    case ProtectorState::Game:
        // Wiping comes before dropping, so a stain that this frame's touch makes ready to
        // disappear can go in the same frame.
        WipeOil();
        DropWipedStains();
        Generator();
        return;
    case ProtectorState::End:
        return;
    default:
        throw std::out_of_range("ProtectorView: a game state outside the enumeration");
    }
}

// The canvas trails the camera at a speed that grows with the yaw gap: 10 degrees at a 0.02 s
// frame allow 50 * 10 * 0.02 = 10 units, and no gap means no movement. DeltaAngle takes the short
// way round, so 350 and 10 degrees are 20 apart.
void ProtectorView::FollowCameraLazily() {
    engine::Camera* camera = ARCamera();
    if (camera == nullptr || !m_worldCanvas) return;
    engine::Transform& canvas = m_worldCanvas->GetTransform();
    engine::Transform* parent = canvas.Parent();
    const engine::Transform& eye = camera->GetTransform();
    const float yawGap = std::abs(engine::Mathf::DeltaAngle(canvas.LocalEulerAngles().y, eye.EulerAngles().y));
    const float step = WORLD_CANVAS_FOLLOW * yawGap * engine::Time::DeltaTime();
    if (parent != nullptr)
        parent->SetPosition(engine::Vector3::MoveTowards(parent->Position(), WorldCanvasPlace(), step));
    // Read after the parent has moved, since that carries the canvas along. A zero vector has no
    // direction to look in, so the rotation is then left alone.
    const engine::Vector3 toCanvas = canvas.Position() - eye.Position();
    if (toCanvas == engine::Vector3::Zero()) return;
    canvas.SetRotation(engine::Quaternion::RotateTowards(canvas.Rotation(), engine::Quaternion::LookRotation(toCanvas),
                                                         step * engine::Mathf::Rad2Deg));
}

// Acts only in the frame the press begins, so holding or dragging wipes nothing more. The cast is
// a thick ray of 0.35 units radius without a length limit, and one touch can take several drops.
void ProtectorView::WipeOil() {
    if (!engine::Input::IsInstalled() || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = ARCamera();
    if (camera == nullptr) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    bool wiped = false;
    for (const engine::RaycastHit& hit :
         engine::Physics::World().SphereCastAll(ray, FINGER_COLLISION_RADIUS, engine::Mathf::Infinity)) {
        engine::Collider* collider = hit.m_collider.Get();
        // GenerateOilStain gives the drops this name; changing it in one place only would make oil
        // impossible to wipe.
        if (collider == nullptr || collider->Object().Name() != OIL_NAME) continue;
        auto* particle = collider->Object().GetComponent<OilParticle>();
        if (particle == nullptr) continue;
        if (const std::shared_ptr<OilStain> stain = particle->GetOilStain()) {
            stain->RemoveParticle(*particle);
            wiped = true;
        }
    }
    // One sound for the whole touch, however many drops went. The points come separately, from the
    // callback that GenerateOilStain adds to each stain.
    if (wiped && m_protectSoundCollection)
        PlayVaried(AudioSources(), RandomClip(m_protectSoundCollection->DestroyElement()));
}

void ProtectorView::DropWipedStains() {
    // Walks from the back, so erasing an entry does not shift those still to be visited. The local
    // shared_ptr keeps the stain alive through Kill, and the entry is erased only if it still
    // holds that stain.
    for (std::size_t index = m_oilStains.size(); index-- > 0;) {
        const std::shared_ptr<OilStain> stain = m_oilStains[index];
        if (!stain->ReadyToDisappear()) continue;
        stain->Kill();
        if (index < m_oilStains.size() && m_oilStains[index] == stain)
            m_oilStains.erase(m_oilStains.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Cans and holders run on separate timers. Each timer restarts from the current time and throws at
// most one round per call, so a long frame delays the rounds after it and does not bring several
// at once.
void ProtectorView::Generator() {
    engine::Random& random = engine::Random::Shared();
    const float now = engine::Time::TimeSinceStart();
    if (now > m_timeLastCan + m_timeBetweenCans) {
        m_timeLastCan = now;
        ++m_canRounds;
        // The counter is raised first: the first round asks for the interval after round 1 and
        // passes in the initial 4 s, which selects the first curve.
        m_timeBetweenCans = NextCanInterval(m_canRounds, m_timeBetweenCans);
        engine::Log::Message("Cans: " + std::to_string(m_canRounds) + " - Speed: " + std::to_string(m_timeBetweenCans));
        for (int count = ObjectsForDraw(random.Range(0.0f, 1.0f)); count > 0; --count)
            ThrowCan();
    }
    if (now > m_timeLastHolder + m_timeBetweenHolders) {
        m_timeLastHolder = now;
        ++m_holderRounds;
        m_timeBetweenHolders = NextHolderInterval(m_holderRounds, m_timeBetweenHolders);
        engine::Log::Message("Holders: " + std::to_string(m_holderRounds) +
                             " - Speed: " + std::to_string(m_timeBetweenHolders));
        for (int count = ObjectsForDraw(random.Range(0.0f, 1.0f)); count > 0; --count)
            ThrowHolder();
    }
}

// Shared by cans and holders. The lifetime binding matters because the pooled objects hold on to
// this action, which uses the view.
std::function<void()> ProtectorView::DissolvedAction() {
    return engine::BindToLifetime(m_lifetime, [this] {
        if (m_protectSoundCollection)
            PlayVaried(AudioSources(), RandomClip(m_protectSoundCollection->DestroyElement()));
        Model().IncreaseScore(DISSOLVED_SCORE);
    });
}

void ProtectorView::ThrowCan() {
    if (!m_can || !m_target) return;
    engine::Random& random = engine::Random::Shared();
    // The pool may hand back an object from an earlier throw, so its active state, target,
    // position and dissolve action are all set again.
    Can& can = tapgame::Pooling::GetFromPool(m_cansPool, *m_can);
    can.Object().SetActive(true);
    engine::Transform& target = m_target->GetTransform();
    can.Initializate(target, CAN_SPEED);
    const float up = random.Range(CAN_HEIGHT_MIN, CAN_HEIGHT_MAX);
    const float side = random.Range(-CAN_SIDE, CAN_SIDE);
    can.GetTransform().SetPosition(target.Position() + target.Up() * up + target.Right() * side);
    if (m_protectSoundCollection) PlayVaried(AudioSources(), RandomClip(m_protectSoundCollection->CanThrown()));
    can.SetOnDestroy(DissolvedAction());
}

// Holders start 8 units to the turtle's right and are given 12 s to reach it. Without a camera
// there is no facing to work out, and nothing is thrown.
void ProtectorView::ThrowHolder() {
    engine::Camera* camera = ARCamera();
    if (!m_holders || !m_target || camera == nullptr) return;
    engine::Random& random = engine::Random::Shared();
    Holders& holder = tapgame::Pooling::GetFromPool(m_holdersPool, *m_holders);
    holder.Object().SetActive(true);
    engine::Transform& target = m_target->GetTransform();
    const engine::Vector3 start = target.Position() + target.Right() * HOLDER_SIDE;
    const engine::Vector3 approach = target.Position() - camera->GetTransform().Position();
    // Faces along the line from the camera to the turtle; if the two coincide there is no such
    // line, and no rotation is used.
    const engine::Quaternion look = approach == engine::Vector3::Zero() ? engine::Quaternion::Identity()
                                                                        : engine::Quaternion::LookRotation(approach);
    const int angle = random.Range(-45, 45);
    // A tilt of up to 45 degrees either way, turned upside down about half the time: 30 stays 30
    // or becomes 210.
    const auto roll = static_cast<float>(random.Range(0.0f, 1.0f) > 0.5f ? angle + 180 : angle);
    holder.Initializate(target, *camera, start, look * engine::Quaternion::AngleAxis(roll, engine::Vector3::Forward()),
                        HOLDER_TIME_TO_REACH);
    holder.SetOnDestroy(DissolvedAction());
}

// Called once, at the start of play. The tank keeps the callback and passes itself in, so each
// stain begins where the tank is at that moment.
void ProtectorView::ThrowOilTank() {
    engine::Camera* camera = ARCamera();
    if (!m_oilTank || !m_target || camera == nullptr) return;
    OilTank& tank = tapgame::Pooling::GetFromPool(m_oilTanksPool, *m_oilTank);
    tank.Object().SetActive(true);
    tank.Initializate(*camera, m_target->GetTransform(),
                      engine::BindToLifetime(m_lifetime, [this](OilTank& a_tank) { GenerateOilStain(a_tank); }),
                      OIL_TANK_OFFSET_DOWN);
}

// Picks a place one step from a drop already laid, at a random angle. a_placed must not be empty,
// which GenerateOilStain ensures by placing the first drop itself.
engine::Vector3 ProtectorView::OilPlace(const std::vector<engine::Ref<OilParticle>>& a_placed, float a_step) const {
    engine::Random& random = engine::Random::Shared();
    const engine::Quaternion facing = m_forwardOnStart == engine::Vector3::Zero()
                                          ? engine::Quaternion::Identity()
                                          : engine::Quaternion::LookRotation(m_forwardOnStart);
    const int placed = static_cast<int>(a_placed.size());
    // Only drops of this stain count as crowding; other colliders near the candidate, such as
    // another stain's, are ignored.
    std::unordered_set<const engine::SceneObject*> stain;
    for (const engine::Ref<OilParticle>& particle : a_placed)
        if (particle) stain.insert(&particle->Object());
    engine::Vector3 candidate{};
    for (int draw = 0; draw < MAX_OIL_PLACE_DRAWS; ++draw) {
        // With one or two drops the stain grows from the first; after that a random earlier drop
        // is the starting point, which gives it an irregular outline.
        const int from = placed <= 2 ? 0 : random.Range(0, placed - 1);
        const float angle = static_cast<float>(random.Range(0, 360));
        candidate = a_placed[static_cast<std::size_t>(from)]->GetTransform().Position() +
                    facing * (engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward()) *
                              engine::Vector3{0.0f, OIL_STEP * a_step, 0.0f});
        bool crowded = false;
        for (const engine::Ref<engine::Collider>& near :
             engine::Physics::World().OverlapSphere(candidate, OIL_CLEARANCE * a_step))
            if (near && stain.contains(&near->Object())) crowded = true;
        // The first free place is taken. If all 32 draws are crowded, the last candidate is used
        // and the drops overlap.
        if (!crowded) break;
    }
    return candidate;
}

void ProtectorView::GenerateOilStain(OilTank& a_tank) {
    engine::Camera* camera = ARCamera();
    if (!m_oilParticle || camera == nullptr) return;
    // The scale is set on the template before drops are taken from the pool, and the same number
    // gives the spacing, so size and spacing change together.
    m_oilParticle->GetTransform().SetLocalScale(m_oilScale);
    const float step = m_oilScale.x;
    std::vector<engine::Ref<OilParticle>> particles;
    particles.reserve(PARTICLES_PER_STAIN);
    for (int index = 0; index < PARTICLES_PER_STAIN; ++index) {
        OilParticle& particle = tapgame::Pooling::GetFromPool(m_oilParticlesPool, *m_oilParticle);
        particle.Object().SetActive(true);
        particle.Object().SetName(OIL_NAME);
        const engine::Vector3 place =
            index == 0 ? a_tank.GetTransform().Position() + engine::Vector3::Up() * OIL_RELEASE_HEIGHT
                       : OilPlace(particles, step);
        particle.GetTransform().SetPosition(place);
        // Added only after it is placed, so OilPlace neither starts from the new drop nor counts
        // it as crowding.
        particles.emplace_back(particle);
    }
    auto stain = std::make_shared<OilStain>(std::move(particles));
    stain->Attach(*camera);
    stain->AddOnRemoveParticle(engine::BindToLifetime(m_lifetime, [this] { Model().IncreaseScore(1); }));
    m_oilStains.push_back(stain);
    if (m_protectSoundCollection) PlayVaried(AudioSources(), RandomClip(m_protectSoundCollection->OilRelease()));
}

// Inactive pool entries are skipped, as they are not in play. Destroy is the objects' own way out,
// so cleared trash can still play its sound and score.
void ProtectorView::ClearField() {
    for (const engine::Ref<Can>& can : m_cansPool)
        if (can && can->Object().ActiveSelf()) can->Destroy();
    for (const engine::Ref<Holders>& holder : m_holdersPool)
        if (holder && holder->Object().ActiveSelf()) holder->Destroy();
    // The list is emptied before any stain is killed, so nothing Kill sets off can disturb this
    // loop; the local vector keeps the stains alive until it ends.
    const std::vector<std::shared_ptr<OilStain>> stains = std::move(m_oilStains);
    m_oilStains.clear();
    for (const std::shared_ptr<OilStain>& stain : stains)
        stain->Kill();
}

void ProtectorView::OnTrashCollision() {
    // Hits after the last life are ignored, so End is entered once and no life is taken after it.
    if (m_gameState.Value() != ProtectorState::Game) return;
    // Without a lives display there is nothing to count down, and the first hit ends the game.
    const int livesLeft = m_lifesUI != nullptr ? m_lifesUI->SubstractLife() : 0;
    if (m_flash) {
        m_flash->SetEnabled(true);
        m_flash->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
    engine::Time::SetTimeScale(0.0f);
    m_frozeTime = true;

    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // With a flash image the freeze lasts 0.15 + 4 * 0.025 = 0.25 s: a wait, fade in, hold, fade
    // out and hold. Without one both fades drop out and it lasts 0.2 s.
    engine::tween::Sequence hit = tweens.NewSequence().AppendInterval(HIT_FREEZE_WAIT);
    if (m_flash) hit.Append(engine::tween::Fade(tweens, *m_flash, 1.0f, HIT_FLASH_SECONDS));
    hit.AppendInterval(HIT_FLASH_SECONDS).AppendCallback([this] {
        if (m_protectSoundCollection) PlayVaried(AudioSources(), RandomClip(m_protectSoundCollection->TurtleDamage()));
        // The field is cleared while the flash is fully opaque, which hides the objects going.
        ClearField();
    });
    if (m_flash) hit.Append(engine::tween::Fade(tweens, *m_flash, 0.0f, HIT_FLASH_SECONDS));
    hit.AppendInterval(HIT_FLASH_SECONDS).AppendCallback([this] {
        engine::Time::SetTimeScale(1.0f);
        m_frozeTime = false;
    });
    tapgame::GameCommonGUI* gui = GetGameCommonGUI();
    if (gui != nullptr && gui->CanvasMainContainer() != nullptr)
        hit.Append(engine::tween::ShakeAnchored(tweens, *gui->CanvasMainContainer(), HUD_SHAKE_SECONDS,
                                                {HUD_SHAKE_STRENGTH, HUD_SHAKE_STRENGTH},
                                                engine::tween::ShakeOptions{.m_vibrato = HUD_SHAKE_VIBRATO}));
    // The sequence must run on unscaled time: it is the one that sets the time scale back to 1,
    // and on game time it would stand still at zero.
    hit.AppendCallback([this] {
           if (m_flash) m_flash->SetEnabled(false);
       })
        .SetUpdate(engine::tween::UpdateType::Unscaled)
        .SetLiveness(m_lifetime.Token());

    if (livesLeft <= 0) {
        // Set only after the hit sequence is built. The change stops wiping and throwing from the
        // next frame, while the sequence still clears the field and restores time.
        m_gameState.SetValue(ProtectorState::End);
        if (m_textDamage) m_textDamage->SetActive(true);
    }
}

void ProtectorView::ExtendedDispose() {
    // A screen change during the hit's freeze would otherwise leave game time stopped for every screen.
    if (m_frozeTime) engine::Time::SetTimeScale(1.0f);
    m_frozeTime = false;
    // Ends the bound callbacks and the sequences that carry its token. The hit sequence can then
    // no longer restore the time scale, which is why that is done here directly.
    m_lifetime.End();
}

} // namespace arcade
