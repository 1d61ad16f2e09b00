#pragma once

#include <functional>
#include <string>

namespace backend {
class FinishedParticipationDTO;
}

namespace tapgame {

class MainGameModel;

// What a main game's match means: a tournament match reports every score change and its result to the
// backend; a try-out reports nothing, has a fixed result and returns to whoever started it.
//
//   manager.Start(model);                                           // the model is built
//   manager.SendParticipationReport(model, onResult, onFailure);    // the match has ended
//   manager.SendParticipationReport(model, onResult, onFailure);    // after a failure: the same report again
//   manager.EndGame(model);                                         // the closing show is over
//   manager.KeepUnsentReport(model);                                // the match is left without its result
//
// A mode delivers at most one result per match, whatever it was asked; a failure says why the result did
// not come and leaves the report to be sent again. Main thread only; identity type.
class IMainGameModeManager {
public:
    using OnResult = std::function<void(const backend::FinishedParticipationDTO&)>;
    using OnFailure = std::function<void(const std::string&)>;

    virtual ~IMainGameModeManager() = default;
    IMainGameModeManager(const IMainGameModeManager&) = delete;
    IMainGameModeManager& operator=(const IMainGameModeManager&) = delete;

    virtual void Start(MainGameModel& a_model) = 0;
    virtual void SendParticipationReport(MainGameModel& a_model, OnResult a_onComplete, OnFailure a_onFailure) = 0;
    virtual void EndGame(MainGameModel& a_model) = 0;
    // The match is left before its result came (the session ended under it, or the player left a failed
    // report): a mode that reports keeps the report, built now if the match had not ended, for later.
    virtual void KeepUnsentReport(MainGameModel& a_model) = 0;
    // Whether the view offers the try-out's exit button.
    [[nodiscard]] virtual bool ShowTryCanvas() const = 0;

protected:
    IMainGameModeManager() = default;
};

} // namespace tapgame
