#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/gateways/GatewayCallbacks.h"
#include "backend/gateways/IPlayerGateway.h"

namespace services {

// The logged player's services as screen models reach them: profile and photo, push setting, account
// removal, rate-the-app prompts, summaries, the loser prize, the arcade, invitation codes and the lives
// offer. Each operation is the player gateway's of the same name (GetDressedAccessories is its
// GetPimboCustomDress), with the same callbacks and failure forms. Main thread.
class IPlayerManager {
public:
    using CachedPhoto = backend::IPlayerGateway::CachedPhoto;
    using ImageBytes = backend::IPlayerGateway::ImageBytes;

    virtual ~IPlayerManager() = default;
    IPlayerManager(const IPlayerManager&) = delete;
    IPlayerManager& operator=(const IPlayerManager&) = delete;

    // Profile
    // A failure thrown while the request is being made reaches a_failure as its message.
    virtual void UpdatePlayerProfile(backend::ProfilePlayerData a_profilePlayerData,
                                     backend::Success<backend::AuthenticatedPlayer> a_success,
                                     backend::TextFailure a_failure, CachedPhoto a_cleancache) = 0;
    virtual void UpdatePlayerPhoto(backend::ProfilePlayerData a_profilePlayerData, std::vector<ImageBytes> a_binaries,
                                   backend::Success<backend::ProfilePlayerData> a_success,
                                   backend::TextFailure a_failure) = 0;
    virtual void UpdatePlayerPushNotificationsEnabled(backend::Success<bool> a_success,
                                                      backend::TextFailure a_failure) = 0;
    virtual void RemoveAccount(backend::Success<> a_success, backend::TextFailure a_failure) = 0;

    // Rate-the-app prompts
    virtual void RateUsYes(backend::Success<> a_success, backend::TextFailure a_failure) = 0;
    virtual void RateUsLater(backend::Success<> a_success, backend::TextFailure a_failure) = 0;
    virtual void RateUsWon(backend::Success<bool> a_success, backend::TextFailure a_failure) = 0;
    virtual void RateUsWalletBack(backend::Success<bool> a_success, backend::TextFailure a_failure) = 0;

    // Summaries
    virtual void GetMyProfile(backend::Success<backend::MyProfileDTO> a_success, backend::TextFailure a_failure) = 0;
    virtual void GetDressedAccessories(backend::Success<std::vector<backend::StoreItemIdentifier>> a_success,
                                       backend::TextFailure a_failure) = 0;
    virtual void GetLoserPrize(backend::Success<backend::LoserPrizeNotificationDTO> a_success,
                               backend::TextFailure a_failure) = 0;
    virtual void
    GetLoserPrizeNotification(backend::Success<std::optional<backend::LoserPrizeNotificationDTO>> a_success,
                              backend::TextFailure a_failure) = 0;
    virtual void LoserPrizeNotificationRead(backend::Success<> a_success, backend::TextFailure a_failure) = 0;
    virtual void GetMyHomePodium(backend::Success<backend::HomePodiumDTO> a_success,
                                 backend::TextFailure a_failure) = 0;

    // Arcade
    virtual void GetMyArcadeProfile(backend::Success<backend::MyArcadeProfileDTO> a_success,
                                    backend::TextFailure a_failure) = 0;
    virtual void ArcadeLevelCompleted(std::int32_t a_world, std::int32_t a_level, std::int32_t a_score,
                                      backend::Success<backend::ArcadeLevelCompletedDTO> a_success,
                                      backend::TextFailure a_failure) = 0;

    // Invitation and lives
    virtual void ValidateInvitation(std::string a_code, backend::Success<backend::InvitationCodeDTO> a_success,
                                    backend::ExceptionFailure a_failure) = 0;
    virtual void GetBuyLivesInfo(backend::Success<backend::BuyLivesDTO> a_success, backend::TextFailure a_failure) = 0;

protected:
    IPlayerManager() = default;
};

} // namespace services
