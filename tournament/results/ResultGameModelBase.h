#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/dto/tapper/TapperResultDTO.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace backend {
class ITapperGateway;
}

namespace services {
class IPlayerManager;
}

namespace tournament {

// What every result screen of a finished tournament shares: the one request for the player's pending
// result, and the ways on from it, to the lobby (play again), the wallet (claim) or home (back).
//
//   class MyResultModel final : public ResultGameModelBase { … bool AsksRateQuestion() const override; };
//   model.DTO().Subscribe(…);          // the view shows the result once it is in
//   model.GetResult();                  // one request per model, whoever asks again
//
// With no result to show (none pending for the player, or none readable) the model logs it and goes home;
// a failed request other than a time-out (which the gateway sends again) sets ResultFailed, on which the
// view tells the player and leads home. A winner may first be asked to rate the app; a failed question
// carries on as if the server had said no. Answers that arrive after the model is gone are dropped. Main
// thread only; owned by its view.
class ResultGameModelBase : public frame::ZVKViewModelBase {
public:
    // Texts of the panel shown when the result cannot be fetched.
    static constexpr std::string_view FAILURE_TITLE_KEY{"Common_Ups"};
    static constexpr std::string_view FAILURE_TEXT_KEY{"ResultGame_ErrorLoading"};
    static constexpr std::string_view FAILURE_BUTTON_KEY{"PopUp_Retrail_BtnTxOk"};
    // The home sends a player whose tournament waits for its results to them; coming from a result screen
    // it does not, or a result already taken (or not yet made) would bounce the player between the two.
    static constexpr frame::NavigateFrom HOME_ORIGIN{frame::NavigateFrom::Tournament};

    ~ResultGameModelBase() override;

    // What the view shows
    [[nodiscard]] const std::string& TapperId() const noexcept { return m_tapperId; }
    [[nodiscard]] frame::ZVKReactiveProperty<backend::TapperResultDTO>& DTO() noexcept { return m_dto; }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& ShowRateApp() noexcept { return m_showRateApp; }
    // Set when the result request failed for good: the view tells the player and leads home.
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& ResultFailed() noexcept { return m_resultFailed; }
    [[nodiscard]] services::IPlayerManager& PlayerManager() const noexcept { return *m_playerManager; }

    // Requests
    // Only the first call sends the request.
    void GetResult();

    // The buttons
    void OnClickedPlayAgain();
    void OnClickedClaim();
    void OnClickedBack();
    // Play again without the rate question.
    void OnClickedPlayAgainChestAchieved();
    void CallLoserNotificationRead();

protected:
    ResultGameModelBase(std::string a_tapperId, std::string_view a_logPrefix, frame::INavigator& a_navigator,
                        std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                        std::unique_ptr<services::IPlayerManager> a_playerManager);

    // Whether claiming or playing again with this result first asks whether to show the rate prompt.
    [[nodiscard]] virtual bool AsksRateQuestion(const backend::TapperResultDTO& a_result) const = 0;
    // Writes an error of this model to the log, prefixed with the model's name.
    void LogError(std::string_view a_what, std::string_view a_error) const;

private:
    void AskRateOrGoOn(void (ResultGameModelBase::*a_goOn)());
    void PlayAgain();
    void Claim();
    void OnResult(const std::optional<backend::TapperResultDTO>& a_result);
    void OnResultFailed(const std::string& a_error);

    std::string m_tapperId;
    std::string m_logPrefix;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    frame::ZVKReactiveProperty<backend::TapperResultDTO> m_dto{backend::TapperResultDTO{}};
    frame::ZVKReactiveProperty<bool> m_showRateApp{false};
    frame::ZVKReactiveProperty<bool> m_resultFailed{false};
    bool m_pendingResultSend{};
};

} // namespace tournament
