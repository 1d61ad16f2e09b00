#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tournament/results/ResultGameModelBase.h"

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

// The result of one finished tournament ("ResultGame"): what it gave the player and the player's dressed
// Pimbo, over the result request and the ways on of every result screen.
//
//   auto model = std::make_unique<ZVKResultGameViewModel>(tapperId, session.WhoIsLogged(), …);
//   model->CurrentAccessories().Subscribe(…);      // the Pimbo is dressed once they are in
//   model->GetResult();
//
// Only a prize of RATE_QUESTION_MIN_PRIZE or more asks the rate question. A failed accessories request
// dresses the Pimbo with nothing, so that the page still shows. Main thread only; owned by its view.
class ZVKResultGameViewModel final : public ResultGameModelBase {
public:
    // The prize from which claiming or playing again first asks whether to show the rate prompt.
    static constexpr float RATE_QUESTION_MIN_PRIZE{0.2f};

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
    [[nodiscard]] frame::ZVKReactiveProperty<Accessories>& CurrentAccessories() noexcept {
        return m_currentAccessories;
    }

    // Services the view's parts are made with
    [[nodiscard]] services::IARManager& ARManager() const noexcept { return *m_arManager; }
    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const noexcept { return *m_assetBundleManager; }

    // Requests
    void GetCurrentAccessories();

    // The Pimbo
    [[nodiscard]] std::shared_ptr<tapgame::OffGamePimboModel> PimboModel() const;
    void DressPimbo(const std::optional<backend::StoreItemIdentifier>& a_pet,
                    const std::optional<backend::StoreItemIdentifier>& a_top,
                    const std::optional<backend::StoreItemIdentifier>& a_bottom, tapgame::Pimbo& a_pimbo);
    // The model of the winner or loser photo animation, over the logged player's photo.
    [[nodiscard]] std::shared_ptr<ZVKResultGameAnimationModel> GetAnimationModel() const;

protected:
    [[nodiscard]] bool AsksRateQuestion(const backend::TapperResultDTO& a_result) const override {
        return a_result.Prize() >= RATE_QUESTION_MIN_PRIZE;
    }

private:
    std::optional<backend::AuthenticatedPlayer> m_player;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::unique_ptr<services::IARManager> m_arManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    frame::ZVKReactiveProperty<Accessories> m_currentAccessories{Accessories{}};
};

} // namespace tournament
