/*
 * Moves the petal particles once, on the component's first run, to a point fixed in the viewport
 * of its own camera; if either reference is empty, they stay where they are.
 */
#include "tapgame/powerups/SamuraiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

namespace tapgame {
namespace {

constexpr float PETALS_VIEWPORT_X = 1.0f;
constexpr float PETALS_VIEWPORT_Y = 0.8f;
// How far between the near and far planes the petals fall.
constexpr float PETALS_DEPTH = 0.95f;

} // namespace

void SakuraPetal::OnFirstRun() {
    engine::ParticleSystem* particles = m_particles.Get();
    const engine::Camera* camera = m_camera.Get();
    if (particles == nullptr || camera == nullptr) return;
    // Interpolates between the clip planes: with near 1 and far 101 the depth is 1 + 0.95 * 100 =
    // 96.
    const float depth = camera->NearClipPlane() + PETALS_DEPTH * (camera->FarClipPlane() - camera->NearClipPlane());
    particles->Object().GetTransform().SetPosition(
        camera->ViewportToWorldPoint({PETALS_VIEWPORT_X, PETALS_VIEWPORT_Y, depth}));
}

} // namespace tapgame
