#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/gateways/GatewayCallbacks.h"

namespace backend {

class ArcadeLevelCompletedDTO;
class AuthenticatedPlayer;
class BuyLivesDTO;
class HomePodiumDTO;
class InvitationCodeDTO;
class LoserPrizeNotificationDTO;
class MyArcadeProfileDTO;
class MyProfileDTO;
class ProfilePlayerData;
class StoreItemIdentifier;

// The logged player's backend door beyond login: profile and photo, push setting, account removal, the
// rate-the-app prompts, profile summary, dressed accessories, the loser prize, the home podium, the arcade,
// invitation codes and the lives offer. The player manager holds it.
//
// The profile update and the push-setting change share one busy flag, and the photo upload has its own: a
// call made while the flag's earlier call runs is dropped, and neither of its callbacks ever runs. Failures
// get the errors text, except ValidateInvitation (the mapped ZVKException) and the push-setting change (an
// empty text). Main thread.
class IPlayerGateway {
public:
    // What a profile update does with the cached copies of the photo it replaces.
    enum class CachedPhoto { Keep, Drop };
    // Bytes of one encoded image.
    using ImageBytes = std::vector<std::uint8_t>;

    virtual ~IPlayerGateway() = default;
    IPlayerGateway(const IPlayerGateway&) = delete;
    IPlayerGateway& operator=(const IPlayerGateway&) = delete;

    // Profile ------------------------------------------------------------------------------------------------
    // Saves the profile; the updated player is also stored as the logged player. With CachedPhoto::Drop the
    // cached pictures of the photo that the update replaced are removed.
    virtual void UpdatePlayerProfile(ProfilePlayerData a_profilePlayerData, Success<AuthenticatedPlayer> a_success,
                                     TextFailure a_failure, CachedPhoto a_cleanCachedImage) = 0;
    // Uploads the main image and its thumbnail (a_binaries holds both, main first; fewer throws
    // std::invalid_argument) and hands back the record with their upload ids. Nothing is saved: the caller
    // saves the record with UpdatePlayerProfile.
    virtual void UpdatePlayerPhoto(ProfilePlayerData a_profilePlayerData, std::vector<ImageBytes> a_binaries,
                                   Success<ProfilePlayerData> a_success, TextFailure a_failure) = 0;
    // Flips the push setting and hands back its new state; false when the answer does not say.
    virtual void UpdatePlayerPushNotificationsEnabled(Success<bool> a_success, TextFailure a_failure) = 0;
    virtual void RemoveAccount(Success<> a_success, TextFailure a_failure) = 0;

    // Rate-the-app prompts -------------------------------------------------------------------------------------
    virtual void RateUsYes(Success<> a_success, TextFailure a_failure) = 0;
    virtual void RateUsLater(Success<> a_success, TextFailure a_failure) = 0;
    // Whether to ask now; false when the answer does not say.
    virtual void RateUsWon(Success<bool> a_success, TextFailure a_failure) = 0;
    virtual void RateUsWalletBack(Success<bool> a_success, TextFailure a_failure) = 0;

    // Summaries ------------------------------------------------------------------------------------------------
    virtual void GetMyProfile(Success<MyProfileDTO> a_success, TextFailure a_failure) = 0;
    virtual void GetPimboCustomDress(Success<std::vector<StoreItemIdentifier>> a_success, TextFailure a_failure) = 0;
    virtual void GetLoserPrize(Success<LoserPrizeNotificationDTO> a_success, TextFailure a_failure) = 0;
    // No notification when the answer holds none.
    virtual void GetLoserPrizeNotification(Success<std::optional<LoserPrizeNotificationDTO>> a_success,
                                           TextFailure a_failure) = 0;
    virtual void LoserPrizeNotificationRead(Success<> a_success, TextFailure a_failure) = 0;
    virtual void GetMyHomePodium(Success<HomePodiumDTO> a_success, TextFailure a_failure) = 0;

    // Arcade ---------------------------------------------------------------------------------------------------
    virtual void GetMyArcadeProfile(Success<MyArcadeProfileDTO> a_success, TextFailure a_failure) = 0;
    virtual void ArcadeLevelCompleted(std::int32_t a_world, std::int32_t a_level, std::int32_t a_score,
                                      Success<ArcadeLevelCompletedDTO> a_success, TextFailure a_failure) = 0;

    // Invitation and lives -------------------------------------------------------------------------------------
    // A refused code fails with ValidateOwnCode or ValidateWrongCode.
    virtual void ValidateInvitation(std::string a_code, Success<InvitationCodeDTO> a_success,
                                    ExceptionFailure a_failure) = 0;
    virtual void GetBuyLivesInfo(Success<BuyLivesDTO> a_success, TextFailure a_failure) = 0;

protected:
    IPlayerGateway() = default;
};

} // namespace backend
