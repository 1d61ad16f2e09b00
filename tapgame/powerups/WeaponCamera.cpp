/*
 * Answers with the cached camera while its reference is live; otherwise asks the manager again and
 * caches only a non-null answer.
 */
#include "tapgame/powerups/WeaponCamera.h"

#include "engine/render/Camera.h"
#include "services/ar/IARManager.h"

namespace tapgame {

engine::Camera* WeaponCamera::Get(const services::IARManager& a_arManager) {
    if (engine::Camera* cached = m_camera.Get()) return cached;
    engine::Camera* camera = a_arManager.GetCamera();
    if (camera != nullptr) m_camera = *camera;
    return camera;
}

} // namespace tapgame
