/*
 * Halts the game for a marking phase in which the finger draws strokes, then plays the resulting
 * slashes as timed cuts. Activate enters Marking, CustomUpdate feeds Mark until the time is up,
 * and OnStartSlashing builds the sequence whose last cut calls SamuraiEnd, which undoes what
 * Activate set. Strokes and cut effects live in the space of a separate mark camera, so a slash is
 * shifted by ToGameWorld before it can hit anything. The state and the active flag tell a restart
 * what there is to end.
 */
#include "tapgame/powerups/PowerUpSamurai.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessingBehaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShakePlugin.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/frame/IInteractuable.h"
#include "tapgame/frame/Interactuable.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/powerups/IPowerUpManager.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tapgame/powerups/PowerUpPlacement.h"
#include "tapgame/powerups/PowerUpSound.h"
#include "tapgame/powerups/SamuraiParts.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c2_s4_i1";
constexpr std::string_view FLASH_RESOURCE = "Flash";
constexpr std::string_view MARK_CAMERA_NAME = "markCamera";
// The blank before the digit is the bundle's own.
constexpr std::array<std::string_view, 6> HIT_SOUNDS{"Samurai_hits_ 1", "Samurai_hits_ 2", "Samurai_hits_ 3",
                                                     "Samurai_hits_ 4", "Samurai_hits_ 5", "Samurai_hits_ 6"};
// There is no fourth.
constexpr std::array<std::string_view, 8> SLASH_EFFECTS{"Slash_01", "Slash_02", "Slash_03", "Slash_05",
                                                        "Slash_06", "Slash_07", "Slash_08", "Slash_09"};
constexpr PowerUpSound::Range HIT_VARIATION{0.8f, 1.2f};
// Strokes are recorded halfway between the mark camera's planes.
constexpr float MARK_DEPTH = 0.5f;
// The grading at the end of the grey-out.
constexpr float GREY_BLACK_IN = 0.1f;
constexpr float GREY_SATURATION = 0.0f;
// The shakes of the last cut.
constexpr float SHAKE_TIME = 0.5f;
constexpr engine::Vector2 HUD_SHAKE_STRENGTH{150.0f, 150.0f};
constexpr int HUD_SHAKE_VIBRATO = 20;
constexpr engine::Vector3 CAMERA_SHAKE_STRENGTH{0.1f, 0.1f, 0.1f};
constexpr engine::tween::ShakeOptions CAMERA_SHAKE{.m_vibrato = 70, .m_randomness = 90.0f};
constexpr float MUSIC_BACK_TIME = 0.35f;

// Takes off the mark camera's offset, which is the same on all three axes: with an offset of d,
// the point (d + 1, d, d + 5) becomes (1, 0, 5). BuildMarkCamera has to place the camera with the
// same constant, or the casts would miss what was drawn over.
engine::Vector3 ToGameWorld(engine::Vector3 a_markPoint) {
    constexpr float OFFSET = PowerUpSamurai::MARK_CAMERA_DISTANCE;
    return a_markPoint - engine::Vector3{OFFSET, OFFSET, OFFSET};
}

} // namespace

PowerUpSamurai::PowerUpSamurai() : CooldownPowerUp(COOLDOWN_TIME) {}

PowerUpSamurai::~PowerUpSamurai() = default;

// Gives the seconds between two cuts. The rate is the number of slashes over CUT_DURATION, raised
// to MINIMUM_CUT_RATE when it is lower, so a few slashes do not drag. If the duration were 2 and
// the minimum rate 4, then 20 slashes would give a rate of 10 and a step of 0.1 s, while 2 slashes
// would give 1, raised to 4, and a step of 0.25 s.
float PowerUpSamurai::CutStep(std::size_t a_slashes) {
    return 1.0f / std::max(static_cast<float>(a_slashes) / CUT_DURATION, MINIMUM_CUT_RATE);
}

services::AssetBundleQuery& PowerUpSamurai::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string effects(EFFECTS_BUNDLE);
    const engine::Lifetime& lifetime = GetLifetime();
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "gea_info_slash", m_infoSlashTemplate);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "SamuraiMarkTrail", m_markTrailTemplate);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "PS_Sakura_Petal", m_petalsTemplate);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects, "Samurai_music_snippet", m_japaneseMusic);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, effects, HIT_SOUNDS, m_audioClips);
    DefenseAssetRequests::IntoPlaces<engine::Template>(a_query, lifetime, effects, SLASH_EFFECTS,
                                                       m_slashTemplateAssets);
    return a_query;
}

// Needs the preloaded assets to be in place, because the effects, petals and hint are taken from
// them here and not looked for again in Activate.
void PowerUpSamurai::Initialize(MainGameModel& a_mainGameModel) {
    m_mainGameModel = &a_mainGameModel;
    // An effect without its slash cannot be laid along one: it is left out.
    m_slashTemplates.clear();
    // The particle is a raw pointer into the template, so it is stored beside the shared pointer
    // that keeps the template alive.
    for (const std::shared_ptr<const engine::Template>& effect : m_slashTemplateAssets)
        if (const SamuraiSlashParticle* particle =
                effect ? effect->Root().GetComponent<SamuraiSlashParticle>() : nullptr)
            m_slashTemplates.push_back({effect, particle});
    // Without a camera the grading stays unset; GreyOut and SamuraiEnd check for that and leave
    // the picture alone.
    if (a_mainGameModel.ARManager().GetCamera() != nullptr)
        m_postProcessingBehaviour = a_mainGameModel.ARManager().AddPostProcessingBehaviour();
    engine::Transform* view = a_mainGameModel.ViewTransform();
    // The petals come before the mark camera, because BuildMarkCamera copies depth and clip planes
    // from the petals' own camera.
    if (engine::SceneObject* petals = PowerUpPlacement::Spawn(m_petalsTemplate.get(), view, std::nullopt)) {
        m_petals = petals->GetComponent<SakuraPetal>();
        petals->SetActive(false);
    }
    BuildMarkCamera(view);
    BuildFlash(view);
    if (engine::SceneObject* hint = PowerUpPlacement::Spawn(m_infoSlashTemplate.get(), view, std::nullopt)) {
        m_infoSlash = *hint;
        hint->SetActive(false);
    }
}

void PowerUpSamurai::BuildMarkCamera(engine::Transform* a_view) {
    engine::SceneObject& object =
        engine::CreateObject(std::string(MARK_CAMERA_NAME), a_view != nullptr ? &a_view->Object() : nullptr);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    if (const engine::Camera* petalsCamera = m_petals ? m_petals->OwnCamera() : nullptr) {
        camera.SetDepth(petalsCamera->Depth());
        camera.SetNearClipPlane(petalsCamera->NearClipPlane());
        camera.SetFarClipPlane(petalsCamera->FarClipPlane());
    }
    // With just the depth cleared, the game's picture stays visible behind the strokes.
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    object.GetTransform().SetPosition({MARK_CAMERA_DISTANCE, MARK_CAMERA_DISTANCE, MARK_CAMERA_DISTANCE});
    // Having the AR camera's rotation, the mark camera sees a stroke in the same direction as the
    // game behind it; CustomUpdate keeps the two in step.
    object.GetTransform().SetRotation(m_mainGameModel->ARManager().GetCameraRotation());
    object.SetActive(false);
    m_markCamera = camera;
}

void PowerUpSamurai::BuildFlash(engine::Transform* a_view) {
    const std::shared_ptr<const engine::Template> flash = engine::Resources::Load(FLASH_RESOURCE);
    engine::SceneObject* copy = PowerUpPlacement::Spawn(flash.get(), a_view, std::nullopt);
    engine::ui::Canvas* canvas = copy != nullptr ? copy->GetComponent<engine::ui::Canvas>() : nullptr;
    // A null template, or a copy without a canvas, leaves m_flash empty. The places that switch
    // the flash test the reference, so the cuts run without it.
    if (canvas == nullptr) return;
    canvas->SetEnabled(false);
    // Over the whole game view, whose canvas it sits under.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(FLASH_SORTING_ORDER);
    m_flash = *canvas;
}

void PowerUpSamurai::Activate() {
    GetCooldown().SetValue(0.0f);
    if (m_mainGameModel == nullptr) return;
    MainGameModel& game = *m_mainGameModel;
    m_timeStateChange = engine::Time::TimeSinceStart();
    m_active = true;
    // The speed is set through a static call and so is not tied to this object: each way out of a
    // use has to pass through SamuraiEnd, which puts it back to 1.
    MainGameModel::SetSlowdownSpeed(0.0f);
    m_state = SamuraiState::Marking;
    // Weapons read touches too, so they are paused while the finger draws.
    PauseWeapons(true);
    // What an earlier use left behind is dropped before marking starts, above all m_slashes, which
    // MarkEnd and SamuraiEnd do not clear themselves.
    m_stroke.Clear();
    m_marks.clear();
    m_currentMark = nullptr;
    m_slashes.clear();
    if (engine::Camera* markCamera = m_markCamera.Get()) markCamera->Object().SetActive(true);
    game.ChangeMusicVolume()(0.0f, 0.0f);
    (void)PowerUpSound::Play(game, m_japaneseMusic);
    if (SakuraPetal* petals = m_petals.Get()) {
        petals->Object().SetActive(true);
        if (engine::ParticleSystem* particles = petals->Particles()) particles->Play();
    }
    if (engine::SceneObject* hint = m_infoSlash.Get()) hint->SetActive(true);
    GreyOut();
}

void PowerUpSamurai::GreyOut() {
    engine::PostProcessingBehaviour* grading = PostProcessing();
    if (grading == nullptr) return;
    grading->ResetProfile();
    grading->SetColorGradingEnabled(true);
    m_greyProgress = 0.0f;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // The tween takes m_greyProgress from 0 to 1, and each step resets the profile and sets the
    // grading afresh from that progress. At 0.5 the saturation is 0.5 and the black-in lies midway
    // between its default and 0.1.
    m_greyOut = tweens
                    .To([this] { return m_greyProgress; },
                        [this](float a_progress) {
                            m_greyProgress = a_progress;
                            // Fetched again at each step, since the behaviour may be gone while
                            // the tween still runs.
                            engine::PostProcessingBehaviour* live = PostProcessing();
                            if (live == nullptr) return;
                            live->ResetProfile();
                            live->SetColorGradingEnabled(true);
                            live->SetBlackIn(engine::Mathf::Lerp(engine::PostProcessingBehaviour::DEFAULT_BLACK_IN,
                                                                 GREY_BLACK_IN, a_progress));
                            live->SetSaturation(engine::Mathf::Lerp(1.0f, GREY_SATURATION, a_progress));
                        },
                        1.0f, GREY_OUT_TIME)
                    .SetEase(engine::tween::Ease::Linear)
                    .SetLiveness(GetLifetime().Token());
}

void PowerUpSamurai::CustomUpdate() {
    if (m_state == SamuraiState::Waiting || m_mainGameModel == nullptr) return;
    // The mark camera goes on following during the cuts as well, because their effects are drawn
    // in its space.
    if (engine::Camera* markCamera = m_markCamera.Get())
        markCamera->GetTransform().SetRotation(m_mainGameModel->ARManager().GetCameraRotation());
    if (m_state == SamuraiState::Marking) Mark();
}

void PowerUpSamurai::Mark() {
    // Press, hold and release are tested in this order, so a touch that begins and ends within one
    // frame still opens and closes a stroke.
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::SceneObject* mark =
            PowerUpPlacement::Spawn(m_markTrailTemplate.get(), m_mainGameModel->ViewTransform(), std::nullopt);
        m_currentMark = mark;
        if (mark != nullptr) m_marks.emplace_back(*mark);
        // Set even when no trail could be spawned: the stroke is then recorded without being
        // shown.
        m_stroking = true;
    }
    // A finger already down when marking began draws nothing until it is lifted and pressed again.
    if (m_stroking) {
        const engine::Vector3 point = MarkPoint(engine::Input::MousePosition());
        if (engine::Input::GetMouseButton(0)) {
            if (engine::SceneObject* mark = m_currentMark.Get()) mark->GetTransform().SetPosition(point);
            m_stroke.Hold(point);
        }
        if (engine::Input::GetMouseButtonUp(0)) {
            m_stroke.Release(point);
            m_stroking = false;
        }
    }
    // The time is checked after the input, so a release in the last frame still reaches the
    // stroke. A finger still down at that moment gets no Release before MarkEnd clears the stroke.
    if (engine::Time::TimeSinceStart() - m_timeStateChange > MARK_DURATION) OnStartSlashing();
}

engine::Vector3 PowerUpSamurai::MarkPoint(engine::Vector3 a_screen) const {
    const engine::Camera* camera = m_markCamera.Get();
    if (camera == nullptr) return {};
    // Halfway between the planes: with near 1 and far 11 the depth is 1 + 0.5 * 10 = 6. Using one
    // depth throughout keeps the points of a stroke equally deep in the camera's view.
    const float depth = camera->NearClipPlane() + MARK_DEPTH * (camera->FarClipPlane() - camera->NearClipPlane());
    return camera->ScreenToWorldPoint({a_screen.x, a_screen.y, depth});
}

void PowerUpSamurai::OnStartSlashing() {
    m_state = SamuraiState::Cutting;
    m_timeStateChange = engine::Time::TimeSinceStart();
    // Clears the trails and the stroke, but has to leave m_slashes alone, as the cuts below are
    // read from it.
    MarkEnd();
    if (m_slashes.empty()) {
        SamuraiEnd();
        return;
    }
    const std::size_t count = m_slashes.size();
    const float step = CutStep(count);
    const std::vector<Slash> slashes = m_slashes;
    engine::tween::Sequence sequence = engine::tween::TweenEngine::Shared().NewSequence();
    // The last slash is kept back for LastCut. With 4 slashes and a step of 0.25 s, this loop cuts
    // at 0, 0.25 and 0.5 s. Callbacks hold their slash by value, so they do not depend on
    // m_slashes later.
    for (std::size_t slash = 0; slash + 1 < count; ++slash)
        sequence.InsertCallback(static_cast<float>(slash) * step,
                                [this, cut = slashes[slash]] { RaycastAndDrawCut(cut); });
    // The flash follows the loop's final cut, whose index is count - 2: with 4 slashes and a step
    // of 0.25 s that is 0.5 s plus FLASH_DELAY. A single slash needs its own case, because the
    // unsigned count - 2 would wrap around to a huge number.
    const float flashAt = count == 1 ? FLASH_DELAY : static_cast<float>(count - 2) * step + FLASH_DELAY;
    sequence.InsertCallback(flashAt, [this] {
        if (engine::ui::Canvas* flash = m_flash.Get()) flash->SetEnabled(true);
    });
    sequence.InsertCallback(flashAt + LAST_CUT_DELAY, [this, last = slashes.back()] { LastCut(last); });
    sequence.SetLiveness(GetLifetime().Token());
    m_cutTween = sequence;
}

void PowerUpSamurai::LastCut(const Slash& a_slash) {
    RaycastAndDrawCut(a_slash);
    m_mainGameModel->ScreenShake()(SHAKE_TIME, HUD_SHAKE_STRENGTH, HUD_SHAKE_VIBRATO);
    if (engine::Camera* camera = m_mainGameModel->ARManager().GetCamera())
        (void)engine::tween::ShakePosition(engine::tween::TweenEngine::Shared(), camera->GetTransform(), SHAKE_TIME,
                                           CAMERA_SHAKE_STRENGTH, CAMERA_SHAKE);
    // Ends the use at once, although the cast of this last cut is still waiting. The hit lands all
    // the same, as its sequence is separate from m_cutTween.
    SamuraiEnd();
}

void PowerUpSamurai::MarkEnd() {
    for (const engine::Ref<engine::SceneObject>& mark : m_marks)
        if (engine::SceneObject* live = mark.Get()) engine::Destroy(*live);
    m_marks.clear();
    m_currentMark = nullptr;
    m_stroke.Clear();
    // Without this, a finger held past the end of marking would go on drawing as soon as the next
    // use began.
    m_stroking = false;
    if (SakuraPetal* petals = m_petals.Get()) petals->Object().SetActive(false);
    if (engine::SceneObject* hint = m_infoSlash.Get()) hint->SetActive(false);
}

// The common exit for a use without slashes, for the last cut and for a restart. It may run in the
// middle of the cuts, so it assumes nothing about how far they got.
void PowerUpSamurai::SamuraiEnd() {
    m_state = SamuraiState::Waiting;
    // The use is over: a later restart has nothing of it to end.
    m_active = false;
    if (engine::ui::Canvas* flash = m_flash.Get()) flash->SetEnabled(false);
    MainGameModel::SetSlowdownSpeed(1.0f);
    // On a restart this drops the cuts, and the flash, that have not run yet.
    if (m_cutTween.IsActive()) m_cutTween.Kill();
    // The grey-out has to stop before the profile is reset, or its next step would grey the
    // picture again.
    if (m_greyOut.IsActive()) m_greyOut.Kill();
    if (engine::PostProcessingBehaviour* grading = PostProcessing()) grading->ResetProfile();
    PauseWeapons(false);
    m_mainGameModel->ChangeMusicVolume()(1.0f, MUSIC_BACK_TIME);
    // The mark camera stays on for a while so that the effects of the last cut can still be seen.
    // The state is tested again when the time is up: if a new use has begun by then, the camera is
    // needed and stays on.
    engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(MARK_CAMERA_AFTER)
        .AppendCallback([this] {
            engine::Camera* markCamera = m_markCamera.Get();
            if (markCamera != nullptr && m_state == SamuraiState::Waiting) markCamera->Object().SetActive(false);
        })
        .SetLiveness(GetLifetime().Token());
}

void PowerUpSamurai::PauseWeapons(bool a_pause) {
    IPowerUpManager* manager = m_mainGameModel->PowerUpManager();
    if (manager == nullptr) return;
    for (const std::shared_ptr<IPowerUp>& powerUp : manager->PowerUps())
        if (powerUp && powerUp->Type() == PowerUpType::Weapon) powerUp->Pause(a_pause);
    // The default weapon is in none of the slots, so the loop above does not reach it.
    if (IPowerUp* weapon = manager->DefaultWeapon()) weapon->Pause(a_pause);
}

void PowerUpSamurai::RaycastAndDrawCut(const Slash& a_slash) {
    DrawCut(a_slash);
    (void)PowerUpSound::Play(*m_mainGameModel, PowerUpSound::RandomClip(m_audioClips), HIT_VARIATION, HIT_VARIATION);
    const engine::Vector3 start = ToGameWorld(a_slash.Origin);
    const engine::Vector3 end = ToGameWorld(a_slash.End);
    // The middle, seen from the world origin, gives the direction of the cast. A slash from (-1,
    // 0, 4) to (1, 0, 4) has its middle at (0, 0, 4), so the ends are passed as (-1, 0, 0) and (1,
    // 0, 0) and the direction as (0, 0, 1).
    const engine::Vector3 middle = (start + end) * 0.5f;
    const ZVKCapsuleCast cast(start - middle, end - middle, middle.Normalized(), CAST_RADIUS, CAST_DISTANCE,
                              Interactuable::RAYCAST_MASK);
    // The cast is worked out now and applied after CAST_DELAY, so turning the camera in between
    // does not move it. The sequence is not kept in a member, so neither SamuraiEnd nor
    // KillAndRestart cancels it.
    engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(CAST_DELAY)
        .AppendCallback([this, cast] { Cast(cast); })
        .SetLiveness(GetLifetime().Token());
}

void PowerUpSamurai::DrawCut(const Slash& a_slash) {
    // Without effects the cut is not shown, but its sound and its cast still follow.
    if (m_slashTemplates.empty()) return;
    // The index relies on Range leaving out its upper bound: with 8 effects it has to give 0 to 7.
    const SlashEffect& effect = m_slashTemplates[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(m_slashTemplates.size())))];
    const engine::Vector3 middle = (a_slash.Origin + a_slash.End) * 0.5f;
    engine::SceneObject* copy = PowerUpPlacement::SpawnAt(effect.m_template.get(), m_mainGameModel->ViewTransform(),
                                                          middle, CAST_DELAY + EFFECT_LIFE);
    const engine::Vector3 drawn = a_slash.End - a_slash.Origin;
    const engine::Vector3 own = effect.m_particle->Direction();
    // Turns the effect's own direction onto the drawn one. An effect along (1, 0, 0) and a slash
    // of (0, 2, 0) give 90 degrees here and a scale of 2 / 1 = 2 below.
    const float turn = engine::Vector3::SignedAngle(own, drawn, engine::Vector3::Forward());
    // If the mark camera is gone, the place where BuildMarkCamera put it is used instead.
    const engine::Vector3 camera =
        m_markCamera ? m_markCamera->GetTransform().Position() : engine::Vector3::One() * MARK_CAMERA_DISTANCE;
    // Used unchecked, because Initialize lets in just those effects that have a template, and for
    // these SpawnAt gives a copy.
    engine::Transform& transform = copy->GetTransform();
    transform.SetRotation(engine::Quaternion::AngleAxis(turn, engine::Vector3::Forward()) *
                          engine::Quaternion::LookRotation(middle - camera));
    const float ownLength = own.Magnitude();
    // An effect whose own direction has no length keeps its scale, which avoids a division by
    // zero.
    if (ownLength > 0.0f) transform.SetLocalScale(engine::Vector3::One() * (drawn.Magnitude() / ownLength));
}

void PowerUpSamurai::Cast(const ZVKCapsuleCast& a_cast) {
    m_capsuleCast = a_cast;
    engine::RaycastHit hit;
    // A cut strikes one object at most, as Apply fills a single hit. The target is then looked up
    // in the game's list at this moment, so something that has left the list since the cut was
    // drawn is not hit.
    if (!a_cast.Apply(hit)) return;
    if (IInteractuable* target = Interactuable::Find(*m_mainGameModel->InteractuablesList(), hit.GetTransform()))
        (void)target->OnHit(DamageType::Slash);
}

void PowerUpSamurai::KillAndRestart() {
    // Outside a use nothing may be undone: SamuraiEnd would otherwise set the speed, the music
    // volume and the weapons' pause while something else may rely on them.
    if (!m_active) return;
    // Once the cuts have begun, OnStartSlashing has already called MarkEnd, so it is needed here
    // just for a restart during marking.
    if (m_state == SamuraiState::Marking) MarkEnd();
    SamuraiEnd();
}

engine::PostProcessingBehaviour* PowerUpSamurai::PostProcessing() const {
    return m_postProcessingBehaviour.Get();
}

} // namespace tapgame
