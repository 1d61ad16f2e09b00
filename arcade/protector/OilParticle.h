#pragma once

#include <memory>

#include "arcade/protector/IOceanDamagingObject.h"
#include "arcade/protector/OceanTrash.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace arcade {

class OilStain;

// A drop of oil that rises a fixed step every frame, whatever the time scale, facing the camera; it belongs
// to the stain it was released with, which it takes along when it reaches the turtle.
//
//   particle.Initialize(stain, *camera, 0.007f);
//
// Main thread only.
class OilParticle final : public engine::CopyableComponent<OilParticle, OceanTrash>, public IOceanDamagingObject {
public:
    void Initialize(std::weak_ptr<OilStain> a_stain, engine::Camera& a_camera, float a_speed);

    // The stain it was released with; null once that stain is gone.
    [[nodiscard]] std::shared_ptr<OilStain> GetOilStain() const { return m_stain.lock(); }
    [[nodiscard]] float Speed() const noexcept { return m_speed; }

    void OnCollisionWithTarget() override;
    [[nodiscard]] bool DoesDamage() const override { return true; }

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Camera> m_camera{};
    float m_speed{};
    std::weak_ptr<OilStain> m_stain{};
};

} // namespace arcade
