#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tapgame {

class ExtraTime;
class GameCommonGUI;
class GameTimer;

// What a game's HUD shows besides the score: the countdown clock or the row of lives. The game view
// returns one when its screen starts; the HUD keeps it.
class IGameCanvasConfiguration {
public:
    IGameCanvasConfiguration() = default;
    virtual ~IGameCanvasConfiguration() = default;
    IGameCanvasConfiguration(const IGameCanvasConfiguration&) = delete;
    IGameCanvasConfiguration& operator=(const IGameCanvasConfiguration&) = delete;
};

// The countdown clock of the timed games, bound to their timer.
//
//   hud.Initialize(std::make_unique<GameCanvasConfigurationTime>(hud, model.Timer()));   // shows "01:30"
//
// The clock counts down in minutes and seconds, takes the countdown colour under 10 s, fills its circle
// as the base time runs out, flashes and throws a flyer when time is added or taken, stands still while
// a frozen period lasts and reads "Tapper_GameEnd" at zero. The timer's events stop reaching it once
// it is gone. Main thread only.
class GameCanvasConfigurationTime final : public IGameCanvasConfiguration {
public:
    static constexpr float COUNT_DOWN_SECONDS = 10.0f;
    static constexpr const char* GAME_END_KEY = "Tapper_GameEnd";

    GameCanvasConfigurationTime(GameCommonGUI& a_gui, GameTimer& a_timer);

    // "{0:00}:{1:00}" of the whole minutes and seconds: 90 s reads "01:30".
    [[nodiscard]] static std::string ClockText(float a_seconds);

    // The timer's listeners.
    void OnUpdateCountdown(float a_timeLeft, float a_fraction);
    void OnAddExtraTime(float a_seconds);
    void OnFreezeTime(float a_seconds);

    [[nodiscard]] bool IsFreezed() const noexcept { return m_isFreezed; }
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

private:
    engine::Ref<engine::ui::Label> m_timeLeftText{};
    engine::Color m_countDownColor{};
    engine::Ref<engine::ui::Image> m_timeLeftCircle{};
    engine::Ref<engine::ui::Image> m_background{};
    engine::Ref<ExtraTime> m_extraTime{};
    bool m_isFreezed{};
    engine::Lifetime m_lifetime;
};

// The row of three lives of the Shooter and Protector games.
//
//   auto lives = std::make_unique<GameCanvasConfigurationLives>(heart, hud);
//   lives->UpdateLives(1);               // two icons fade and shake, right to left
//
// Main thread only.
class GameCanvasConfigurationLives final : public IGameCanvasConfiguration {
public:
    static constexpr int LIVES = 3;
    static constexpr float LOST_ALPHA = 0.4f;
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_STRENGTH = 10.0f;
    static constexpr int SHAKE_VIBRATO = 200;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    GameCanvasConfigurationLives(std::shared_ptr<engine::Sprite> a_icon, GameCommonGUI& a_gui);

    // One life less: the icon at the new count greys out and shakes. With no life left it changes
    // nothing, as the row has no icon for it. Answers the lives left.
    int SubstractLife();
    // Loses lives down to a_actualLives, never below; answers the lives left.
    int UpdateLives(int a_actualLives);

    [[nodiscard]] int RemainingLives() const noexcept { return m_remainingLives; }
    [[nodiscard]] engine::ui::Image* LifeImage(int a_index) const { return m_lifeImages.at(a_index).Get(); }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& Icon() const noexcept { return m_icon; }
    void SetIcon(std::shared_ptr<engine::Sprite> a_icon);

private:
    std::array<engine::Ref<engine::ui::Image>, LIVES> m_lifeImages{};
    int m_remainingLives{LIVES};
    std::shared_ptr<engine::Sprite> m_icon{};
};

} // namespace tapgame
