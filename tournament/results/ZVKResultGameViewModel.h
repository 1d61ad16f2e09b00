#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/TapperResultDTO.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace backend {
class ITapperGateway;
}

namespace services {
class IARManager;
class IAssetBundleManager;
class IMediaManager;
class IPlayerManager;
} // namespace services

namespace tapgame {
class IDressingManager;
class OffGamePimboModel;
class Pimbo;
} // namespace tapgame

namespace tournament {

class ZVKResultGameAnimationModel;

// The result of one finished tournament ("ResultGame"): what it gave the player, the player's dressed
// Pimbo, and the ways on, to the lobby (play again), the wallet (claim) or home (back).
//
//   auto model = std::make_unique<ZVKResultGameViewModel>(tapperId, session.WhoIsLogged(), …);
//   model->DTO().Subscribe(…);        // the view shows the result once it is in
//   model->GetResult();                // one request per model, whoever asks again
//
// With no result to show (none pending for the player, or none readable) the model logs it and goes home;
// a failed request other than a time-out (which the gateway sends again) tells the player in a panel that
// leads home. A failed accessories request dresses the Pimbo with nothing, so that the page still shows.
// A failed rate question carries on as if the server had said no. Answers that arrive after the model is
// gone are dropped. Main thread only; owned by its view.
class ZVKResultGameViewModel final : public frame::ZVKViewModelBase {
public:
    // The prize from which claiming or playing again first asks whether to show the rate prompt.
    static constexpr float RATE_QUESTION_MIN_PRIZE{0.2f};
    // Texts of the panel shown when the result cannot be fetched.
    static constexpr std::string_view FAILURE_TITLE_KEY{"Common_Ups"};
    static constexpr std::string_view FAILURE_BUTTON_KEY{"PopUp_Retrail_BtnTxOk"};

    using Accessories = std::vector<backend::StoreItemIdentifier>;

    ZVKResultGameViewModel(std::string a_tapperId, std::optional<backend::AuthenticatedPlayer> a_player,
                           std::unique_ptr<services::IMediaManager> a_mediaManager, frame::INavigator& a_navigator,
                           std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                           std::unique_ptr<services::IARManager> a_arManager,
                           std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                           std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                           std::unique_ptr<services::IPlayerManager> a_playerManager);
    ~ZVKResultGameViewModel() override;

    // What the view shows
    [[nodiscard]] const std::string& TapperId() const noexcept { return m_tapperId; }
    [[nodiscard]] frame::ZVKReactiveProperty<backend::TapperResultDTO>& DTO() noexcept { return m_dto; }
    [[nodiscard]] frame::ZVKReactiveProperty<Accessories>& CurrentAccessories() noexcept {
        return m_currentAccessories;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& ShowRateApp() noexcept { return m_showRateApp; }
    // Set when the result request failed for good: the view tells the player and leads home.
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& ResultFailed() noexcept { return m_resultFailed; }

    // Services the view's parts are made with
    [[nodiscard]] services::IARManager& ARManager() const noexcept { return *m_arManager; }
    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const noexcept { return *m_assetBundleManager; }
    [[nodiscard]] services::IPlayerManager& PlayerManager() const noexcept { return *m_playerManager; }

    // Requests
    // Only the first call sends the request.
    void GetResult();
    void GetCurrentAccessories();

    // The Pimbo
    [[nodiscard]] std::shared_ptr<tapgame::OffGamePimboModel> PimboModel() const;
    void DressPimbo(const std::optional<backend::StoreItemIdentifier>& a_pet,
                    const std::optional<backend::StoreItemIdentifier>& a_top,
                    const std::optional<backend::StoreItemIdentifier>& a_bottom, tapgame::Pimbo& a_pimbo);
    // The model of the winner or loser photo animation, over the logged player's photo.
    [[nodiscard]] std::shared_ptr<ZVKResultGameAnimationModel> GetAnimationModel() const;

    // The buttons
    void OnClickedPlayAgain();
    void OnClickedClaim();
    void OnClickedBack();
    // Play again without the rate question.
    void OnClickedPlayAgainChestAchieved();
    void CallLoserNotificationRead();

private:
    // Asks whether to show the rate prompt when the prize is high enough; a_goOn runs otherwise.
    void AskRateOrGoOn(void (ZVKResultGameViewModel::*a_goOn)());
    void PlayAgain();
    void Claim();
    void OnResult(const std::optional<backend::TapperResultDTO>& a_result);
    void OnResultFailed(const std::string& a_error);

    std::string m_tapperId;
    std::optional<backend::AuthenticatedPlayer> m_player;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IARManager> m_arManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    frame::ZVKReactiveProperty<backend::TapperResultDTO> m_dto{backend::TapperResultDTO{}};
    frame::ZVKReactiveProperty<Accessories> m_currentAccessories{Accessories{}};
    frame::ZVKReactiveProperty<bool> m_showRateApp{false};
    frame::ZVKReactiveProperty<bool> m_resultFailed{false};
    bool m_pendingResultSend{};
};

} // namespace tournament
