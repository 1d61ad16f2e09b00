/*
 * Throws one mine ahead of the camera and replaces it on arrival with a ring of pooled mines.
 * Activate starts a tween sequence that ends in Land, which destroys the thrown copy and hands the
 * placement to CreateMines; a laid mine reports its explosion to OnMineHit, which takes it off the
 * active list. Laid mines are switched off, not destroyed. Preloading and Initialize have to come
 * first, as Activate throws nothing without a model and a mine template.
 */
#include "tapgame/powerups/PowerUpMines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/powerups/MinePart.h"
#include "tapgame/powerups/PowerUpPlacement.h"
#include "tapgame/powerups/PowerUpSound.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c2_s7_i1";
// The step of the five-pointed spread: 2π/5.
constexpr float DIVISION_RADIANS = 1.2566371f;
constexpr float THROW_START_SCALE = 2.0f;
// The explosion is heard from afar.
constexpr PowerUpSound::Range MINE_VOLUME{0.05f, 0.25f};

} // namespace

PowerUpMines::PowerUpMines() : CooldownPowerUp(COOLDOWN_TIME) {}

PowerUpMines::~PowerUpMines() = default;

services::AssetBundleQuery& PowerUpMines::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string effects(EFFECTS_BUNDLE);
    const engine::Lifetime& lifetime = GetLifetime();
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "mine_Explosion", m_explosionParticle);
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        effects, "mine",
        engine::BindToLifetime(lifetime, [this](const std::shared_ptr<const engine::Template>& a_mine) {
            // A mine template without its part cannot be laid: it is left out.
            const MinePart* part = a_mine ? a_mine->Root().GetComponent<MinePart>() : nullptr;
            if (part == nullptr) return;
            // The part is a raw pointer into the template, so the shared pointer that keeps the
            // template alive is stored with it. Both are set together or not at all.
            m_mineTemplate = a_mine;
            m_minePart = part;
        })));
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects, "mine_sound", m_mineSound);
    return a_query;
}

void PowerUpMines::Activate() {
    // The cooldown value is set ahead of the checks, so it changes even when nothing can be
    // thrown.
    GetCooldown().SetValue(0.0f);
    if (m_mainGameModel == nullptr || m_mineTemplate == nullptr) return;
    // The placement is fixed at the throw and captured by value, so the mines set out from the
    // point aimed at even if the camera turns during the flight. Their targets use the view at
    // landing instead.
    const SphericalMovement throwPlacement =
        PowerUpPlacement::ViewAhead(m_mainGameModel->ARManager().GetCamera(), THROW_DISTANCE);
    const engine::Vector3 throwPoint = throwPlacement.Position();
    // The mine starts 4 units straight below the throw point: for a point at height 1 it rises
    // from -3. SpawnAt gives null just for a null template, which is ruled out above, so the
    // result is used unchecked.
    engine::SceneObject* thrown =
        PowerUpPlacement::SpawnAt(m_mineTemplate.get(), m_mainGameModel->ViewTransform(),
                                  throwPoint - engine::Vector3{0.0f, DISTANCE_OF_THROW, 0.0f}, std::nullopt);
    m_throwingMine = thrown;
    engine::Transform& transform = thrown->GetTransform();
    transform.SetLocalScale(engine::Vector3::One() * THROW_START_SCALE);
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // Rising and shrinking from double size to 1 run side by side, and Land follows once they are
    // done. The liveness token ties the sequence to this object's lifetime, because the callback
    // captures this.
    tweens.NewSequence()
        .Append(engine::tween::Move(tweens, transform, throwPoint, THROW_TIME).SetEase(engine::tween::Ease::OutBack))
        .Join(engine::tween::Scale(tweens, transform, 1.0f, THROW_TIME))
        .AppendCallback([this, throwPlacement] { Land(throwPlacement); })
        .SetLiveness(GetLifetime().Token());
}

void PowerUpMines::CustomUpdate() {
    if (engine::SceneObject* thrown = m_throwingMine.Get()) PowerUpPlacement::SpinThrown(thrown->GetTransform());
}

void PowerUpMines::Land(const SphericalMovement& a_throwPlacement) {
    // A restart during the throw took the thrown mine, and with it the mines it carried.
    engine::SceneObject* thrown = m_throwingMine.Get();
    if (thrown == nullptr) return;
    engine::Destroy(*thrown);
    m_throwingMine = nullptr;
    CreateMines(a_throwPlacement);
}

void PowerUpMines::CreateMines(const SphericalMovement& a_throwPlacement) {
    engine::Camera* camera = m_mainGameModel->ARManager().GetCamera();
    if (camera == nullptr || m_minePart == nullptr) return;
    engine::Transform& look = camera->GetTransform();
    // Read once before the loop, so the whole ring is centred on the same view direction.
    const engine::Quaternion cameraRotation = look.Rotation();
    engine::Transform* view = m_mainGameModel->ViewTransform();
    engine::Random& random = engine::Random::Shared();
    for (int division = 0; division < NUM_OF_DIVISIONS; ++division) {
        // Two separate radii make the ring uneven. Division 1 lies at 72 degrees: with r1 = r2 =
        // 10 its offset is about 9.5 for x and 3.1 for y. Division 0 has a sine of zero, so it
        // moves in y alone.
        const float r1 = random.Range(MIN_DISPERSION_RANGE, MAX_DISPERSION_RANGE);
        const float r2 = random.Range(MIN_DISPERSION_RANGE, MAX_DISPERSION_RANGE);
        const float angle = static_cast<float>(division) * DIVISION_RADIANS;
        const engine::Quaternion offset = engine::Quaternion::Euler(r1 * std::sin(angle), r2 * std::cos(angle), 0.0f);
        // The offset is the right-hand factor, so it turns within the camera's own frame and the
        // ring stays around the view direction for any heading.
        const SphericalMovement target(THROW_DISTANCE, cameraRotation * offset);
        MinePart& mine = Pooling::GetFromPool(m_minePool, *m_minePart);
        mine.GetTransform().SetParent(view, engine::WorldPositionStays::Yes);
        mine.Init(*m_mainGameModel, m_explosionParticle, a_throwPlacement, target, look,
                  engine::BindToLifetime(GetLifetime(), [this](MinePart& a_mine) { OnMineHit(a_mine); }));
        m_activeMineList.emplace_back(mine);
    }
}

void PowerUpMines::OnMineHit(MinePart& a_mine) {
    a_mine.Object().SetActive(false);
    // The comparison is by address, so just this mine leaves the list and the others keep their
    // order.
    std::erase_if(m_activeMineList, [&a_mine](const engine::Ref<MinePart>& a_laid) { return a_laid == &a_mine; });
    (void)PowerUpSound::Play(*m_mainGameModel, m_mineSound, MINE_VOLUME, PowerUpSound::VARIED);
}

// Clearing the reference is what stops a throw in flight: its sequence is not killed here, but
// Land returns early when it finds the reference empty.
void PowerUpMines::KillAndRestart() {
    if (engine::SceneObject* thrown = m_throwingMine.Get()) engine::Destroy(*thrown);
    m_throwingMine = nullptr;
    for (const engine::Ref<MinePart>& mine : m_activeMineList)
        if (MinePart* live = mine.Get()) live->Object().SetActive(false);
    m_activeMineList.clear();
}

} // namespace tapgame
