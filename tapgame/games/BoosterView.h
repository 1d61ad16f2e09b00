#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tapgame/frame/TapperView.h"
#include "tapgame/games/BoosterEffects.h"
#include "tapgame/games/BoosterModel.h"
#include "tapgame/games/BoosterMusicCollection.h"

namespace tapgame {

// The Booster game's screen: once play starts the character rides in front of the camera wrapped in the
// electric effect; the measured tap speed charges the bar, drives the effect, shows speed lines and a
// blurred border above 6 taps per second, and raises the pitch of the two layered tap sounds.
// Main thread only.
class BoosterView final : public engine::CopyableComponent<BoosterView, TapperView<BoosterModel>> {
public:
    // Fill units per second the charge bar moves at most.
    static constexpr float BAR_MOVEMENT_SPEED = 0.4f;
    // Taps per second at which the effect is full, and at which the bar is.
    static constexpr float FULL_INTENSITY_SPEED = 10.0f;
    static constexpr float FULL_BAR_SPEED = 11.5f;
    // Above this intensity the speed lines and the border show, at this alpha.
    static constexpr float LINES_INTENSITY = 0.6f;
    static constexpr float LINES_ALPHA = 0.5f;
    static constexpr float HUD_FADE_SECONDS = 0.8f;
    // The tap sounds rise by this much per tap per second, up to the audio's pitch limit.
    static constexpr float PITCH_PER_TAP_SPEED = 0.05f;
    static constexpr float MAX_TAP_PITCH = 3.0f;
    static constexpr engine::Vector3 EFFECT_PLACE{0.0f, 0.3f, 1.0f};

    static auto SerializedFields() {
        using engine::json::Field;
        using B = BoosterView;
        return engine::json::FieldList(
            TapperView<BoosterModel>::SerializedFields(),
            Field("m_boosterParticlesTemplate", &B::m_boosterParticlesTemplate),
            Field("m_canvasGroup", &B::m_canvasGroup), Field("m_charge", &B::m_charge),
            Field("m_cineticLines", &B::m_cineticLines), Field("m_blurBorder", &B::m_blurBorder),
            Field("m_musicCollection", &B::m_musicCollection), Field("m_boostedTap", &B::m_boostedTap),
            Field("m_regularTap", &B::m_regularTap));
    }

    // The pitch of the tap sounds at a tap speed.
    [[nodiscard]] static float TapPitch(float a_tapSpeed);

    // Reading, for tests.
    [[nodiscard]] BoosterParticles* Particles() const noexcept { return m_boosterParticles.Get(); }
    [[nodiscard]] float TapSpeed() const noexcept { return m_tapSpeed; }

protected:
    void OnStart() override;
    void OnStartIntroAnimation() override {}
    void OnEndIntroAnimation() override;
    void OnCustomChangeGameState(MainGameState a_state) override;
    void ExtendedOnFrame() override;

private:
    void StartPlay();
    void PlayBoostedTapSound();
    void PlayTapSound(const std::shared_ptr<engine::AudioClip>& a_clip, float a_pitch);
    void SetLinesAlpha(float a_alpha);

    engine::TemplateRef m_boosterParticlesTemplate{};
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup{};
    engine::Ref<engine::ui::Image> m_charge{};
    engine::Ref<CineticLines> m_cineticLines{};
    engine::Ref<engine::ui::Image> m_blurBorder{};
    engine::Ref<BoosterMusicCollection> m_musicCollection{};
    engine::AssetRef<engine::AudioClip> m_boostedTap{};
    engine::AssetRef<engine::AudioClip> m_regularTap{};
    float m_tapSpeed{};
    engine::Ref<BoosterParticles> m_boosterParticles{};
    engine::Ref<engine::AudioSource> m_briefing{};
};

} // namespace tapgame
