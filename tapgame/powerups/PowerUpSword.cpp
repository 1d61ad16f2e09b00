/*
 * Runs the sword stroke that follows a held finger. Update does nothing until Initialize has
 * stored the game. From then on each unpaused frame with the finger down takes a cut from the pool
 * if none is on the way, moves it under the finger and casts along the finger's ray for something
 * to hit. Two lists of targets, this frame's and the last one's, turn lasting contact into a
 * single hit. The release hands the cut over to its fading and ends the stroke.
 */
#include "tapgame/powerups/PowerUpSword.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/frame/IInteractuable.h"
#include "tapgame/frame/Interactuable.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/powerups/EndParticles.h"
#include "tapgame/powerups/PowerUpSound.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c2_s2_i1";
constexpr std::string_view SOUND_BUNDLE = "ab_c2_s2_i1";
// The blank before the digit is the bundle's own.
constexpr std::array<std::string_view, 6> SOUNDS{"Espada_hits_ 1", "Espada_hits_ 2", "Espada_hits_ 3",
                                                 "Espada_hits_ 4", "Espada_hits_ 5", "Espada_hits_ 6"};
// Slashes play one of the first three.
constexpr int SLASH_SOUND_COUNT = 3;
constexpr std::string_view CONTAINER_NAME = "SwordCountainer";

} // namespace

PowerUpSword::PowerUpSword() = default;

PowerUpSword::~PowerUpSword() = default;

services::AssetBundleQuery& PowerUpSword::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const engine::Lifetime& lifetime = GetLifetime();
    // The callback writes to a member, so it is bound to this object's lifetime.
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        std::string(EFFECTS_BUNDLE), "VFX_Espada",
        engine::BindToLifetime(lifetime, [this](const std::shared_ptr<const engine::Template>& a_cut) {
            // A cut without its fading cannot put itself away: it is left out.
            if (a_cut && a_cut->Root().GetComponent<EndParticles>() != nullptr) m_Cut = a_cut;
        })));
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, std::string(SOUND_BUNDLE), SOUNDS, m_Sounds);
    return a_query;
}

void PowerUpSword::Initialize(MainGameModel& a_mainGameModel) {
    m_mainGameModel = &a_mainGameModel;
    // Without a view the container is made with no parent.
    engine::Transform* view = a_mainGameModel.ViewTransform();
    go_countainer = engine::CreateObject(std::string(CONTAINER_NAME), view != nullptr ? &view->Object() : nullptr);
}

void PowerUpSword::Update() {
    if (m_mainGameModel == nullptr) return;
    if (!IsPaused() && engine::Input::GetMouseButton(0))
        if (const engine::Camera* camera = m_ARCamera.Get(m_mainGameModel->ARManager()))
            Stroke(*camera, engine::Input::MousePosition());
    // Tested outside the pause check: a stroke interrupted by a pause would otherwise keep its
    // cut, and the next press would carry on with it.
    if (engine::Input::GetMouseButtonUp(0)) Release();
}

void PowerUpSword::Stroke(const engine::Camera& a_camera, engine::Vector3 a_screen) {
    if (a_Cut == nullptr) StartCut(a_screen);
    if (engine::SceneObject* cut = a_Cut.Get())
        cut->GetTransform().SetPosition(a_camera.ScreenToWorldPoint({a_screen.x, a_screen.y, CUT_DEPTH}));
    Slash(a_camera, a_screen);
}

void PowerUpSword::StartCut(engine::Vector3 a_screen) {
    // The start counts as the last sounded position, so a press that has not moved yet stays
    // silent.
    SwordPosition = a_screen;
    if (!m_Cut) return;
    engine::SceneObject& cut = Pooling::GetFromPool(m_cutPool, m_Cut->Root());
    cut.SetActive(true);
    cut.GetTransform().SetParent(go_countainer ? &go_countainer->GetTransform() : nullptr);
    a_Cut = cut;
    // A cut taken again from the pool finished its last stroke: it plays and loops again.
    if (EndParticles* fading = CutEffect()) fading->Restart();
}

void PowerUpSword::Slash(const engine::Camera& a_camera, engine::Vector3 a_screen) {
    // Last frame's targets become the ones to compare with; their pointers are compared, never
    // followed. A miss below leaves the current list empty, so a target under the blade in frames
    // 1, 2 and 4 but not 3 is hit in frames 1 and 4.
    std::swap(m_previousSlashed, m_slashedInteractuables);
    m_slashedInteractuables.clear();
    const std::optional<engine::RaycastHit> hit = engine::Physics::World().SphereCast(
        a_camera.ScreenPointToRay(a_screen), RADIUS, MAX_DISTANCE, engine::QueryFilter{Interactuable::RaycastMask()});
    if (!hit) return;
    if (IInteractuable* target = Interactuable::Find(*m_mainGameModel->InteractuablesList(), hit->GetTransform())) {
        m_slashedInteractuables.push_back(target);
        const bool stillUnder =
            std::find(m_previousSlashed.begin(), m_previousSlashed.end(), target) != m_previousSlashed.end();
        if (!stillUnder) (void)target->OnHit(DamageType::Slash);
    }
    // After a press at x 100, a drag to 110 over an object asks for one sound and stores 110;
    // resting there is silent.
    if (a_screen == SwordPosition) return;
    const Clip& clip = m_Sounds[static_cast<std::size_t>(engine::Random::Shared().Range(0, SLASH_SOUND_COUNT))];
    (void)PowerUpSound::Play(*m_mainGameModel, clip, PowerUpSound::VARIED, PowerUpSound::VARIED);
    SwordPosition = a_screen;
}

void PowerUpSword::Release() {
    if (a_Cut == nullptr) return;
    // The next stroke's first swap then finds no previous target, so the same object can be hit
    // again.
    m_slashedInteractuables.clear();
    if (EndParticles* fading = CutEffect()) fading->setFinish();
    a_Cut = nullptr;
}

EndParticles* PowerUpSword::CutEffect() const {
    engine::SceneObject* cut = a_Cut.Get();
    return cut != nullptr ? cut->GetComponent<EndParticles>() : nullptr;
}

} // namespace tapgame
