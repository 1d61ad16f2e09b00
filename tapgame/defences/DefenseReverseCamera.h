#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "tapgame/defences/TimedDefense.h"

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace tapgame {

// Reverse camera: from 10 s of play on, for 12 s of every 27 the AR camera turns the other way to the
// phone's movements. Each switch spins the camera's video background with a short zoom, with a sound
// and a burst of particles in front of the camera.
//
//   DefenseReverseCamera reverse;   // its bundle loads in the game's query
//   reverse.KillAndRestart();       // during a reversal: the camera straight, the background as it was
//
// Main thread, with a current runtime; identity type.
class DefenseReverseCamera final : public TimedDefense {
public:
    static constexpr float FIRST_ACTIVATION = 10.0f;
    static constexpr float TIME_BETWEEN_ACTIVATIONS = 27.0f;
    static constexpr float DURATION = 12.0f;
    // The switches: two and a half turns in, one and a half back, each with its zoom.
    static constexpr float ACTIVATION_TIME = 0.95f;
    static constexpr float ACTIVATION_SPIN = 900.0f;
    static constexpr float DEACTIVATION_TIME = 0.5f;
    static constexpr float DEACTIVATION_SPIN = 540.0f;
    // The zoom brings the background this part of the way to its parent's origin.
    static constexpr float ZOOM = 0.85f;

    DefenseReverseCamera();
    ~DefenseReverseCamera() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Reverse; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void KillAndRestart() override;

    // The camera's video background, found at the first reversal; null before it.
    [[nodiscard]] engine::SceneObject* BackgroundPlane() const noexcept { return m_backgroundPlane.Get(); }
    [[nodiscard]] engine::Quaternion BaseRotation() const noexcept { return m_baseRotation; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // The zoom in and out over a_seconds.
    [[nodiscard]] engine::tween::Sequence ZoomSequence(float a_seconds);
    // A switch: the sound, the spin joined to the zoom, and the particles for as long.
    void Switch(const Clip& a_sound, float a_fromAngle, float a_toAngle, float a_seconds);
    void SetSpin(float a_angle);

    engine::Ref<engine::SceneObject> m_backgroundPlane{};
    engine::Quaternion m_baseRotation{engine::Quaternion::Identity()};
    // Taken before the first zoom.
    std::optional<engine::Vector3> m_originalBgPos{};
    std::shared_ptr<const engine::Template> m_invertParticles{};
    Clip m_activationSound{};
    Clip m_deactivationSound{};
    engine::tween::Sequence m_switching{};
    float m_spinAngle{};
};

} // namespace tapgame
