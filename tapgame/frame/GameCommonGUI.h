#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tapgame/frame/GameFlyers.h"
#include "tapgame/frame/GameHudParts.h"

namespace tapgame {

class IGameCanvasConfiguration;

// The heads-up display of every arcade game: the score with its punch and its loss flyer, and either
// the countdown clock or the row of three lives, as the game's canvas configuration sets up.
//
//   GameCommonGUI& hud = engine::Instantiate(*hudTemplate, &view);
//   hud.Initialize(std::make_unique<GameCanvasConfigurationTime>(hud, model.Timer()));
//   model.Score().Subscribe(…PunchScore…);
//
// The HUD owns its configuration. At most one score punch runs: a new score completes the running one
// at once. Main thread only.
class GameCommonGUI final : public engine::CopyableComponent<GameCommonGUI> {
public:
    static constexpr float SCORE_PUNCH_DURATION = 0.2f;
    // The punch of the score block, and the wait before its colours return.
    static constexpr float SCORE_PUNCH_HEIGHT = 25.0f;
    static constexpr int SCORE_PUNCH_VIBRATO = 25;
    static constexpr float SCORE_FLASH_HOLD = 0.25f;

    GameCommonGUI();
    GameCommonGUI(const GameCommonGUI& a_other);
    ~GameCommonGUI() override;

    static auto SerializedFields() {
        using engine::json::Field;
        using G = GameCommonGUI;
        return engine::json::FieldList(
            Field("m_mainCanvas", &G::m_mainCanvas), Field("m_canvasMainContainer", &G::m_canvasMainContainer),
            Field("m_scoreGroup", &G::m_scoreGroup), Field("m_scoreText", &G::m_scoreText),
            Field("m_scoreBackground", &G::m_scoreBackground), Field("m_timer", &G::m_timer),
            Field("m_timeLeftCircle", &G::m_timeLeftCircle), Field("m_timeLeftText", &G::m_timeLeftText),
            Field("m_timeBackground", &G::m_timeBackground), Field("m_freezedClock", &G::m_freezedClock),
            Field("m_countDownColor", &G::m_countDownColor), Field("m_freezedClockColor", &G::m_freezedClockColor),
            Field("m_extraTime", &G::m_extraTime), Field("m_extraScore", &G::m_extraScore),
            Field("m_lives", &G::m_lives), Field("m_lifeImage", &G::m_lifeImage));
    }

    // The parts a tree built in code wires, in the template's terms.
    struct Parts {
        engine::ui::Canvas* m_mainCanvas{};
        engine::ui::RectTransform* m_canvasMainContainer{};
        engine::ui::RectTransform* m_scoreGroup{};
        engine::ui::Label* m_scoreText{};
        engine::ui::Image* m_scoreBackground{};
        engine::ui::RectTransform* m_timer{};
        engine::ui::Image* m_timeLeftCircle{};
        engine::ui::Label* m_timeLeftText{};
        engine::ui::Image* m_timeBackground{};
        engine::ui::Image* m_freezedClock{};
        ExtraTime* m_extraTime{};
        ExtraScore* m_extraScore{};
        engine::ui::RectTransform* m_lives{};
        engine::ui::Image* m_lifeImage{};
    };
    void SetTemplateFields(const Parts& a_parts, engine::Color a_countDownColor, engine::Color a_freezedClockColor);

    // Set-up ----------------------------------------------------------------------------------------------
    // Shows a score of 0 and keeps the configuration, which has set up the clock or the lives already.
    void Initialize(std::unique_ptr<IGameCanvasConfiguration> a_configuration);

    // Listeners -------------------------------------------------------------------------------------------
    // The model's score: the new number with a punch and a flash, and a flyer for a loss.
    void PunchScore(int a_score);
    // The timer's frozen period: the clock takes the frozen colour and overlay for a_seconds.
    void FreezedClock(float a_seconds);

    // Reading ---------------------------------------------------------------------------------------------
    [[nodiscard]] engine::ui::Canvas* MainCanvas() const noexcept { return m_mainCanvas.Get(); }
    [[nodiscard]] engine::ui::RectTransform* CanvasMainContainer() const noexcept {
        return m_canvasMainContainer.Get();
    }
    [[nodiscard]] engine::ui::RectTransform* Timer() const noexcept { return m_timer.Get(); }
    [[nodiscard]] engine::ui::Image* TimeLeftCircle() const noexcept { return m_timeLeftCircle.Get(); }
    [[nodiscard]] engine::ui::Label* TimeLeftText() const noexcept { return m_timeLeftText.Get(); }
    [[nodiscard]] engine::ui::Image* TimeBackground() const noexcept { return m_timeBackground.Get(); }
    [[nodiscard]] engine::Color CountDownColor() const noexcept { return m_countDownColor; }
    [[nodiscard]] ExtraTime* ExtraTimeTemplate() const noexcept { return m_extraTime.Get(); }
    [[nodiscard]] engine::ui::RectTransform* Lives() const noexcept { return m_lives.Get(); }
    [[nodiscard]] engine::ui::Image* LifeImage() const noexcept { return m_lifeImage.Get(); }
    [[nodiscard]] IGameCanvasConfiguration* Configuration() const noexcept { return m_configuration.get(); }
    [[nodiscard]] engine::Color ScoreTextColor() const noexcept { return m_scoreTextColor; }
    void SetScoreTextColor(engine::Color a_color) noexcept { m_scoreTextColor = a_color; }
    [[nodiscard]] engine::Color ScoreIconColor() const noexcept { return m_scoreIconColor; }
    void SetScoreIconColor(engine::Color a_color) noexcept { m_scoreIconColor = a_color; }
    [[nodiscard]] const RegularPimboHitAnimationProperties& RegularScoreIncrease() const noexcept {
        return m_regularScoreIncrease;
    }

protected:
    void OnCreate() override;

private:
    // The score the label shows; 0 for a label that shows no number.
    [[nodiscard]] int ShownScore() const;
    void ThrowScoreFlyer(int a_delta) const;
    void ShowFrozen(bool a_frozen);

    engine::Ref<engine::ui::Canvas> m_mainCanvas{};
    engine::Ref<engine::ui::RectTransform> m_canvasMainContainer{};
    engine::Ref<engine::ui::RectTransform> m_scoreGroup{};
    engine::Ref<engine::ui::Label> m_scoreText{};
    engine::Ref<engine::ui::Image> m_scoreBackground{};
    engine::Ref<engine::ui::RectTransform> m_timer{};
    engine::Ref<engine::ui::Image> m_timeLeftCircle{};
    engine::Ref<engine::ui::Label> m_timeLeftText{};
    engine::Ref<engine::ui::Image> m_timeBackground{};
    engine::Ref<engine::ui::Image> m_freezedClock{};
    engine::Color m_countDownColor{engine::Color::Red()};
    engine::Color m_freezedClockColor{engine::Color::Cyan()};
    engine::Ref<ExtraTime> m_extraTime{};
    engine::Ref<ExtraScore> m_extraScore{};
    engine::Ref<engine::ui::RectTransform> m_lives{};
    engine::Ref<engine::ui::Image> m_lifeImage{};
    RegularPimboHitAnimationProperties m_regularScoreIncrease{};
    engine::Color m_scoreTextColor{engine::Color::White()};
    engine::Color m_scoreIconColor{engine::Color::White()};
    engine::tween::Sequence m_punchSequence{};
    std::unique_ptr<IGameCanvasConfiguration> m_configuration{};
};

} // namespace tapgame
