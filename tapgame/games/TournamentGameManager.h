#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/dto/tapper/ParticipationReport.h"
#include "engine/core/Lifetime.h"
#include "frame/reactive/IDisposable.h"
#include "tapgame/games/IMainGameModeManager.h"

namespace tapgame {

// A real tournament match: every assignment of the score sends one score hit, the end sends the
// participation report, and the closing show leads to the after-game summary with the server's result.
//
//   TournamentGameManager mode("Rival7");
//   mode.Start(model);                                          // from here on, one "Tapper_ScoreHit" per score change
//   mode.SendParticipationReport(model, onResult, onFailure);   // "Tapper_SendParticipationReport"
//
// The report is built once, at the first send, from the score, the opponent and the device; every later
// send (the player's retry after a failure) sends that same report with the same client request id, so
// that a server which has already counted it answers as before. The first answer is the one delivered;
// later answers are ignored. Answers that arrive after the manager is gone run nothing. Main thread
// only; identity type.
class TournamentGameManager final : public IMainGameModeManager {
public:
    explicit TournamentGameManager(std::string a_opponentUserName);
    ~TournamentGameManager() override;

    void Start(MainGameModel& a_model) override;
    void SendParticipationReport(MainGameModel& a_model, OnResult a_onComplete, OnFailure a_onFailure) override;
    // Opens the after-game summary with the delivered result and the final score.
    void EndGame(MainGameModel& a_model) override;
    // The report, with the score so far when the match had not ended, waits for the player's next sign-in.
    void KeepUnsentReport(MainGameModel& a_model) override;
    [[nodiscard]] bool ShowTryCanvas() const override { return false; }

    // Reading, for tests.
    [[nodiscard]] const std::string& OpponentUserName() const noexcept { return m_pimboOpponentName; }

private:
    void OnScore(const int& a_score);
    // Builds the report from the score at the first call; every later one finds it.
    void PrepareReport(MainGameModel& a_model);

    std::string m_pimboOpponentName;
    MainGameModel* m_model{};
    std::shared_ptr<frame::IDisposable> m_scoreSubscription{};
    std::optional<backend::ParticipationReport> m_report{};
    std::string m_clientRequestId{};
    bool m_delivered{};
    // Last member: backend answers check it before they touch the manager.
    engine::Lifetime m_lifetime{};
};

} // namespace tapgame
