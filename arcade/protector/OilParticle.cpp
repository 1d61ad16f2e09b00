/*
 * Lifts a drop of oil frame by frame and, when it reaches the target, passes the hit on to its
 * stain.
 */
#include "arcade/protector/OilParticle.h"

#include <utility>

#include "arcade/protector/OilStain.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace arcade {

void OilParticle::Initialize(std::weak_ptr<OilStain> a_stain, engine::Camera& a_camera, float a_speed) {
    m_stain = std::move(a_stain);
    m_camera = a_camera;
    m_speed = a_speed;
}

void OilParticle::OnFrame() {
    engine::Transform& transform = GetTransform();
    // The step isn't scaled by time: 0.007 a frame makes 0.42 units a second at 60 frames.
    transform.SetPosition(transform.Position() + engine::Vector3::Up() * m_speed);
    if (m_camera) transform.LookAt(m_camera->GetTransform());
}

void OilParticle::OnCollisionWithTarget() {
    // The locked pointer keeps the stain alive until Kill returns.
    if (const std::shared_ptr<OilStain> stain = m_stain.lock())
        stain->Kill();
    else
        Object().SetActive(false);
}

} // namespace arcade
