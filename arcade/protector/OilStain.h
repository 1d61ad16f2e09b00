#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace arcade {

class OilParticle;

// The particles of one release of oil, wiped together: once 85 % of them are gone the game kills the
// rest, and an oil particle that reaches the turtle takes the whole stain with it. Every removed particle
// runs the removal action once.
//
//   auto stain = std::make_shared<OilStain>(particles, *camera);
//   stain->AddOnRemoveParticle([this] { Model().IncreaseScore(1); });
//   stain->RemoveParticle(wiped);
//   if (stain->ReadyToDisappear()) stain->Kill();
//
// Made shared, as its particles keep a weak reference to it. Main thread only; identity type.
class OilStain : public std::enable_shared_from_this<OilStain> {
public:
    static constexpr int PERCENT_INACTIVE_PARTICLES_TO_KILL_STAIN = 85;
    static constexpr float PARTICLE_SPEED = 0.007f;

    explicit OilStain(std::vector<engine::Ref<OilParticle>> a_particles);
    OilStain(const OilStain&) = delete;
    OilStain& operator=(const OilStain&) = delete;

    // Gives every particle the camera, the rising speed and this stain; call on a shared stain.
    void Attach(engine::Camera& a_camera);

    // Adds an action run after each removed particle.
    void AddOnRemoveParticle(std::function<void()> a_action);

    [[nodiscard]] bool ReadyToDisappear() const noexcept;
    // Deactivates a particle of this stain and runs the removal actions; a particle it no longer holds is
    // passed over.
    void RemoveParticle(OilParticle& a_particle);
    // Removes every particle left, from the last to the first.
    void Kill();

    [[nodiscard]] std::size_t ParticlesLeft() const noexcept { return m_particles.size(); }
    [[nodiscard]] int OriginalNumberOfParticles() const noexcept { return m_originalNumberOfParticles; }

private:
    std::vector<std::function<void()>> m_onRemoveParticle{};
    std::vector<engine::Ref<OilParticle>> m_particles{};
    int m_originalNumberOfParticles{};
};

} // namespace arcade
