/*
 * Fills the variable part of the HUD in one of two ways, each constructor switching its own widget
 * group on and the other off. The clock is driven by three timer events: the countdown redraws
 * text, colour and circle, extra time starts a flyer and a colour flash, and a freeze suspends the
 * redraw through m_isFreezed. The lives are driven by calls from outside, with m_remainingLives
 * serving both as the count and as the index of the icon to grey out next. Widgets are held as
 * Refs and checked, so a HUD that lacks some of them still works with the rest.
 */
#include "tapgame/frame/GameCanvasConfiguration.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "tapgame/frame/GameCommonGUI.h"
#include "tapgame/frame/GameFlyers.h"
#include "tapgame/frame/GameTimer.h"

namespace tapgame {
namespace {

constexpr engine::Color32 TIME_GAIN_FLASH{135, 255, 190, 255};
constexpr engine::Color32 TIME_LOSS_FLASH{255, 114, 114, 255};
constexpr engine::Color32 CLOCK_REST_COLOR{50, 50, 50, 255};
// One flash takes 0.1 + 0.2 + 0.4 = 0.7 s in all.
constexpr float FLASH_IN_SECONDS = 0.1f;
constexpr float FLASH_HOLD_SECONDS = 0.2f;
constexpr float FLASH_OUT_SECONDS = 0.4f;
constexpr float SECONDS_PER_MINUTE = 60.0f;

void SetActive(engine::ui::RectTransform* a_group, bool a_active) {
    if (a_group != nullptr) a_group->Object().SetActive(a_active);
}

} // namespace

// Time ------------------------------------------------------------------------------------------------------

GameCanvasConfigurationTime::GameCanvasConfigurationTime(GameCommonGUI& a_gui, GameTimer& a_timer)
    : m_timeLeftText(a_gui.TimeLeftText()), m_countDownColor(a_gui.CountDownColor()),
      m_timeLeftCircle(a_gui.TimeLeftCircle()), m_background(a_gui.TimeBackground()),
      m_extraTime(a_gui.ExtraTimeTemplate()) {
    SetActive(a_gui.Lives(), false);
    SetActive(a_gui.Timer(), true);
    if (m_timeLeftCircle) m_timeLeftCircle->SetFillAmount(0.0f);
    // Shows the full duration before the first countdown event: 90000 ms become 90 s and read
    // "01:30".
    if (m_timeLeftText)
        m_timeLeftText->SetText(ClockText(static_cast<float>(a_timer.DurationInMiliseconds()) / 1000.0f));
    using Self = GameCanvasConfigurationTime;
    a_timer.OnUpdateCountdown().Add(engine::Delegate<float, float>::Bind<&Self::OnUpdateCountdown>(*this));
    a_timer.OnAddExtraTime().Add(engine::Delegate<float>::Bind<&Self::OnAddExtraTime>(*this));
    a_timer.OnFreezedTime().Add(engine::Delegate<float>::Bind<&Self::OnFreezeTime>(*this));
}

std::string GameCanvasConfigurationTime::ClockText(float a_seconds) {
    // Both parts round down: 65.9 s give 1 minute and 5 seconds, "01:05", and the last fraction of
    // a second already reads "00:00". A negative time would floor to minute -1, which is why
    // OnUpdateCountdown handles zero and below before it calls this.
    const float minutes = std::floor(a_seconds / SECONDS_PER_MINUTE);
    const float rest = std::floor(a_seconds - minutes * SECONDS_PER_MINUTE);
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", static_cast<int>(minutes), static_cast<int>(rest));
    return text;
}

void GameCanvasConfigurationTime::OnUpdateCountdown(float a_timeLeft, float a_fraction) {
    if (!m_timeLeftText) return;
    // Tested before the freeze, so the closing text appears even while the clock stands still.
    if (a_timeLeft <= 0.0f) {
        m_timeLeftText->SetText(frame::ZVKLocalizationService::GetTextByKey(GAME_END_KEY));
        return;
    }
    if (m_isFreezed) return;
    // The text is built only when it changes, as the countdown reports every frame.
    std::string text = ClockText(a_timeLeft);
    if (text != m_timeLeftText->Text()) m_timeLeftText->SetText(std::move(text));
    // Applied again on each update under the limit. Nothing here restores the colour when time is
    // added; the flash in OnAddExtraTime ends on CLOCK_REST_COLOR.
    if (a_timeLeft < COUNT_DOWN_SECONDS) m_timeLeftText->SetColor(m_countDownColor);
    // A fraction of 0.25 fills three quarters of the circle.
    if (m_timeLeftCircle) m_timeLeftCircle->SetFillAmount(1.0f - a_fraction);
}

void GameCanvasConfigurationTime::OnAddExtraTime(float a_seconds) {
    if (m_extraTime) {
        // The copy goes next to the template and is switched on explicitly, so the template itself
        // can stay inactive in the HUD.
        ExtraTime& flyer = engine::Instantiate(*m_extraTime, m_extraTime->Object().Parent());
        flyer.Object().SetActive(true);
        flyer.Throw(a_seconds);
    }
    if (!m_background || !m_timeLeftText) return;
    // Zero seconds count as a gain. The text turns white while the background takes the flash
    // colour, and both fade back together in the last step, where Join runs beside the preceding
    // Append.
    const engine::Color flash = (a_seconds >= 0.0f ? TIME_GAIN_FLASH : TIME_LOSS_FLASH).ToColor();
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::ui::Label& text = *m_timeLeftText;
    (void)tweens.NewSequence()
        .OnStart([label = m_timeLeftText] {
            // The label is captured as a Ref and tested, since it may be gone by the time the
            // sequence starts.
            if (label) label->SetColor(engine::Color::White());
        })
        .Append(engine::tween::ChangeColor(tweens, *m_background, flash, FLASH_IN_SECONDS))
        .AppendInterval(FLASH_HOLD_SECONDS)
        .Append(engine::tween::ChangeColor(tweens, *m_background, engine::Color::White(), FLASH_OUT_SECONDS))
        .Join(engine::tween::ChangeColor(tweens, text, CLOCK_REST_COLOR.ToColor(), FLASH_OUT_SECONDS));
}

// Only the display stops here. The delay runs in the shared tween engine, which does not depend on
// this object, so the callback is bound to m_lifetime and cannot reach a destroyed configuration.
void GameCanvasConfigurationTime::OnFreezeTime(float a_seconds) {
    m_isFreezed = true;
    (void)engine::tween::TweenEngine::Shared().NewSequence().AppendInterval(a_seconds).AppendCallback(
        engine::BindToLifetime(m_lifetime, [this] { m_isFreezed = false; }));
}

// Lives -----------------------------------------------------------------------------------------------------

GameCanvasConfigurationLives::GameCanvasConfigurationLives(std::shared_ptr<engine::Sprite> a_icon,
                                                           GameCommonGUI& a_gui) {
    SetActive(a_gui.Lives(), true);
    SetActive(a_gui.Timer(), false);
    // The HUD supplies one icon, used as index 0, and the others are copied from it. Without it
    // the references stay empty and the lives are still counted.
    if (engine::ui::Image* first = a_gui.LifeImage()) {
        m_lifeImages[0] = *first;
        for (std::size_t index = 1; index < m_lifeImages.size(); ++index)
            m_lifeImages[index] = engine::Instantiate(*first, first->Object().Parent());
    }
    // Comes after the copying so that all icons receive the sprite.
    SetIcon(std::move(a_icon));
}

void GameCanvasConfigurationLives::SetIcon(std::shared_ptr<engine::Sprite> a_icon) {
    m_icon = std::move(a_icon);
    for (const engine::Ref<engine::ui::Image>& image : m_lifeImages)
        if (image) image->SetSprite(m_icon);
}

int GameCanvasConfigurationLives::SubstractLife() {
    if (m_remainingLives <= 0) return 0;
    // Lowered first, so the new count is the index of the lost icon: from 3 to 2 greys out index
    // 2, the last one.
    --m_remainingLives;
    engine::ui::Image* lost = m_lifeImages[static_cast<std::size_t>(m_remainingLives)].Get();
    if (lost == nullptr) return m_remainingLives;
    lost->SetColor({1.0f, 1.0f, 1.0f, LOST_ALPHA});
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&lost->Object().GetTransform());
    // The shake moves an anchored position, so an icon without a RectTransform only fades.
    if (rect != nullptr)
        (void)engine::tween::ShakeAnchored(engine::tween::TweenEngine::Shared(), *rect, SHAKE_SECONDS,
                                           {SHAKE_STRENGTH, SHAKE_STRENGTH},
                                           {.m_vibrato = SHAKE_VIBRATO,
                                            .m_randomness = SHAKE_RANDOMNESS,
                                            .m_snapping = engine::tween::Snapping::Off,
                                            .m_fade = engine::tween::ShakeFade::Constant});
    return m_remainingLives;
}

// With 3 lives left, a value of 1 takes two steps and answers 1. A higher value gives nothing
// back, and for a negative one the test against 0 ends the loop, as SubstractLife no longer lowers
// the count there.
int GameCanvasConfigurationLives::UpdateLives(int a_actualLives) {
    while (m_remainingLives > 0 && a_actualLives < m_remainingLives)
        (void)SubstractLife();
    return m_remainingLives;
}

} // namespace tapgame
