/*
 * Declares the player service that screens call, a thin layer over a shared gateway. Each request
 * takes a success and a failure action, and the gateway decides when they run. The class is also a
 * Subscribable and registers its gateway for tracking on construction, so the two are tied
 * together from the start.
 */
#pragma once

#include <memory>

#include "frame/subscription/Subscribable.h"
#include "services/managers/IPlayerManager.h"

namespace services {

// The player facade of the screens; it forwards every call to its player gateway unchanged.
//
//   PlayerManager player(std::make_shared<PlayerGateway>(context, uploader));
//   player.GetMyProfile([this](const MyProfileDTO& a_profile) { Show(a_profile); }, OnFailed);
//
// Main thread; identity type.
class PlayerManager final : public frame::Subscribable, public IPlayerManager {
public:
    // a_gateway must not be null, as the methods call it without a test.
    explicit PlayerManager(std::shared_ptr<backend::IPlayerGateway> a_gateway);
    // Also sends a std::exception thrown during the call to a_failure; the other methods let it
    // through to the caller.
    void UpdatePlayerProfile(backend::ProfilePlayerData a_profilePlayerData,
                             backend::Success<backend::AuthenticatedPlayer> a_success, backend::TextFailure a_failure,
                             CachedPhoto a_cleancache) override;
    void UpdatePlayerPhoto(backend::ProfilePlayerData a_profilePlayerData, std::vector<ImageBytes> a_binaries,
                           backend::Success<backend::ProfilePlayerData> a_success,
                           backend::TextFailure a_failure) override;
    void UpdatePlayerPushNotificationsEnabled(backend::Success<bool> a_success,
                                              backend::TextFailure a_failure) override;
    void RemoveAccount(backend::Success<> a_success, backend::TextFailure a_failure) override;
    void RateUsYes(backend::Success<> a_success, backend::TextFailure a_failure) override;
    void RateUsLater(backend::Success<> a_success, backend::TextFailure a_failure) override;
    void RateUsWon(backend::Success<bool> a_success, backend::TextFailure a_failure) override;
    void RateUsWalletBack(backend::Success<bool> a_success, backend::TextFailure a_failure) override;
    void GetMyProfile(backend::Success<backend::MyProfileDTO> a_success, backend::TextFailure a_failure) override;
    // Answered by the gateway's GetPimboCustomDress, the one call here whose name differs between
    // the two layers.
    void GetDressedAccessories(backend::Success<std::vector<backend::StoreItemIdentifier>> a_success,
                               backend::TextFailure a_failure) override;
    void GetLoserPrize(backend::Success<backend::LoserPrizeNotificationDTO> a_success,
                       backend::TextFailure a_failure) override;
    // An empty optional is a successful answer, not a failure.
    void GetLoserPrizeNotification(backend::Success<std::optional<backend::LoserPrizeNotificationDTO>> a_success,
                                   backend::TextFailure a_failure) override;
    void LoserPrizeNotificationRead(backend::Success<> a_success, backend::TextFailure a_failure) override;
    void GetMyHomePodium(backend::Success<backend::HomePodiumDTO> a_success, backend::TextFailure a_failure) override;
    void GetMyArcadeProfile(backend::Success<backend::MyArcadeProfileDTO> a_success,
                            backend::TextFailure a_failure) override;
    void ArcadeLevelCompleted(std::int32_t a_world, std::int32_t a_level, std::int32_t a_score,
                              backend::Success<backend::ArcadeLevelCompletedDTO> a_success,
                              backend::TextFailure a_failure) override;
    // Takes an ExceptionFailure, so a handler written for the text failures of the other calls may
    // not fit here.
    void ValidateInvitation(std::string a_code, backend::Success<backend::InvitationCodeDTO> a_success,
                            backend::ExceptionFailure a_failure) override;
    void GetBuyLivesInfo(backend::Success<backend::BuyLivesDTO> a_success, backend::TextFailure a_failure) override;

private:
    // Shared ownership keeps the gateway alive at least as long as this object, even if its
    // creator lets go first. It is set once in the constructor and not replaced by the methods.
    std::shared_ptr<backend::IPlayerGateway> m_gateway;
};

} // namespace services
