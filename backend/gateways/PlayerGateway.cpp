/*
 * Sends the logged player's operations to the backend and keeps the stored player in step with
 * profile updates. Most methods only pair a request builder with the caller's callbacks and queue
 * them in the text form. The profile update, push setting, photo upload and player report first
 * take a busy flag and return silently when it is already taken. A new photo needs two steps in
 * order: the upload hands back a record with the new ids, and the caller then saves that record
 * through the profile update, which also replaces the stored player and can drop the old pictures.
 */
#include "backend/gateways/PlayerGateway.h"

#include <stdexcept>
#include <utility>

#include "backend/dto/player/ProfilePlayerData.h"
#include "backend/gateways/PhotoUpload.h"
#include "backend/media/IUploaderMediaGateway.h"
#include "backend/requests/arcade/Arcade_ArcadeLevelCompleted_Request.h"
#include "backend/requests/arcade/Arcade_GetMyArcadeProfile_Request.h"
#include "backend/requests/notification/Notification_GetLoserPrizeNotification_Request.h"
#include "backend/requests/notification/Player_LoserPrizeRead_Request.h"
#include "backend/requests/notification/Player_LoserPrize_Request.h"
#include "backend/requests/player/PlayerConfiguration_UpdateLanguage_Request.h"
#include "backend/requests/player/Player_GetBuyLivesInfo_Request.h"
#include "backend/requests/player/Player_GetMyProfile_Request.h"
#include "backend/requests/player/Player_RateUsLater_Request.h"
#include "backend/requests/player/Player_RateUsWalletBack_Request.h"
#include "backend/requests/player/Player_RateUsWon_Request.h"
#include "backend/requests/player/Player_RateUsYes_Request.h"
#include "backend/requests/player/Player_RemoveAccount_Request.h"
#include "backend/requests/player/Player_Report_Request.h"
#include "backend/requests/player/Player_UpdatePlayerPushNotificationsEnabled_Request.h"
#include "backend/requests/player/Player_UpdatePlayerProfile_Request.h"
#include "backend/requests/player/Player_ValidateInvitation_Request.h"
#include "backend/requests/store/House_PimboCustomDress_Request.h"
#include "backend/requests/tapper/Home_PodiumPimboCustom_Request.h"
#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "platform/backendsdk/BackendError.h"

namespace backend {

PlayerGateway::PlayerGateway(BackendContext& a_context, std::unique_ptr<IUploaderMediaGateway> a_uploaderMediaGateway)
    : CustomEventGateway(a_context), m_uploaderMediaGateway(std::move(a_uploaderMediaGateway)) {
    // Tests the member, because the parameter has already been moved from. Failing here lets
    // UpdatePlayerPhoto dereference the uploader without a test of its own.
    if (!m_uploaderMediaGateway) throw std::invalid_argument("PlayerGateway: a media uploader is needed for photos");
}

// Defined here, where IUploaderMediaGateway is a complete type, as destroying it through the
// unique_ptr requires.
PlayerGateway::~PlayerGateway() = default;

void PlayerGateway::UpdatePlayerProfile(ProfilePlayerData a_profilePlayerData, Success<AuthenticatedPlayer> a_success,
                                        TextFailure a_failure, CachedPhoto a_cleanCachedImage) {
    // The push-setting change takes this same flag, so a profile update requested while that
    // change runs is dropped too.
    std::optional<BusyFlag::Call> call = m_updatingUserProfile.Take();
    if (!call) return;
    // Wraps the caller's success so that the stored player is already the updated one when the
    // caller hears of it. The storing happens even when the caller gave no success callback.
    Success<AuthenticatedPlayer> keep = [this, a_cleanCachedImage,
                                         success = std::move(a_success)](const AuthenticatedPlayer& a_player) {
        KeepUpdatedPlayer(a_player, a_cleanCachedImage);
        if (success) success(a_player);
    };
    // Has to come before the Queue call, which moves a_failure into the text form; built later,
    // the handler would get an emptied callback for its own failures.
    AnswerHandler onAnswer = Answering<Player_UpdatePlayerProfile_Request>(std::move(keep), a_failure);
    Queue(
        "Player_UpdatePlayerProfile_Request",
        [profile = std::move(a_profilePlayerData)] {
            // The profile stays in the closure and is not moved out, so running the builder again
            // gives the same request.
            return Player_UpdatePlayerProfile_Request().SetProfilePlayerData(profile);
        },
        call->ReleasingFirst(std::move(onAnswer)), call->ReleasingAfter(TextForm(std::move(a_failure))));
    // Reached only once Queue has returned without throwing.
    call->Started();
}

void PlayerGateway::UpdatePlayerPhoto(ProfilePlayerData a_profilePlayerData, std::vector<ImageBytes> a_binaries,
                                      Success<ProfilePlayerData> a_success, TextFailure a_failure) {
    // Checked before the flag is taken, so the throw leaves the flag untouched. Images after the
    // second are ignored.
    if (a_binaries.size() < 2)
        throw std::invalid_argument("PlayerGateway::UpdatePlayerPhoto needs the main image and its thumbnail, got " +
                                    std::to_string(a_binaries.size()) + " images");
    // A flag apart from the profile's, so an upload and a profile update may overlap.
    std::optional<BusyFlag::Call> call = m_updatingUserPhoto.Take();
    if (!call) return;
    // This order decides what the ids mean below: UploadPhotos returns them in the order of the
    // resources, so index 0 is the main image and index 1 the thumbnail. Swapping the two entries
    // would swap the ids in the profile.
    std::vector<UploadResource> resources{
        UploadResource(std::string(AuthenticatedPlayer::RenderedImageKey), std::move(a_binaries[0])),
        UploadResource(std::string(AuthenticatedPlayer::RenderedThumbnailKey), std::move(a_binaries[1]))};
    // The hold made from weak_from_this keeps this gateway, and so the uploader it owns, until the
    // first outcome. Locking a weak pointer gives an empty one, without a throw, when no
    // shared_ptr owns the gateway.
    UploadPhotos(
        *m_uploaderMediaGateway, GetLifetime(), Context().AwaitAnswer(weak_from_this().lock()), std::move(*call),
        std::move(resources),
        [profile = std::move(a_profilePlayerData),
         success = std::move(a_success)](const std::vector<std::string>& a_uploadIds) {
            // A copy, because the captured profile is const inside this lambda.
            ProfilePlayerData withPhoto = profile;
            withPhoto.SetUploadIdMain(a_uploadIds[0]);
            withPhoto.SetUploadIdThumb(a_uploadIds[1]);
            if (success) success(withPhoto);
        },
        std::move(a_failure));
}

void PlayerGateway::UpdatePlayerPushNotificationsEnabled(Success<bool> a_success, TextFailure a_failure) {
    // The profile update's flag: the two operations exclude each other, whichever came first.
    std::optional<BusyFlag::Call> call = m_updatingUserProfile.Take();
    if (!call) return;
    // Its failures reach the caller as an empty text, without the not-authorised test or a re-send pass.
    TextFailure quiet = [failure = std::move(a_failure)](const std::string&) {
        if (failure) failure(std::string());
    };
    // The answer handler gets quiet as its failure, so a failure met while reading the answer also
    // reaches the caller as an empty text. The outer lambda only adds the log line before the
    // reading.
    AnswerHandler onAnswer = [read = Answering<Player_UpdatePlayerPushNotificationsEnabled_Request>(
                                  std::move(a_success), quiet)](const platform::backendsdk::BackendAnswer& a_answer) {
        engine::Log::Message("*** UpdatePlayerPushNotificationsEnabledRequest SUCCESS");
        read(a_answer);
    };
    // The errors text goes to the log alone; quiet ignores its argument and passes on an empty
    // string.
    ErrorHandler onError = [quiet](const platform::backendsdk::BackendError& a_answer) {
        engine::Log::Message("*** UpdatePlayerPushNotificationsEnabledRequest FAILURE (" + a_answer.ErrorsText() + ")");
        quiet(a_answer.ErrorsText());
    };
    // Both outcomes release the flag first, unlike the profile update, whose error path releases
    // it after its handler. A failure callback here may therefore start another change at once.
    Queue(
        "Player_UpdatePlayerPushNotificationsEnabled_Request",
        [] { return Player_UpdatePlayerPushNotificationsEnabled_Request(); }, call->ReleasingFirst(std::move(onAnswer)),
        call->ReleasingFirst(std::move(onError)));
    call->Started();
}

// No busy flag is taken here or in the other plain text-form calls, so a repeated call is not
// dropped by these methods. A caller that must not ask twice has to guard against it.
void PlayerGateway::RemoveAccount(Success<> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_RemoveAccount_Request", [] { return Player_RemoveAccount_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::RateUsYes(Success<> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_RateUsYes_Request", [] { return Player_RateUsYes_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::RateUsLater(Success<> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_RateUsLater_Request", [] { return Player_RateUsLater_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::RateUsWon(Success<bool> a_success, TextFailure a_failure) {
    // This text is not derived from the request class, whose name ends in _Request, so renaming
    // the class does not change it.
    QueueTextForm(
        "Player_RateUsWon", [] { return Player_RateUsWon_Request(); }, std::move(a_success), std::move(a_failure));
}

void PlayerGateway::RateUsWalletBack(Success<bool> a_success, TextFailure a_failure) {
    // As with RateUsWon, the text differs from the class name and has to be kept by hand.
    QueueTextForm(
        "Player_RateUsWalletBack", [] { return Player_RateUsWalletBack_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::GetMyProfile(Success<MyProfileDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_GetMyProfile_Request", [] { return Player_GetMyProfile_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::GetPimboCustomDress(Success<std::vector<StoreItemIdentifier>> a_success, TextFailure a_failure) {
    QueueTextForm(
        "House_PimboCustomDress_Request", [] { return House_PimboCustomDress_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::GetLoserPrize(Success<LoserPrizeNotificationDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_LoserPrize_Request", [] { return Player_LoserPrize_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::GetLoserPrizeNotification(Success<std::optional<LoserPrizeNotificationDTO>> a_success,
                                              TextFailure a_failure) {
    // The request type decides how the answer is read; the optional lets an answer without a
    // notification end as a success with no value, not as a failure.
    QueueTextForm(
        "Notification_GetLoserPrizeNotification_Request",
        [] { return Notification_GetLoserPrizeNotification_Request(); }, std::move(a_success), std::move(a_failure));
}

void PlayerGateway::LoserPrizeNotificationRead(Success<> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_LoserPrizeRead_Request", [] { return Player_LoserPrizeRead_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::GetMyHomePodium(Success<HomePodiumDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Home_PodiumPimboCustom_Request", [] { return Home_PodiumPimboCustom_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::GetMyArcadeProfile(Success<MyArcadeProfileDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Arcade_GetMyArcadeProfile_Request", [] { return Arcade_GetMyArcadeProfile_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::ArcadeLevelCompleted(std::int32_t a_world, std::int32_t a_level, std::int32_t a_score,
                                         Success<ArcadeLevelCompletedDTO> a_success, TextFailure a_failure) {
    // The text and the class differ here as well: Arcade_LevelCompleted_Request is sent through
    // Arcade_ArcadeLevelCompleted_Request.
    QueueTextForm(
        "Arcade_LevelCompleted_Request",
        [a_world, a_level, a_score] {
            // World, level and score are all 32-bit integers, so the compiler would not notice two
            // of them exchanged; the named setters keep them apart.
            return Arcade_ArcadeLevelCompleted_Request().SetWorld(a_world).SetLevel(a_level).SetScore(a_score);
        },
        std::move(a_success), std::move(a_failure));
}

void PlayerGateway::ValidateInvitation(std::string a_code, Success<InvitationCodeDTO> a_success,
                                       ExceptionFailure a_failure) {
    // The direct form is used because this caller takes a ZVKException, by which it can tell its
    // own code from a wrong one; the text form would give it only a string.
    QueueDirectForm(
        "Player_ValidateInvitation_Request",
        [code = std::move(a_code)] { return Player_ValidateInvitation_Request().SetInvitationCode(code); },
        std::move(a_success), std::move(a_failure));
}

void PlayerGateway::GetBuyLivesInfo(Success<BuyLivesDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_GetBuyLivesInfo_Request", [] { return Player_GetBuyLivesInfo_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void PlayerGateway::ReportPlayer(std::string, std::string a_playerReportedId, std::int32_t a_reportCase,
                                 Success<> a_success, TextFailure a_failure) {
    // Reports have a flag of their own, so they neither block nor wait for profile and photo
    // calls. A second report made while one runs is dropped, even when it names another player.
    std::optional<BusyFlag::Call> call = m_interactingContent.Take();
    if (!call) return;
    AnswerHandler onAnswer = Answering<Player_Report_Request>(std::move(a_success), a_failure);
    // Both outcomes release the flag after their handler, so the flag is still taken while the
    // caller's callback runs. A report started from inside that callback is dropped.
    Queue(
        "Player_Report_Request",
        [reported = std::move(a_playerReportedId), a_reportCase] {
            return Player_Report_Request().SetReportedPlayerId(reported).SetSubject(a_reportCase);
        },
        call->ReleasingAfter(std::move(onAnswer)), call->ReleasingAfter(TextForm(std::move(a_failure))));
    call->Started();
}

void PlayerGateway::PlayerConfiguration_UpdateLanguage(ZVKPlayerConfigurationLanguage a_lang, Success<> a_success,
                                                       TextFailure a_failure) {
    QueueTextForm(
        "PlayerConfiguration_UpdateLanguage_Request",
        [a_lang] { return PlayerConfiguration_UpdateLanguage_Request().SetLanguage(a_lang); }, std::move(a_success),
        std::move(a_failure));
}

// The drop must come before the save: it reads the previous player from the same storage key that
// Save overwrites. In the other order the previous and updated ids would be equal and no picture
// would be removed.
void PlayerGateway::KeepUpdatedPlayer(const AuthenticatedPlayer& a_player, CachedPhoto a_cleanCachedImage) {
    if (a_cleanCachedImage == CachedPhoto::Drop) DropCachedPhotosReplacedBy(a_player);
    m_localStorage.Save(AuthenticatedPlayer::LastAuthenticatedPlayerKey, a_player);
}

// Compares the stored player's two upload ids with the updated player's. With main m1 and
// thumbnail t1 stored, and m2 and t1 in the update, only m1 is removed. Empty ids are skipped, as
// they name no picture.
void PlayerGateway::DropCachedPhotosReplacedBy(const AuthenticatedPlayer& a_player) {
    std::optional<AuthenticatedPlayer> previous;
    try {
        // A stored player that cannot be parsed costs only the clean-up: after the return the
        // caller still saves the updated player over it, and the profile update goes on to its
        // success.
        previous = m_localStorage.Get(AuthenticatedPlayer::LastAuthenticatedPlayerKey);
    } catch (const engine::json::JsonError& error) {
        engine::Log::Warning(std::string("PlayerGateway: the stored player cannot be read, so no cached photo is "
                                         "dropped: ") +
                             error.what());
        return;
    }
    // With no player stored there is no earlier photo to compare, so nothing is removed.
    if (!previous) return;
    // Pictures are cached under their upload ids; an id the updated player still uses stays.
    for (const std::string& uploadId : {previous->UploadIdMain(), previous->UploadIdThumb()})
        if (!uploadId.empty() && uploadId != a_player.UploadIdMain() && uploadId != a_player.UploadIdThumb())
            m_mediaStorage.Remove(uploadId);
}

} // namespace backend
