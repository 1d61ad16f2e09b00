/*
 * Passes the screens' player requests on to one shared gateway and keeps no player data of its
 * own. Callbacks are moved into the gateway call, so results and errors go from the gateway to the
 * caller without passing back through here. The profile update is the exception: it also catches
 * what the gateway throws and reports it as a failure text. The gateway is used without a null
 * test, so a valid one must be given at construction.
 */
#include "services/managers/PlayerManager.h"

#include <exception>
#include <utility>

#include "backend/dto/player/ProfilePlayerData.h"

namespace services {

PlayerManager::PlayerManager(std::shared_ptr<backend::IPlayerGateway> a_gateway) : m_gateway(std::move(a_gateway)) {
    // Uses the member because a_gateway has been moved from by now and is empty.
    TrackSubscribable(m_gateway);
}

// A std::exception thrown while the gateway call runs becomes a call of a_failure with its text.
// One thrown later, in work the gateway finishes after returning, is outside this try block.
void PlayerManager::UpdatePlayerProfile(backend::ProfilePlayerData a_profilePlayerData,
                                        backend::Success<backend::AuthenticatedPlayer> a_success,
                                        backend::TextFailure a_failure, CachedPhoto a_cleancache) {
    try {
        // a_failure is passed without std::move, unlike the other callbacks, because the catch
        // block may still need it; moved, it could be empty there and the error would go untold.
        m_gateway->UpdatePlayerProfile(std::move(a_profilePlayerData), std::move(a_success), a_failure, a_cleancache);
    } catch (const std::exception& error) {
        // Calling an empty std::function would throw std::bad_function_call out of this handler,
        // so without a failure action the error is dropped.
        if (a_failure) a_failure(error.what());
    }
}

// There is no try block here, so an exception from the gateway reaches the caller instead of
// a_failure.
void PlayerManager::UpdatePlayerPhoto(backend::ProfilePlayerData a_profilePlayerData,
                                      std::vector<ImageBytes> a_binaries,
                                      backend::Success<backend::ProfilePlayerData> a_success,
                                      backend::TextFailure a_failure) {
    m_gateway->UpdatePlayerPhoto(std::move(a_profilePlayerData), std::move(a_binaries), std::move(a_success),
                                 std::move(a_failure));
}

// No wanted value is passed in; the only bool is the one the success receives.
void PlayerManager::UpdatePlayerPushNotificationsEnabled(backend::Success<bool> a_success,
                                                         backend::TextFailure a_failure) {
    m_gateway->UpdatePlayerPushNotificationsEnabled(std::move(a_success), std::move(a_failure));
}

void PlayerManager::RemoveAccount(backend::Success<> a_success, backend::TextFailure a_failure) {
    m_gateway->RemoveAccount(std::move(a_success), std::move(a_failure));
}

void PlayerManager::RateUsYes(backend::Success<> a_success, backend::TextFailure a_failure) {
    m_gateway->RateUsYes(std::move(a_success), std::move(a_failure));
}

void PlayerManager::RateUsLater(backend::Success<> a_success, backend::TextFailure a_failure) {
    m_gateway->RateUsLater(std::move(a_success), std::move(a_failure));
}

void PlayerManager::RateUsWon(backend::Success<bool> a_success, backend::TextFailure a_failure) {
    m_gateway->RateUsWon(std::move(a_success), std::move(a_failure));
}

void PlayerManager::RateUsWalletBack(backend::Success<bool> a_success, backend::TextFailure a_failure) {
    m_gateway->RateUsWalletBack(std::move(a_success), std::move(a_failure));
}

void PlayerManager::GetMyProfile(backend::Success<backend::MyProfileDTO> a_success, backend::TextFailure a_failure) {
    m_gateway->GetMyProfile(std::move(a_success), std::move(a_failure));
}

void PlayerManager::GetDressedAccessories(backend::Success<std::vector<backend::StoreItemIdentifier>> a_success,
                                          backend::TextFailure a_failure) {
    m_gateway->GetPimboCustomDress(std::move(a_success), std::move(a_failure));
}

void PlayerManager::GetLoserPrize(backend::Success<backend::LoserPrizeNotificationDTO> a_success,
                                  backend::TextFailure a_failure) {
    m_gateway->GetLoserPrize(std::move(a_success), std::move(a_failure));
}

// The success may receive an empty optional, so callers must test it before reading, whereas
// GetLoserPrize hands over a plain object.
void PlayerManager::GetLoserPrizeNotification(
    backend::Success<std::optional<backend::LoserPrizeNotificationDTO>> a_success, backend::TextFailure a_failure) {
    m_gateway->GetLoserPrizeNotification(std::move(a_success), std::move(a_failure));
}

void PlayerManager::LoserPrizeNotificationRead(backend::Success<> a_success, backend::TextFailure a_failure) {
    m_gateway->LoserPrizeNotificationRead(std::move(a_success), std::move(a_failure));
}

void PlayerManager::GetMyHomePodium(backend::Success<backend::HomePodiumDTO> a_success,
                                    backend::TextFailure a_failure) {
    m_gateway->GetMyHomePodium(std::move(a_success), std::move(a_failure));
}

void PlayerManager::GetMyArcadeProfile(backend::Success<backend::MyArcadeProfileDTO> a_success,
                                       backend::TextFailure a_failure) {
    m_gateway->GetMyArcadeProfile(std::move(a_success), std::move(a_failure));
}

// All three numbers share one type, so the compiler would not notice a swap: world 2, level 5,
// score 300 must go on as 2, 5, 300.
void PlayerManager::ArcadeLevelCompleted(std::int32_t a_world, std::int32_t a_level, std::int32_t a_score,
                                         backend::Success<backend::ArcadeLevelCompletedDTO> a_success,
                                         backend::TextFailure a_failure) {
    m_gateway->ArcadeLevelCompleted(a_world, a_level, a_score, std::move(a_success), std::move(a_failure));
}

// The code goes on as typed, with no trimming or check here, and failures arrive as an
// ExceptionFailure rather than the TextFailure used by the other calls.
void PlayerManager::ValidateInvitation(std::string a_code, backend::Success<backend::InvitationCodeDTO> a_success,
                                       backend::ExceptionFailure a_failure) {
    m_gateway->ValidateInvitation(std::move(a_code), std::move(a_success), std::move(a_failure));
}

void PlayerManager::GetBuyLivesInfo(backend::Success<backend::BuyLivesDTO> a_success, backend::TextFailure a_failure) {
    m_gateway->GetBuyLivesInfo(std::move(a_success), std::move(a_failure));
}

} // namespace services
