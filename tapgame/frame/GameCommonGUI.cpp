/*
 * Shows the score and the clock and animates their changes. PunchScore takes a loss from the
 * number still on the label, as no score field is kept, then rewrites the label and starts one
 * tween sequence that ends in the resting colours. OnCreate records those colours, so it has to
 * run before the first punch. The frozen look goes on at once and is taken off by a separate
 * sequence.
 */
#include "tapgame/frame/GameCommonGUI.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "tapgame/frame/GameCanvasConfiguration.h"

namespace tapgame {

GameCommonGUI::GameCommonGUI() = default;

// A copy is a new HUD: the template's parts and colours, no configuration and no punch.
GameCommonGUI::GameCommonGUI(const GameCommonGUI& a_other)
    : CopyableComponent(a_other), m_mainCanvas(a_other.m_mainCanvas),
      m_canvasMainContainer(a_other.m_canvasMainContainer), m_scoreGroup(a_other.m_scoreGroup),
      m_scoreText(a_other.m_scoreText), m_scoreBackground(a_other.m_scoreBackground), m_timer(a_other.m_timer),
      m_timeLeftCircle(a_other.m_timeLeftCircle), m_timeLeftText(a_other.m_timeLeftText),
      m_timeBackground(a_other.m_timeBackground), m_freezedClock(a_other.m_freezedClock),
      m_countDownColor(a_other.m_countDownColor), m_freezedClockColor(a_other.m_freezedClockColor),
      m_extraTime(a_other.m_extraTime), m_extraScore(a_other.m_extraScore), m_lives(a_other.m_lives),
      m_lifeImage(a_other.m_lifeImage), m_regularScoreIncrease(a_other.m_regularScoreIncrease),
      m_scoreTextColor(a_other.m_scoreTextColor), m_scoreIconColor(a_other.m_scoreIconColor) {}

// Defined here because unique_ptr needs the complete IGameCanvasConfiguration to delete it, and
// the header only forward-declares it.
GameCommonGUI::~GameCommonGUI() = default;

void GameCommonGUI::SetTemplateFields(const Parts& a_parts, engine::Color a_countDownColor,
                                      engine::Color a_freezedClockColor) {
    m_mainCanvas = a_parts.m_mainCanvas;
    m_canvasMainContainer = a_parts.m_canvasMainContainer;
    m_scoreGroup = a_parts.m_scoreGroup;
    m_scoreText = a_parts.m_scoreText;
    m_scoreBackground = a_parts.m_scoreBackground;
    m_timer = a_parts.m_timer;
    m_timeLeftCircle = a_parts.m_timeLeftCircle;
    m_timeLeftText = a_parts.m_timeLeftText;
    m_timeBackground = a_parts.m_timeBackground;
    m_freezedClock = a_parts.m_freezedClock;
    m_extraTime = a_parts.m_extraTime;
    m_extraScore = a_parts.m_extraScore;
    m_lives = a_parts.m_lives;
    m_lifeImage = a_parts.m_lifeImage;
    m_countDownColor = a_countDownColor;
    m_freezedClockColor = a_freezedClockColor;
    // The resting score colours are read off the parts just wired, so this has to follow the
    // assignments.
    OnCreate();
}

void GameCommonGUI::OnCreate() {
    if (m_scoreText) m_scoreTextColor = m_scoreText->GetColor();
    if (m_scoreBackground) m_scoreIconColor = m_scoreBackground->GetColor();
    if (m_extraTime) m_extraTime->Object().SetActive(false);
    if (m_extraScore) m_extraScore->Object().SetActive(false);
}

// A configuration held before is destroyed here. ShownScore reads the "0" back, so the first score
// throws no flyer.
void GameCommonGUI::Initialize(std::unique_ptr<IGameCanvasConfiguration> a_configuration) {
    m_configuration = std::move(a_configuration);
    if (m_scoreText) m_scoreText->SetText("0");
}

int GameCommonGUI::ShownScore() const {
    if (!m_scoreText) return 0;
    const std::string& text = m_scoreText->Text();
    int score = 0;
    // Text with no leading number, or one too large for int, sets ec and counts as 0; "-3" reads
    // as -3.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), score);
    return result.ec == std::errc{} ? score : 0;
}

void GameCommonGUI::ThrowScoreFlyer(int a_delta) const {
    if (!m_extraScore) return;
    ExtraScore& flyer = engine::Instantiate(*m_extraScore, m_extraScore->Object().Parent());
    // The template is kept inactive, so the copy has to be activated before it is thrown.
    flyer.Object().SetActive(true);
    flyer.Throw(static_cast<float>(a_delta));
}

void GameCommonGUI::PunchScore(int a_score) {
    // Read before SetText replaces the old number. Going from 10 to 7 throws -3; a rise throws
    // nothing, nor does a fall from 0, which is also the answer for an unreadable label.
    const int shown = ShownScore();
    if (shown != 0 && a_score < shown) ThrowScoreFlyer(a_score - shown);
    // Completing brings back the resting colours, so it has to come before the flash colours are
    // set below, or it would overwrite them.
    if (m_punchSequence.IsActive()) m_punchSequence.Kill(engine::tween::KillMode::Complete);
    if (!m_scoreText || !m_scoreBackground || !m_scoreGroup) return;

    m_scoreText->SetText(std::to_string(a_score));
    m_scoreText->SetColor(m_regularScoreIncrease.TextFlashColor());
    m_scoreBackground->SetColor(m_regularScoreIncrease.InterfaceColor());
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    const float flashTime = m_regularScoreIncrease.FlashTime();
    // The flash colours last through the 0.2 s punch and the 0.25 s wait, then both fade together;
    // with a flash time of 0.5 s the whole takes 0.95 s.
    m_punchSequence = tweens.NewSequence()
                          .Append(engine::tween::PunchAnchored(
                              tweens, *m_scoreGroup, {0.0f, SCORE_PUNCH_HEIGHT}, SCORE_PUNCH_DURATION,
                              {.m_vibrato = SCORE_PUNCH_VIBRATO, .m_elasticity = 1.0f}))
                          .AppendInterval(SCORE_FLASH_HOLD)
                          .Append(engine::tween::ChangeColor(tweens, *m_scoreText, m_scoreTextColor, flashTime))
                          .Join(engine::tween::ChangeColor(tweens, *m_scoreBackground, m_scoreIconColor, flashTime))
                          .SetLiveness(GetLifetime().Token());
}

void GameCommonGUI::ShowFrozen(bool a_frozen) {
    if (m_timeLeftCircle) m_timeLeftCircle->SetColor(a_frozen ? m_freezedClockColor : m_countDownColor);
    if (m_timeLeftText) m_timeLeftText->SetColor(a_frozen ? m_freezedClockColor : engine::Color::Black());
    if (m_freezedClock) m_freezedClock->Object().SetActive(a_frozen);
}

// The callback captures this, so the liveness token ties the sequence to the HUD's lifetime.
void GameCommonGUI::FreezedClock(float a_seconds) {
    ShowFrozen(true);
    (void)engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(a_seconds)
        .AppendCallback([this] { ShowFrozen(false); })
        .SetLiveness(GetLifetime().Token());
}

} // namespace tapgame
