/*
 * Turns the AR camera's reversal on and off and animates the video background at both switches.
 * OnActivate and OnDeactivate tell the AR manager first and then share Switch, which plays the
 * sound, runs spin and zoom as one sequence and shows the particles. The background's rotation and
 * position at rest are each recorded before the first animation touches them, and later poses are
 * worked out from these records. KillAndRestart uses the same records to put the background back
 * at once.
 */
#include "tapgame/defences/DefenseReverseCamera.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {
namespace {

constexpr std::string_view BUNDLE = "geb_c3_s3_i2";
constexpr std::string_view BACKGROUND_PLANE = "BackgroundPlane";
// Spin angles are reduced by this before use: 900 and 540 both come down to 180, so the background
// rests half a turn round during a reversal, and the spin back starts where the spin in ended.
constexpr float FULL_TURN = 360.0f;

} // namespace

DefenseReverseCamera::DefenseReverseCamera() : TimedDefense(FIRST_ACTIVATION, TIME_BETWEEN_ACTIVATIONS, DURATION) {}

DefenseReverseCamera::~DefenseReverseCamera() = default;

services::AssetBundleQuery& DefenseReverseCamera::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string bundle(BUNDLE);
    const engine::Lifetime& lifetime = GetLifetime();
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, bundle, "InvertirControles_activacion",
                                                  m_activationSound);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, bundle, "InvertirControles_desactivacion",
                                                  m_deactivationSound);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, bundle, "invert_particles", m_invertParticles);
    return a_query;
}

void DefenseReverseCamera::OnActivate() {
    GetMainGameModel()->ARManager().ReverseCamera(true);
    // The rest rotation is read only when the plane is looked up, before any spin. Reading it at
    // every activation could take a half-finished spin for the rest pose. Without a plane the
    // camera still reverses, with sound and particles but no animation.
    if (m_backgroundPlane == nullptr) {
        if (engine::SceneObject* plane = engine::FindObject(BACKGROUND_PLANE)) {
            m_backgroundPlane = *plane;
            m_baseRotation = plane->GetTransform().LocalRotation();
        }
    }
    Switch(m_activationSound, 0.0f, ACTIVATION_SPIN, ACTIVATION_TIME);
}

void DefenseReverseCamera::OnDeactivate() {
    GetMainGameModel()->ARManager().ReverseCamera(false);
    Switch(m_deactivationSound, DEACTIVATION_SPIN, 0.0f, DEACTIVATION_TIME);
}

void DefenseReverseCamera::Switch(const Clip& a_sound, float a_fromAngle, float a_toAngle, float a_seconds) {
    PlayClip(a_sound, SoundVariation::Varied);
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    if (m_backgroundPlane != nullptr) {
        // A switch still running would go on writing the same rotation and position as the new
        // one.
        m_switching.Kill();
        // The tween reads its starting value through the getter, so the angle must be set before
        // it runs; SetSpin shows it on the plane straight away.
        m_spinAngle = a_fromAngle;
        SetSpin(a_fromAngle);
        engine::tween::Tween spin = tweens.To([this] { return m_spinAngle; },
                                              [this](float a_angle) {
                                                  m_spinAngle = a_angle;
                                                  SetSpin(a_angle);
                                              },
                                              a_toAngle, a_seconds);
        spin.SetEase(engine::tween::Ease::Linear);
        // Spin and zoom run side by side and take equally long. The spin's lambdas capture this,
        // so the sequence carries the defence's lifetime token.
        m_switching =
            tweens.NewSequence().Append(ZoomSequence(a_seconds)).Join(spin).SetLiveness(GetLifetime().Token());
    }
    if (engine::Camera* camera = GetMainGameModel()->ARManager().GetCamera(); camera != nullptr && m_invertParticles)
        engine::Destroy(engine::Instantiate(*m_invertParticles, &camera->Object()), a_seconds);
}

// The angle is applied to the recorded rest rotation, not to the current one, so repeated calls do
// not add up.
void DefenseReverseCamera::SetSpin(float a_angle) {
    if (engine::SceneObject* plane = m_backgroundPlane.Get())
        plane->GetTransform().SetLocalRotation(m_baseRotation *
                                               engine::Quaternion::Euler(0.0f, std::fmod(a_angle, FULL_TURN), 0.0f));
}

engine::tween::Sequence DefenseReverseCamera::ZoomSequence(float a_seconds) {
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::tween::Sequence zoom = tweens.NewSequence();
    engine::SceneObject* plane = m_backgroundPlane.Get();
    if (plane == nullptr) return zoom;
    engine::Transform& transform = plane->GetTransform();
    // Recorded once and kept: a zoom begun after another was killed midway would otherwise take
    // the shifted position for the rest position.
    if (!m_originalBgPos) m_originalBgPos = transform.LocalPosition();
    const float half = a_seconds / 2.0f;
    // A plane at local (0, 0, 100) moves to (0, 0, 85) and back; at activation each leg takes
    // 0.475 s of the 0.95 s.
    return zoom
        .Append(engine::tween::LocalMove(tweens, transform, *m_originalBgPos * ZOOM, half)
                    .SetEase(engine::tween::Ease::Linear))
        .Append(
            engine::tween::LocalMove(tweens, transform, *m_originalBgPos, half).SetEase(engine::tween::Ease::Linear));
}

void DefenseReverseCamera::KillAndRestart() {
    if (!Active()) return;
    SetAccumulatedTime(0.0f);
    SetActive(false);
    // The camera is straightened before the plane is looked at, so this happens even when there is
    // no background.
    GetMainGameModel()->ARManager().ReverseCamera(false);
    engine::SceneObject* plane = m_backgroundPlane.Get();
    if (plane == nullptr) return;
    // The tweens have to go before the pose is written, or their next step would overwrite it.
    m_switching.Kill();
    (void)engine::tween::TweenEngine::Shared().KillTarget(&plane->GetTransform());
    plane->GetTransform().SetLocalRotation(m_baseRotation);
    // No recorded position means no zoom was ever built, so there is nothing to move back.
    if (m_originalBgPos) plane->GetTransform().SetLocalPosition(*m_originalBgPos);
}

} // namespace tapgame
