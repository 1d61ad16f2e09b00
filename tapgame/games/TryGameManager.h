#pragma once

#include <functional>

#include "tapgame/games/IMainGameModeManager.h"

namespace tapgame {

// A try-out match, from the store's try-on and the defence set-up: nothing reaches the backend, the
// result is fixed and comes at once, and the end runs the caller's return action.
//
//   TryGameManager mode([&navigator] { navigator.TournamentDefense(std::nullopt); });
//
// The return action runs once per call of EndGame, and may leave the screen (and so destroy this
// manager) while it runs. Main thread only; identity type.
class TryGameManager final : public IMainGameModeManager {
public:
    // The fixed result of every try-out.
    static constexpr int TICKETS_NUMBER_WIN = 50;
    static constexpr int MAX_SKILL = 90;
    static constexpr int SKILL = 80;
    static constexpr int LEAGUE_PRIZE = 90;

    explicit TryGameManager(std::function<void()> a_returnFunction);

    void Start(MainGameModel& /*a_model*/) override {}
    void SendParticipationReport(MainGameModel& a_model, OnResult a_onComplete, OnFailure a_onFailure) override;
    void EndGame(MainGameModel& a_model) override;
    // A try-out reports nothing.
    void KeepUnsentReport(MainGameModel& /*a_model*/) override {}
    [[nodiscard]] bool ShowTryCanvas() const override { return true; }

private:
    std::function<void()> m_returnFunction;
};

} // namespace tapgame
