#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tapgame/powerups/CooldownPowerUp.h"
#include "tapgame/powerups/SamuraiStroke.h"
#include "tapgame/powerups/ZVKCapsuleCast.h"

namespace engine {
class Camera;
class PostProcessingBehaviour;
class SceneObject;
class Template;
class Transform;
struct AudioClip;
} // namespace engine

namespace engine::ui {
class Canvas;
}

namespace tapgame {

class SakuraPetal;
class SamuraiSlashParticle;

enum class SamuraiState : int { Waiting = 0, Marking = 1, Cutting = 2 };

// The Samurai: the world stands still and the weapons are paused for 3.5 s of marking, in which the
// player's strokes are cut into straight slashes (SamuraiStroke). Then the slashes are cut one after the
// other, at least 5 a second and all but the last within 1.7 s: each shows a slash effect with a hit
// sound where it was drawn and gives a Slash hit to the hittable object a capsule cast along it meets.
// A white flash and the last, heavier cut with screen and camera shake close it, and the world runs on.
//
//   PowerUpSamurai samurai;   // its bundle loads in the game's query
//   samurai.Activate();       // from the button, at full cooldown; it recharges from the activation on
//
// The strokes are recorded in a mark space seen by a mark camera at (1500, 1500, 1500) that turns with
// the AR camera; a slash is brought back to the game world by taking 1500 off each axis. KillAndRestart
// ends a running use at once; a use that ended by itself is not ended a second time. Main thread, with a
// current runtime and the engine's input; identity type.
class PowerUpSamurai final : public CooldownPowerUp {
public:
    static constexpr float COOLDOWN_TIME = 47.5f;
    static constexpr float MARK_DURATION = 3.5f;
    static constexpr float CUT_DURATION = 1.7f;
    static constexpr float MARK_CAMERA_DISTANCE = 1500.0f;
    static constexpr float MINIMUM_SLASH_LENGTH = SamuraiStroke::MINIMUM_SLASH_LENGTH;
    static constexpr float DISTANCE_SLASH_POINTS = SamuraiStroke::DISTANCE_SLASH_POINTS;
    // The cut rate never falls below this many a second.
    static constexpr float MINIMUM_CUT_RATE = 5.0f;
    // From the cut before the last to the flash, and from the flash to the last cut.
    static constexpr float FLASH_DELAY = 0.32f;
    static constexpr float LAST_CUT_DELAY = 0.2f;
    // The picture turns grey over this long.
    static constexpr float GREY_OUT_TIME = 3.0f;
    static constexpr float CAST_RADIUS = 0.25f;
    static constexpr float CAST_DISTANCE = 10.0f;
    static constexpr float CAST_DELAY = 0.03f;
    static constexpr float EFFECT_LIFE = 2.0f;
    // The mark camera stays on this long after the end, so that the last effects are seen out.
    static constexpr float MARK_CAMERA_AFTER = 3.0f;
    static constexpr int FLASH_SORTING_ORDER = 4000;

    PowerUpSamurai();
    ~PowerUpSamurai() override;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::PowerUpSamurai; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    // Builds the parts kept for the whole game: petals, mark camera, flash and hint.
    void Initialize(MainGameModel& a_mainGameModel) override;
    void Activate() override;
    void KillAndRestart() override;

    // The step of the cut rate for a_slashes slashes, in seconds.
    [[nodiscard]] static float CutStep(std::size_t a_slashes);

    [[nodiscard]] SamuraiState State() const noexcept { return m_state; }
    [[nodiscard]] bool IsActive() const noexcept { return m_active; }
    [[nodiscard]] const std::vector<Slash>& Slashes() const noexcept { return m_slashes; }
    [[nodiscard]] const std::vector<engine::Ref<engine::SceneObject>>& Marks() const noexcept { return m_marks; }
    [[nodiscard]] engine::Camera* MarkCamera() const noexcept { return m_markCamera.Get(); }
    [[nodiscard]] engine::ui::Canvas* Flash() const noexcept { return m_flash.Get(); }
    [[nodiscard]] SakuraPetal* Petals() const noexcept { return m_petals.Get(); }
    [[nodiscard]] engine::SceneObject* InfoSlash() const noexcept { return m_infoSlash.Get(); }
    // The last cut's cast; none before the first.
    [[nodiscard]] const std::optional<ZVKCapsuleCast>& LastCast() const noexcept { return m_capsuleCast; }

protected:
    void CustomUpdate() override;

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    struct SlashEffect {
        std::shared_ptr<const engine::Template> m_template;
        const SamuraiSlashParticle* m_particle{};
    };

    void BuildMarkCamera(engine::Transform* a_view);
    void BuildFlash(engine::Transform* a_view);
    void GreyOut();
    void Mark();
    void OnStartSlashing();
    void MarkEnd();
    void SamuraiEnd();
    void PauseWeapons(bool a_pause);
    void LastCut(const Slash& a_slash);
    void RaycastAndDrawCut(const Slash& a_slash);
    void DrawCut(const Slash& a_slash);
    void Cast(const ZVKCapsuleCast& a_cast);
    [[nodiscard]] engine::Vector3 MarkPoint(engine::Vector3 a_screen) const;
    [[nodiscard]] engine::PostProcessingBehaviour* PostProcessing() const;

    MainGameModel* m_mainGameModel{};
    float m_timeStateChange{};
    bool m_active{};
    SamuraiState m_state{SamuraiState::Waiting};
    std::shared_ptr<const engine::Template> m_petalsTemplate{};
    std::shared_ptr<const engine::Template> m_markTrailTemplate{};
    std::shared_ptr<const engine::Template> m_infoSlashTemplate{};
    std::array<std::shared_ptr<const engine::Template>, 8> m_slashTemplateAssets{};
    std::vector<SlashEffect> m_slashTemplates{};
    std::array<Clip, 6> m_audioClips{};
    Clip m_japaneseMusic{};
    engine::Ref<SakuraPetal> m_petals{};
    engine::Ref<engine::PostProcessingBehaviour> m_postProcessingBehaviour{};
    std::vector<Slash> m_slashes{};
    SamuraiStroke m_stroke{m_slashes};
    std::vector<engine::Ref<engine::SceneObject>> m_marks{};
    engine::Ref<engine::SceneObject> m_currentMark{};
    // A stroke began with a press during this marking.
    bool m_stroking{};
    engine::Ref<engine::SceneObject> m_infoSlash{};
    engine::Ref<engine::Camera> m_markCamera{};
    engine::Ref<engine::ui::Canvas> m_flash{};
    std::optional<ZVKCapsuleCast> m_capsuleCast{};
    engine::tween::Sequence m_cutTween{};
    engine::tween::Tween m_greyOut{};
    float m_greyProgress{};
};

} // namespace tapgame
