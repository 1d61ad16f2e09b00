/*
 * Turns a press of the primary pointer into at most one regular hit. Update sweeps a sphere from
 * the rig's camera and looks the struck transform up in the list held by the game model, so it
 * does nothing until Initialize has supplied that model.
 */
#include "tapgame/frame/RegularTapDetection.h"

#include <optional>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "services/ar/IARManager.h"
#include "tapgame/frame/IInteractuable.h"
#include "tapgame/frame/Interactuable.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {

// The cast picks the TapperModel overload; passing the argument unchanged would select this same
// method and recurse without end.
void RegularTapDetection::Initialize(MainGameModel& a_mainGameModel) {
    Initialize(static_cast<TapperModel&>(a_mainGameModel));
}

void RegularTapDetection::Update() {
    if (IsPaused() || m_mainGameModel == nullptr || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = ARCamera();
    if (camera == nullptr) return;

    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    const std::optional<engine::RaycastHit> hit = engine::Physics::World().SphereCast(
        ray, RADIUS, MAX_DISTANCE, engine::QueryFilter{Interactuable::RaycastMask()});
    if (!hit) return;
    if (IInteractuable* target = Interactuable::Find(*m_mainGameModel->InteractuablesList(), hit->GetTransform()))
        (void)target->OnHit(DamageType::Regular);
}

// The rig's camera is taken on the first tap and kept while it lives.
engine::Camera* RegularTapDetection::ARCamera() {
    if (engine::Camera* cached = m_ARCamera.Get()) return cached;
    engine::Camera* camera = m_mainGameModel->ARManager().GetCamera();
    // A missing camera is not remembered, so the next tap asks the rig again.
    if (camera != nullptr) m_ARCamera = *camera;
    return camera;
}

} // namespace tapgame
