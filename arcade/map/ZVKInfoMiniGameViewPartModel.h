#pragma once

#include "arcade/map/ArcadeMapRecords.h"
#include "engine/core/Event.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "tapgame/frame/ZVKMiniGames.h"

namespace arcade {

// The pre-game panel's model: a game and its level's scores, medals and thresholds as the map shows them,
// with the start and the comic-closed events that the panel raises and the map listens to.
//
//   auto model = std::make_shared<ZVKInfoMiniGameViewPartModel>(ZVKMiniGames::Classic, level);
//   model->OnStart().Add(engine::Delegate<ZVKMiniGames>::Bind<&ZVKArcadeMapView::StartGame>(map));
//   model->Init();                      // the start button: OnStart(Classic)
//
// Main thread only; shared by the panel and whoever made it.
class ZVKInfoMiniGameViewPartModel final : public frame::ZVKViewPartModel {
public:
    // Copies the level's best and last score, its shown medals and its thresholds.
    ZVKInfoMiniGameViewPartModel(tapgame::ZVKMiniGames a_game, const ArcadeLevel& a_level)
        : m_currentState(a_game), m_currentMaxScore(a_level.maxScore), m_currentLastScore(a_level.lastScore),
          m_currentMedalAchieved(a_level.levelMedalsId), m_scoreToBronze(a_level.scoreToBronze),
          m_scoreToSilver(a_level.scoreToSilver), m_scoreToOre(a_level.scoreToOre) {}

    [[nodiscard]] tapgame::ZVKMiniGames CurrentState() const noexcept { return m_currentState; }
    [[nodiscard]] int CurrentMaxScore() const noexcept { return m_currentMaxScore; }
    [[nodiscard]] int CurrentLastScore() const noexcept { return m_currentLastScore; }
    [[nodiscard]] int CurrentMedalAchieved() const noexcept { return m_currentMedalAchieved; }
    [[nodiscard]] int ScoreToBronze() const noexcept { return m_scoreToBronze; }
    [[nodiscard]] int ScoreToSilver() const noexcept { return m_scoreToSilver; }
    [[nodiscard]] int ScoreToOre() const noexcept { return m_scoreToOre; }

    // Events; raising one with no handler does nothing.
    [[nodiscard]] engine::EventSink<tapgame::ZVKMiniGames> OnStart() noexcept { return m_onStart.Sink(); }
    [[nodiscard]] engine::EventSink<> OnComicClosed() noexcept { return m_onComicClosed.Sink(); }
    // Raises OnStart with the game.
    void Init() { m_onStart.Raise(m_currentState); }
    void ComicClosed() { m_onComicClosed.Raise(); }

private:
    tapgame::ZVKMiniGames m_currentState;
    int m_currentMaxScore;
    int m_currentLastScore;
    int m_currentMedalAchieved;
    int m_scoreToBronze;
    int m_scoreToSilver;
    int m_scoreToOre;
    engine::Event<tapgame::ZVKMiniGames> m_onStart;
    engine::Event<> m_onComicClosed;
};

} // namespace arcade
