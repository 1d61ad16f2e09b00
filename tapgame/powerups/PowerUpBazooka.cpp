/*
 * Turns a touch into blast damage, an explosion effect and a sound. Preloading fills a list of
 * explosion templates and an array of clips. On the frame a touch starts, Update takes the camera
 * and the screen point once and hands both to Shoot and then to Explode. Shoot finds what to hurt
 * through physics queries, while Explode places a pooled effect from the screen point alone, so
 * the effect looks the same whether or not the ray met anything.
 */
#include "tapgame/powerups/PowerUpBazooka.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "frame/utils/ZVKListExtensions.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/frame/IInteractuable.h"
#include "tapgame/frame/Interactuable.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/powerups/PowerUpSound.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c2_s1_i1";
constexpr std::string_view SOUND_BUNDLE = "ab_c2_s1_i1";
constexpr std::array<std::string_view, 5> EXPLOSIONS{
    "Bazooka_Explosion_1", "Bazooka_Explosion_2", "Bazooka_Explosion_3", "Bazooka_Explosion_4", "Bazooka_Explosion_5"};
constexpr std::array<std::string_view, 4> SOUNDS{"Bazooka1", "Bazooka2", "Bazooka3", "Bazooka4"};

} // namespace

PowerUpBazooka::PowerUpBazooka() = default;

PowerUpBazooka::~PowerUpBazooka() = default;

services::AssetBundleQuery& PowerUpBazooka::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const engine::Lifetime& lifetime = GetLifetime();
    for (const std::string_view name : EXPLOSIONS)
        a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
            std::string(EFFECTS_BUNDLE), std::string(name),
            engine::BindToLifetime(lifetime, [this](const std::shared_ptr<const engine::Template>& a_explosion) {
                // An explosion that failed to load is left out, so the list holds no null and
                // Explode can dereference whichever element it draws.
                if (a_explosion) m_explosionParticle.push_back(a_explosion);
            })));
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, std::string(SOUND_BUNDLE), SOUNDS, m_sounds);
    return a_query;
}

void PowerUpBazooka::Update() {
    // The model is null until Initialize, and Shoot and Explode use it unchecked, so this test has
    // to come before them.
    if (IsPaused() || m_mainGameModel == nullptr || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = m_arCamera.Get(m_mainGameModel->ARManager());
    if (camera == nullptr) return;
    const engine::Vector3 screen = engine::Input::MousePosition();
    Shoot(*camera, screen);
    Explode(*camera, screen);
    (void)PowerUpSound::Play(*m_mainGameModel, PowerUpSound::RandomClip(m_sounds), PowerUpSound::VARIED,
                             PowerUpSound::VARIED);
}

void PowerUpBazooka::Shoot(const engine::Camera& a_camera, engine::Vector3 a_screen) {
    const engine::Ray ray = a_camera.ScreenPointToRay(a_screen);
    const engine::PhysicsWorld& physics = engine::Physics::World();
    const engine::QueryFilter hittable{Interactuable::RaycastMask()};
    const std::optional<engine::RaycastHit> hit = physics.Raycast(ray, MAX_DISTANCE, hittable);
    // A miss still has a centre, the ray's end at 6 units, so an object the ray narrowly passes
    // there is hit when its collider comes within 1.25 of that point.
    const engine::Vector3 center = hit ? hit->m_point : ray.GetPoint(MAX_DISTANCE);
    const InteractuableList& interactuables = *m_mainGameModel->InteractuablesList();
    // An object with several colliders in the blast takes one hit for each.
    for (const engine::Ref<engine::Collider>& collider : physics.OverlapSphere(center, RADIUS, hittable)) {
        const engine::Collider* live = collider.Get();
        // A ref is resolved when its turn comes, because a hit dealt earlier in this loop may have
        // removed the object.
        if (live == nullptr) continue;
        if (IInteractuable* target = Interactuable::Find(interactuables, &live->GetTransform()))
            (void)target->OnHit(DamageType::Explosive);
    }
}

void PowerUpBazooka::Explode(const engine::Camera& a_camera, engine::Vector3 a_screen) {
    if (m_explosionParticle.empty()) return;
    const engine::Template& chosen = *frame::ZVKListExtensions::RandomElement(m_explosionParticle);
    engine::SceneObject& explosion = Pooling::GetFromPool(m_explosionPool, chosen.Root());
    engine::Transform* view = m_mainGameModel->ViewTransform();
    explosion.GetTransform().SetParent(view, engine::WorldPositionStays::Yes);
    // The third component is the distance from the camera, so the effect appears 5 units ahead
    // even when the shot struck something at 2.
    explosion.GetTransform().SetPosition(a_camera.ScreenToWorldPoint({a_screen.x, a_screen.y, EXPLOSION_DEPTH}));
    explosion.SetActive(true);
    // The callback holds this ref and not the bazooka, so it does nothing if the object is gone by
    // then. Turning the object off is what frees it for reuse.
    const engine::Ref<engine::SceneObject> pooled(explosion);
    engine::tween::TweenEngine::Shared().NewSequence().AppendInterval(EXPLOSION_TIME).AppendCallback([pooled] {
        if (engine::SceneObject* live = pooled.Get()) live->SetActive(false);
    });
}

} // namespace tapgame
