#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/gateways/BusyFlag.h"
#include "backend/gateways/CustomEventGateway.h"
#include "backend/gateways/IPlayerGateway.h"
#include "backend/requests/player/ZVKPlayerConfigurationLanguage.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/storage/MediaLocalStorage.h"

namespace backend {

class IUploaderMediaGateway;

// The logged player's backend door: custom events through this gateway's pending list, and the profile
// photo through its uploader.
//
//   PlayerGateway gateway(backendContext, std::make_unique<BackendUploaderMediaGateway>(backendContext));
//   gateway.UpdatePlayerPhoto(profile, {mainJpeg, thumbnailJpeg}, [&](const ProfilePlayerData& a_withIds) {
//       gateway.UpdatePlayerProfile(a_withIds, onSaved, onFailed, IPlayerGateway::CachedPhoto::Drop);
//   }, onFailed);
//
// Busy flags: the profile update and the push-setting change share one, the photo upload and the player
// report have one each. A flag is given up by every outcome of its call: answer, error, time-out and a
// callback that throws. The profile update's answer gives it up before the success callback and its error
// after the failure callback, so a failure callback that retries at once is dropped; the report gives it
// up after either callback. An answer to a call that has already given the flag up leaves the flag of a
// later call alone. The updated player is stored as the logged player (without its password) in the
// preference store. Identity type; main thread.
class PlayerGateway final : public CustomEventGateway, public IPlayerGateway {
public:
    // Throws std::invalid_argument without an uploader.
    PlayerGateway(BackendContext& a_context, std::unique_ptr<IUploaderMediaGateway> a_uploaderMediaGateway);
    ~PlayerGateway() override;

    // IPlayerGateway -------------------------------------------------------------------------------------------
    void UpdatePlayerProfile(ProfilePlayerData a_profilePlayerData, Success<AuthenticatedPlayer> a_success,
                             TextFailure a_failure, CachedPhoto a_cleanCachedImage) override;
    void UpdatePlayerPhoto(ProfilePlayerData a_profilePlayerData, std::vector<ImageBytes> a_binaries,
                           Success<ProfilePlayerData> a_success, TextFailure a_failure) override;
    void UpdatePlayerPushNotificationsEnabled(Success<bool> a_success, TextFailure a_failure) override;
    void RemoveAccount(Success<> a_success, TextFailure a_failure) override;
    void RateUsYes(Success<> a_success, TextFailure a_failure) override;
    void RateUsLater(Success<> a_success, TextFailure a_failure) override;
    void RateUsWon(Success<bool> a_success, TextFailure a_failure) override;
    void RateUsWalletBack(Success<bool> a_success, TextFailure a_failure) override;
    void GetMyProfile(Success<MyProfileDTO> a_success, TextFailure a_failure) override;
    void GetPimboCustomDress(Success<std::vector<StoreItemIdentifier>> a_success, TextFailure a_failure) override;
    void GetLoserPrize(Success<LoserPrizeNotificationDTO> a_success, TextFailure a_failure) override;
    void GetLoserPrizeNotification(Success<std::optional<LoserPrizeNotificationDTO>> a_success,
                                   TextFailure a_failure) override;
    void LoserPrizeNotificationRead(Success<> a_success, TextFailure a_failure) override;
    void GetMyHomePodium(Success<HomePodiumDTO> a_success, TextFailure a_failure) override;
    void GetMyArcadeProfile(Success<MyArcadeProfileDTO> a_success, TextFailure a_failure) override;
    void ArcadeLevelCompleted(std::int32_t a_world, std::int32_t a_level, std::int32_t a_score,
                              Success<ArcadeLevelCompletedDTO> a_success, TextFailure a_failure) override;
    void ValidateInvitation(std::string a_code, Success<InvitationCodeDTO> a_success,
                            ExceptionFailure a_failure) override;
    void GetBuyLivesInfo(Success<BuyLivesDTO> a_success, TextFailure a_failure) override;

    // Beyond the interface -----------------------------------------------------------------------------------
    // Reports another player; a_playerId, the reporter, is not sent. Guarded by its own busy flag.
    void ReportPlayer(std::string a_playerId, std::string a_playerReportedId, std::int32_t a_reportCase,
                      Success<> a_success, TextFailure a_failure);
    void PlayerConfiguration_UpdateLanguage(ZVKPlayerConfigurationLanguage a_lang, Success<> a_success,
                                            TextFailure a_failure);

private:
    // Stores the updated player as the logged one, first dropping the replaced photo's cached pictures when
    // asked to.
    void KeepUpdatedPlayer(const AuthenticatedPlayer& a_player, CachedPhoto a_cleanCachedImage);
    void DropCachedPhotosReplacedBy(const AuthenticatedPlayer& a_player);

    frame::ComplexLocalStorage<AuthenticatedPlayer> m_localStorage{};
    frame::MediaLocalStorage m_mediaStorage{};
    BusyFlag m_updatingUserProfile{};
    BusyFlag m_updatingUserPhoto{};
    BusyFlag m_interactingContent{};
    // Last: it goes first, while the flags its callbacks release still exist.
    std::unique_ptr<IUploaderMediaGateway> m_uploaderMediaGateway;
};

} // namespace backend
