/*
 * Adds two requests to the shared result model: the accessories a winner's mascot wears and the
 * consolation prize of a loser. Each asks the player manager and, on success, writes its own
 * property, through which the answer reaches the view. Neither request starts by itself or depends
 * on the other, so a caller asks just for the one its outcome needs.
 */
#include "tournament/results/ZVKResultGameViewModelOld.h"

#include <string_view>
#include <utility>

#include "engine/core/Lifetime.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"

namespace tournament {
namespace {

constexpr std::string_view LOG_PREFIX{"ZVKResultGameViewModelOld: "};

} // namespace

ZVKResultGameViewModelOld::ZVKResultGameViewModelOld(std::string a_tapperId,
                                                     std::optional<backend::AuthenticatedPlayer> a_player,
                                                     std::unique_ptr<services::IMediaManager> a_mediaManager,
                                                     frame::INavigator& a_navigator,
                                                     std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                                                     std::unique_ptr<services::IPlayerManager> a_playerManager)
    : ResultGameModelBase(std::move(a_tapperId), LOG_PREFIX, a_navigator, std::move(a_tapperGateway),
                          std::move(a_playerManager)),
      m_player(std::move(a_player)), m_mediaManager(std::move(a_mediaManager)) {}

// The media manager is an incomplete type in the header, so its unique_ptr has to be destroyed
// here, where the include completes it.
ZVKResultGameViewModelOld::~ZVKResultGameViewModelOld() = default;

// A failure does not write the property, so it keeps the empty list it began with or the last list
// fetched.
void ZVKResultGameViewModelOld::GetPimboCustomDress() {
    PlayerManager().GetDressedAccessories(
        engine::BindToLifetime(GetLifetime(),
                               [this](const Accessories& a_items) { m_pimboCustomDressDTO.SetValue(a_items); }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
            LogError("the dressed accessories could not be fetched", a_error);
        }));
}

// Until the first success the property holds a default-constructed prize, so a reader cannot take
// its presence as proof of an answer.
void ZVKResultGameViewModelOld::GetLoserPrize() {
    PlayerManager().GetLoserPrize(engine::BindToLifetime(GetLifetime(),
                                                         [this](const backend::LoserPrizeNotificationDTO& a_prize) {
                                                             m_loserPrizeNotificationDTO.SetValue(a_prize);
                                                         }),
                                  engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
                                      LogError("the consolation prize could not be fetched", a_error);
                                  }));
}

} // namespace tournament
