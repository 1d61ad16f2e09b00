#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tournament/results/ResultGameModelBase.h"

namespace services {
class IMediaManager;
}

namespace tournament {

// The older result screen's model: the result of one finished tournament, the accessories that dress the
// winner's mascot model and the consolation prize hidden in a loser's chests, over the result request and
// the ways on of every result screen.
//
//   auto model = std::make_unique<ZVKResultGameViewModelOld>(tapperId, player, media, navigator, tapper, player);
//   model->LoserPrizeNotificationDTO().Subscribe(…);
//   model->GetLoserPrize();
//
// Claiming and playing again always ask the rate question first. Failed requests of the accessories and
// the prize are logged and leave the model as it was. Main thread only; owned by its view.
class ZVKResultGameViewModelOld final : public ResultGameModelBase {
public:
    using Accessories = std::vector<backend::StoreItemIdentifier>;

    ZVKResultGameViewModelOld(std::string a_tapperId, std::optional<backend::AuthenticatedPlayer> a_player,
                              std::unique_ptr<services::IMediaManager> a_mediaManager, frame::INavigator& a_navigator,
                              std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                              std::unique_ptr<services::IPlayerManager> a_playerManager);
    ~ZVKResultGameViewModelOld() override;

    // What the view shows
    [[nodiscard]] frame::ZVKReactiveProperty<Accessories>& PimboCustomDressDTO() noexcept {
        return m_pimboCustomDressDTO;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<backend::LoserPrizeNotificationDTO>& LoserPrizeNotificationDTO() noexcept {
        return m_loserPrizeNotificationDTO;
    }

    // Requests
    void GetPimboCustomDress();
    void GetLoserPrize();

protected:
    [[nodiscard]] bool AsksRateQuestion(const backend::TapperResultDTO&) const override { return true; }

private:
    std::optional<backend::AuthenticatedPlayer> m_player;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    frame::ZVKReactiveProperty<Accessories> m_pimboCustomDressDTO{Accessories{}};
    frame::ZVKReactiveProperty<backend::LoserPrizeNotificationDTO> m_loserPrizeNotificationDTO{
        backend::LoserPrizeNotificationDTO{}};
};

} // namespace tournament
