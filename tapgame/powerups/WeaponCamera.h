#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace services {
class IARManager;
}

namespace tapgame {

// The AR camera a weapon aims through: taken from the rig on the first shot and kept while it lives.
//
//   if (engine::Camera* camera = m_camera.Get(m_mainGameModel->ARManager())) Shoot(*camera);
//
// Main thread only.
class WeaponCamera {
public:
    // Null while the rig has no camera.
    [[nodiscard]] engine::Camera* Get(const services::IARManager& a_arManager);

private:
    engine::Ref<engine::Camera> m_camera{};
};

} // namespace tapgame
