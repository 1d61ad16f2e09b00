/*
 * Turns the model's measured tap speed into sound and motion. Intro ties the character's score
 * event to the model's tap counter; Game then swaps the music, hangs the character on the camera
 * and creates the particle effect. From there the frame update stores the speed, which drives the
 * effect, the lines and the bar, and sets the pitch of the next tap sound. Until the effect exists
 * the stored speed stays 0, so taps sound at normal pitch.
 */
#include "tapgame/games/BoosterView.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/Lifetime.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "frame/utils/PimboExtensions.h"
#include "tapgame/games/BoosterBehaviour.h"

namespace tapgame {
float BoosterView::TapPitch(float a_tapSpeed) {
    // At 4 taps per second the pitch is 1 + 0.05 * 4 = 1.2; the upper limit of 3 is reached at 40.
    return std::clamp(1.0f + PITCH_PER_TAP_SPEED * a_tapSpeed, 1.0f, MAX_TAP_PITCH);
}

void BoosterView::OnStart() {
    // The HUD stays invisible through the intro; OnEndIntroAnimation fades it in.
    if (m_canvasGroup) m_canvasGroup->SetAlpha(0.0f);
    SetLinesAlpha(0.0f);
    if (m_musicCollection) m_briefing = AudioSources()->PlayMusic(m_musicCollection->BriefingTheme());
}

void BoosterView::OnEndIntroAnimation() {
    if (m_canvasGroup)
        (void)engine::tween::Fade(engine::tween::TweenEngine::Shared(), *m_canvasGroup, 1.0f, HUD_FADE_SECONDS);
}

void BoosterView::OnCustomChangeGameState(MainGameState a_state) {
    switch (a_state) {
    case MainGameState::Preloading:
    case MainGameState::WaitingForStart:
    case MainGameState::End:
        return;
    case MainGameState::Intro: {
        MainGamePimboModel* pimbo = FirstPimbo();
        if (pimbo == nullptr) return;
        auto behaviour = std::make_shared<BoosterBehaviour>();
        pimbo->AddBehaviour(behaviour);
        // The handler uses this view, so it is bound to the view's lifetime and does nothing once
        // the view is gone.
        pimbo->OnScore().Add(engine::BindToLifetime(GetLifetime(), [this] {
            Model().AddTap();
            PlayBoostedTapSound();
        }));
        return;
    }
    case MainGameState::Game:
        StartPlay();
        return;
    default:
        throw std::out_of_range("a_state");
    }
}

void BoosterView::StartPlay() {
    MainGamePimboModel* pimbo = FirstPimbo();
    engine::Transform* transform = pimbo != nullptr ? pimbo->Transform() : nullptr;
    if (transform != nullptr) {
        const engine::Vector3 toOrigin = engine::Vector3::Zero() - transform->Position();
        // A character standing exactly at the origin has no direction to face, so it keeps its
        // rotation.
        if (toOrigin != engine::Vector3::Zero()) transform->SetRotation(engine::Quaternion::LookRotation(toOrigin));
        if (engine::Camera* camera = ARCamera()) transform->SetParent(&camera->GetTransform());
    }
    if (m_briefing) m_briefing->Stop();
    if (m_musicCollection) (void)AudioSources()->PlayMusic(m_musicCollection->MusicMain());
    // The music has already changed by now, so a missing character or template costs only the
    // effect.
    if (transform == nullptr || !m_boosterParticlesTemplate) return;
    engine::SceneObject& effect = engine::Instantiate(m_boosterParticlesTemplate, &transform->Object());
    effect.GetTransform().SetLocalPosition(EFFECT_PLACE);
    m_boosterParticles = effect.GetComponent<BoosterParticles>();
}

void BoosterView::ExtendedOnFrame() {
    TapperView<BoosterModel>::ExtendedOnFrame();
    if (!m_boosterParticles) return;
    m_tapSpeed = Model().GetTapSpeed();
    const float intensity = std::clamp(m_tapSpeed / FULL_INTENSITY_SPEED, 0.0f, 1.0f);
    m_boosterParticles->SetIntensity(intensity);
    // 7 taps per second give an intensity of 0.7 and show the lines at alpha 0.5; 5 give 0.5 and
    // hide them.
    SetLinesAlpha(intensity > LINES_INTENSITY ? LINES_ALPHA : 0.0f);
    if (m_charge) {
        const float target = std::clamp(m_tapSpeed / FULL_BAR_SPEED, 0.0f, 1.0f);
        // The bar glides instead of jumping: at 0.4 per second, going from empty to full takes at
        // least 2.5 s.
        m_charge->SetFillAmount(
            engine::Mathf::MoveTowards(m_charge->FillAmount(), target, BAR_MOVEMENT_SPEED * engine::Time::DeltaTime()));
    }
}

void BoosterView::SetLinesAlpha(float a_alpha) {
    if (m_cineticLines) m_cineticLines->SetColor(frame::PimboExtensions::SetAlpha(m_cineticLines->Color(), a_alpha));
    if (m_blurBorder) m_blurBorder->SetColor(frame::PimboExtensions::SetAlpha(m_blurBorder->GetColor(), a_alpha));
}

void BoosterView::PlayBoostedTapSound() {
    const float pitch = TapPitch(m_tapSpeed);
    PlayTapSound(m_regularTap.Shared(), pitch);
    PlayTapSound(m_boostedTap.Shared(), pitch);
}

void BoosterView::PlayTapSound(const std::shared_ptr<engine::AudioClip>& a_clip, float a_pitch) {
    if (AudioSources() == nullptr) return;
    AudioSources()->PlaySound(a_clip).SetPitch(a_pitch);
}

} // namespace tapgame
