#pragma once

#include <cstdint>
#include <memory>

#include "arcade/recycle/Trash.h"
#include "arcade/recycle/TrashType.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/frame/GameTimer.h"
#include "tapgame/frame/Pooling.h"
#include "tapgame/frame/ZVKCommonGameModel.h"

namespace arcade {

class TrashCan;

// The rules of the Recycle game: bins arrive in rounds on the beat of the music, there is always enough
// rubbish of every kind for the bins in play, and a 60-second countdown (running from the model's
// construction, briefing included) gains 3 s for a right drop and loses 10 s for a wrong one or a bin that
// times out. A right drop scores up to 100, the sooner in the bin's life the more. At zero the game ends
// once, and the result screen opens 2 s of game time later.
//
//   model.OnGenerateCan().Add(engine::Delegate<TrashType>::Bind<&RecycleView::GenerateCan>(view));
//   model.StartButtonClick();      // 25 pieces, then the first bin on the first frame of play
//   model.Update();                // every frame of play
//
// Main thread only; identity type.
class ZVKRecycleGameModel final : public tapgame::ZVKCommonGameModel {
public:
    static constexpr float TIME_ADD_WIN = 3.0f;
    static constexpr float TIME_REMOVED_PENALIZATION = 10.0f;
    static constexpr float MUSIC_BPM = 136.0f;
    static constexpr float SECS_BETWEEN_BEATS = 0.44117647f;
    static constexpr std::int64_t GAME_TIME = 60000;
    static constexpr int INITIAL_TRASH = 25;
    static constexpr int TRASH_PER_CAN = 8;
    static constexpr int MAX_SUPPLIED_CANS = 4;
    static constexpr float END_DELAY_SECONDS = 2.0f;
    static constexpr int END_WORLD = 1;

    ZVKRecycleGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                        services::IAuthenticationManager& a_authentication);

    [[nodiscard]] tapgame::ZVKMiniGames ArcadeType() const override { return tapgame::ZVKMiniGames::Recycle; }
    [[nodiscard]] static float SecsBetweenBeats() noexcept { return SECS_BETWEEN_BEATS; }

    // Reading
    [[nodiscard]] frame::ZVKReactiveProperty<RecycleGameState>& State() noexcept { return m_state; }
    [[nodiscard]] engine::EventSink<TrashType> OnGenerateCan() { return m_onGenerateCan.Sink(); }
    [[nodiscard]] engine::EventSink<TrashType> OnGenerateTrash() { return m_onGenerateTrash.Sink(); }
    // Every piece of rubbish made so far; the view fills it through the pooling.
    [[nodiscard]] tapgame::Pooling::ComponentPool<Trash>& TrashPool() noexcept { return m_trashPool; }
    [[nodiscard]] const tapgame::Pooling::ComponentPool<Trash>& TrashPool() const noexcept { return m_trashPool; }
    [[nodiscard]] tapgame::GameTimer& Timer() noexcept { return m_gameTimer; }
    [[nodiscard]] int ActiveTrash() const noexcept { return m_activeTrash; }
    [[nodiscard]] int ActiveCans() const noexcept { return m_activeCans; }
    [[nodiscard]] int Rounds() const noexcept { return m_rounds; }
    [[nodiscard]] int NumberOfCansSameTime() const noexcept { return m_numberOfCansSameTime; }
    [[nodiscard]] float TimeBetweenCans() const noexcept { return m_timeBetweenCans; }

    // Play
    void StartButtonClick();
    [[nodiscard]] static TrashType GetRandomType();
    void GenerateTrash(TrashType a_type);
    void GenerateCan(TrashType a_type);
    // Sets the bins per round and the time between rounds for the current round.
    void GetCansAndTimeBetween();
    void Update();
    [[nodiscard]] static bool IsActiveAndOfType(const Trash& a_trash, TrashType a_type);
    void TrashDestroyed() { --m_activeTrash; }
    void CanDestroyed() { --m_activeCans; }
    // Judges a piece dropped on a bin: a right one scores and adds time, a wrong one takes time.
    bool OnThrowTrashToCan(const TrashCan& a_bin, const Trash& a_trash);
    void Penalization();
    void OnCanTimeOut() { Penalization(); }
    void OnCountdownEnded();

private:
    void SetSchedule(int a_bins, int a_beats, const char* a_label);

    frame::ZVKReactiveProperty<RecycleGameState> m_state{RecycleGameState::Begin};
    engine::Event<TrashType> m_onGenerateCan;
    engine::Event<TrashType> m_onGenerateTrash;
    tapgame::Pooling::ComponentPool<Trash> m_trashPool{};
    tapgame::GameTimer m_gameTimer{GAME_TIME, tapgame::GameTimer::Begin::Yes};
    float m_timeLastCan{};
    float m_timeBetweenCans{};
    int m_numberOfCansSameTime{};
    int m_rounds{};
    int m_activeTrash{};
    int m_activeCans{};
    engine::Lifetime m_lifetime;
};

} // namespace arcade
