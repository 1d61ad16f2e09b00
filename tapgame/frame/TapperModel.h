#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "frame/reactive/InmutableList.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/frame/GameTimer.h"
#include "tapgame/frame/Interactuable.h"
#include "tapgame/frame/MainGameState.h"
#include "tapgame/frame/ViewHook.h"
#include "tapgame/frame/ZVKCommonGameModel.h"

namespace engine {
class AudioSource;
struct AudioClip;
class Transform;
} // namespace engine

namespace tapgame {

class IBehaviourGroup;
class IDressingManager;
class MainGamePimboModel;
class Pimbo;

// The base model of the tap games (the main game and its try-out, the classic game, the Booster game):
// the five-state loop, the countdown with its ten- and three-second warnings, the live characters, the
// hittable objects, and the hooks through which the view plays sounds and creates characters.
//
//   class ClassicGameModel final : public TapperModel {
//       ClassicGameModel(…) : TapperModel(…, 60000) {}             // the game's length in milliseconds
//       ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Classic; }
//       void CustomUpdate() override { … }                         // runs every frame, in every state
//   };
//   model.Update();                                               // the view, once per frame
//
// A game starts in Preloading; the game model sets Intro when its assets are ready, the view sets
// WaitingForStart when its intro ends, the first scoring hit sets Game and starts the countdown, and the
// countdown's end sets End, which is final. GameState notifies on every assignment, in subscription
// order: the game model subscribes before its view, so it reacts to a state first. Main thread only;
// identity type.
class TapperModel : public ZVKCommonGameModel {
public:
    using PimboModelList = frame::InmutableList<std::shared_ptr<MainGamePimboModel>>;
    using GeneratePimboHook = ViewHook<std::shared_ptr<MainGamePimboModel>()>;
    using PlayClipHook = ViewHook<engine::AudioSource*(std::shared_ptr<const engine::AudioClip>)>;

    // Time left at which the warnings are raised, in seconds.
    static constexpr float TEN_SECONDS_LEFT = 10.0f;
    static constexpr float THREE_SECONDS_LEFT = 3.0f;

    // The dressing manager may be null for a game whose characters wear nothing. Each game gives its
    // constant length in milliseconds, from which the timer is built, not started.
    TapperModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                services::IAuthenticationManager& a_authentication, std::unique_ptr<IDressingManager> a_dressingManager,
                std::int64_t a_gameTime);
    ~TapperModel() override;

    // The game ----------------------------------------------------------------------------------------------
    // The game's length in milliseconds.
    [[nodiscard]] std::int64_t GameTime() const noexcept { return m_timer.DurationInMiliseconds(); }
    // The per-frame step: the countdown and its warnings in Game, then CustomUpdate in every state.
    void Update();
    // One scoring hit: a point unless the game has ended, and the start of play while waiting for it.
    void OnScore();
    // Starts the countdown, takes the camera's heading as InitGamePoint, and enters Game.
    void StartGame();
    // The model of a character the view has just placed in the scene: a hittable object of this game
    // whose points count here, in PimboList until it is disposed. Throws std::invalid_argument for a
    // character without a collider.
    [[nodiscard]] std::shared_ptr<MainGamePimboModel> PimboModel(Pimbo& a_pimbo);
    // Gives every live character one new behaviour of the group, one GetNew per character in list order.
    // The walk is over a copy of the list, so a character made on the way (a split) gets none.
    void ChangeAllPimboBehaviours(IBehaviourGroup& a_group);

    // Reading -----------------------------------------------------------------------------------------------
    [[nodiscard]] frame::ZVKReactiveProperty<MainGameState>& GameState() noexcept { return m_gameState; }
    [[nodiscard]] const frame::ZVKReactiveProperty<MainGameState>& GameState() const noexcept { return m_gameState; }
    [[nodiscard]] GameTimer& Timer() noexcept { return m_timer; }
    [[nodiscard]] const GameTimer& Timer() const noexcept { return m_timer; }
    // The live characters in creation order; the first is the main character.
    [[nodiscard]] PimboModelList& PimboList() noexcept { return m_pimboList; }
    [[nodiscard]] const PimboModelList& PimboList() const noexcept { return m_pimboList; }
    // The hittable objects of this game, shared with what registers in it.
    [[nodiscard]] const std::shared_ptr<InteractuableList>& InteractuablesList() const noexcept {
        return m_interactuablesList;
    }
    // Null for a game whose characters wear nothing.
    [[nodiscard]] IDressingManager* DressingManager() const noexcept { return m_dressingManager.get(); }
    // The AR camera's yaw-only heading when the last tap game of the process started.
    [[nodiscard]] static engine::Quaternion InitGamePoint() noexcept { return s_initGamePoint; }

    // The screen -------------------------------------------------------------------------------------------
    // The navigator hands over the opened screen's transform.
    void SetTransform(engine::Transform& a_transform);
    // Null until the screen is open, and once its object is gone.
    [[nodiscard]] engine::Transform* ViewTransform() const noexcept { return m_viewTransform.Get(); }

    // Hooks bound by the view -------------------------------------------------------------------------------
    // Creates one more character in the scene and answers its model.
    [[nodiscard]] GeneratePimboHook& GeneratePimbo() noexcept { return m_generatePimbo; }
    // Play a clip once from the view's sound pool, or looping from its music pool; answer the source.
    [[nodiscard]] PlayClipHook& PlaySound() noexcept { return m_playSound; }
    [[nodiscard]] PlayClipHook& PlayMusic() noexcept { return m_playMusic; }
    // Raised once per game each, when the time left first drops below ten and below three seconds.
    [[nodiscard]] engine::EventSink<> TimerTenSecondsLeft() noexcept { return m_timerTenSecondsLeft.Sink(); }
    [[nodiscard]] engine::EventSink<> TimerThreeSecondsLeft() noexcept { return m_timerThreeSecondsLeft.Sink(); }

protected:
    // The game's own per-frame step, after the countdown's.
    virtual void CustomUpdate() = 0;
    // The live characters as they are now, for a walk that may change the list.
    [[nodiscard]] std::vector<std::shared_ptr<MainGamePimboModel>> PimboSnapshot() const;

private:
    void OnCountdownEnded();
    void WarnOnce(bool& a_warned, float a_threshold, engine::Event<>& a_warning);

    inline static engine::Quaternion s_initGamePoint{engine::Quaternion::Identity()};

    GeneratePimboHook m_generatePimbo{};
    PlayClipHook m_playSound{};
    PlayClipHook m_playMusic{};
    engine::Event<> m_timerTenSecondsLeft;
    engine::Event<> m_timerThreeSecondsLeft;
    bool m_tenSecondsWarned{};
    bool m_threeSecondsWarned{};
    engine::Ref<engine::Transform> m_viewTransform{};
    std::unique_ptr<IDressingManager> m_dressingManager;
    PimboModelList m_pimboList{};
    std::shared_ptr<InteractuableList> m_interactuablesList{std::make_shared<InteractuableList>()};
    frame::ZVKReactiveProperty<MainGameState> m_gameState{MainGameState::Preloading};
    GameTimer m_timer;
};

} // namespace tapgame
