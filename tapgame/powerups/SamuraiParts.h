#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace tapgame {

// The falling sakura petals of the Samurai: when first shown, the particles are placed at the top right
// of the template's own camera, far into its view.
//
//   petals.Object().SetActive(true);  petals.Particles()->Play();
//
// Main thread only.
class SakuraPetal final : public engine::CopyableComponent<SakuraPetal> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("Particles", &SakuraPetal::m_particles),
                                       engine::json::Field("Camera", &SakuraPetal::m_camera));
    }

    [[nodiscard]] engine::ParticleSystem* Particles() const noexcept { return m_particles.Get(); }
    [[nodiscard]] engine::Camera* OwnCamera() const noexcept { return m_camera.Get(); }

protected:
    void OnFirstRun() override;

private:
    engine::Ref<engine::ParticleSystem> m_particles{};
    engine::Ref<engine::Camera> m_camera{};
};

// A slash effect of the Samurai: the cut it draws runs from init to end in its own space, which the
// power-up turns and scales onto the slash the player drew.
//
//   const float scale = slashLength / effect.Length();
//
// Main thread only.
class SamuraiSlashParticle final : public engine::CopyableComponent<SamuraiSlashParticle> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("init", &SamuraiSlashParticle::m_init),
                                       engine::json::Field("end", &SamuraiSlashParticle::m_end));
    }

    [[nodiscard]] engine::Vector3 Direction() const noexcept { return m_end - m_init; }

private:
    engine::Vector3 m_init{0.0f, 0.0f, 0.0f};
    engine::Vector3 m_end{1.0f, 1.0f, 1.0f};
};

} // namespace tapgame
