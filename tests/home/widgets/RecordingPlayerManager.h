/*
 * Takes the place of the player service in widget tests: a request does no work, it leaves its
 * name in one call list and, for many kinds, its arguments and callbacks in members. A test then
 * plays the backend through the Answer and Fail methods, which run a stored callback on the spot.
 * Kinds kept in a single slot overwrite one another, so only the latest request can be answered,
 * and its callback stays in place to be run again. Push and lives requests wait in queues instead,
 * and each leaves its queue when it is answered.
 */
#pragma once
// Test helper: a player manager that records the operations asked of it by name and keeps the callbacks
// of the profile and rate requests, so that a test answers them when it likes.
//
//   RecordingPlayerManager player;
//   player.RateUsYes([] {}, [](const std::string&) {});        // player.Calls() == {"RateUsYes"}
//   player.AnswerProfile(profile);                              // the kept GetMyProfile success runs
//   player.AnswerDressed({});                                   // the kept GetDressedAccessories success runs
//   player.AnswerLives(lives);                                  // the oldest GetBuyLivesInfo success runs

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/arcade/ArcadeLevelCompletedDTO.h"
#include "backend/dto/arcade/MyArcadeProfileDTO.h"
#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/dto/player/InvitationCodeDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/player/ProfilePlayerData.h"
#include "backend/dto/store/BuyLivesDTO.h"
#include "backend/dto/tapper/HomePodiumDTO.h"
#include "services/managers/IPlayerManager.h"

namespace home::test {

class RecordingPlayerManager final : public services::IPlayerManager {
public:
    // Names in the order the requests arrived, repeats included, across all kinds; answering adds
    // nothing to the list.
    [[nodiscard]] const std::vector<std::string>& Calls() const noexcept { return m_calls; }
    // Needs an earlier GetMyProfile, because it calls the slot without checking that it was
    // filled. The same precondition holds for the other single-slot answers.
    void AnswerProfile(const backend::MyProfileDTO& a_profile) const { m_profileSuccess(a_profile); }
    void FailProfile(const std::string& a_error) const { m_profileFailure(a_error); }
    // Yes and Later share one failure slot, so this reaches whichever of the two was asked last.
    void FailRate(const std::string& a_error) const { m_rateFailure(a_error); }
    void AnswerDressed(const std::vector<backend::StoreItemIdentifier>& a_dressed) const {
        m_dressedSuccess(a_dressed);
    }
    void FailDressed(const std::string& a_error) const { m_dressedFailure(a_error); }

    // The success callback is dropped, so a test can make this request fail but cannot report that
    // it succeeded.
    void RateUsYes(backend::Success<> /*a_success*/, backend::TextFailure a_failure) override {
        Record("RateUsYes");
        m_rateFailure = std::move(a_failure);
    }
    void RateUsLater(backend::Success<> /*a_success*/, backend::TextFailure a_failure) override {
        Record("RateUsLater");
        m_rateFailure = std::move(a_failure);
    }
    // Both callbacks are replaced together, so a success and a failure sent afterwards belong to
    // the same request.
    void GetMyProfile(backend::Success<backend::MyProfileDTO> a_success, backend::TextFailure a_failure) override {
        Record("GetMyProfile");
        m_profileSuccess = std::move(a_success);
        m_profileFailure = std::move(a_failure);
    }

    // The rest only leave their names.
    void UpdatePlayerProfile(backend::ProfilePlayerData a_data,
                             backend::Success<backend::AuthenticatedPlayer> a_success, backend::TextFailure a_failure,
                             CachedPhoto a_cleancache) override {
        Record("UpdatePlayerProfile");
        // Keeps what the widget sent, so that a test can check the saved values through
        // SavedProfile without answering the request.
        m_savedProfile = std::move(a_data);
        m_cleancache = a_cleancache;
        // Success goes first and failure second. The Answer and Fail methods pick the callback by
        // that position, here and in the other pairs.
        m_updateProfile = {std::move(a_success), std::move(a_failure)};
    }
    void UpdatePlayerPhoto(backend::ProfilePlayerData a_data, std::vector<ImageBytes> a_binaries,
                           backend::Success<backend::ProfilePlayerData> a_success,
                           backend::TextFailure a_failure) override {
        Record("UpdatePlayerPhoto");
        // Stored apart from m_savedProfile, so a flow that uploads a photo and also saves the
        // profile can be checked on both requests.
        m_uploadedProfile = std::move(a_data);
        m_photoBinaries = std::move(a_binaries);
        m_updatePhoto = {std::move(a_success), std::move(a_failure)};
    }
    void UpdatePlayerPushNotificationsEnabled(backend::Success<bool> a_success,
                                              backend::TextFailure a_failure) override {
        Record("UpdatePlayerPushNotificationsEnabled");
        // Appended and not overwritten, so several push requests can be open at once. After two of
        // them, AnswerPush(true) reaches the first and the next answer reaches the second.
        m_push.emplace_back(std::move(a_success), std::move(a_failure));
    }
    void RemoveAccount(backend::Success<> a_success, backend::TextFailure a_failure) override {
        Record("RemoveAccount");
        m_removeAccount = {std::move(a_success), std::move(a_failure)};
    }
    // Both callbacks are dropped, so the caller gets no answer from this request and a test can
    // only see that it was made.
    void RateUsWon(backend::Success<bool>, backend::TextFailure) override { Record("RateUsWon"); }
    void RateUsWalletBack(backend::Success<bool> a_success, backend::TextFailure a_failure) override {
        Record("RateUsWalletBack");
        m_rateWalletBack = {std::move(a_success), std::move(a_failure)};
    }
    // Answers the latest wallet-back question.
    void AnswerRateUsWalletBack(bool a_ask) const { m_rateWalletBack.first(a_ask); }
    void FailRateUsWalletBack(const std::string& a_error) const { m_rateWalletBack.second(a_error); }
    void GetDressedAccessories(backend::Success<std::vector<backend::StoreItemIdentifier>> a_success,
                               backend::TextFailure a_failure) override {
        Record("GetDressedAccessories");
        m_dressedSuccess = std::move(a_success);
        m_dressedFailure = std::move(a_failure);
    }
    void GetLoserPrize(backend::Success<backend::LoserPrizeNotificationDTO>, backend::TextFailure) override {
        Record("GetLoserPrize");
    }
    // Only the success callback is kept, so this request can be answered but not made to fail.
    void GetLoserPrizeNotification(backend::Success<std::optional<backend::LoserPrizeNotificationDTO>> a_success,
                                   backend::TextFailure) override {
        Record("GetLoserPrizeNotification");
        m_loserPrizeSuccess = std::move(a_success);
    }
    // Passes the optional on as it is, so a test can answer with a prize or with an empty value.
    void AnswerLoserPrize(const std::optional<backend::LoserPrizeNotificationDTO>& a_prize) const {
        m_loserPrizeSuccess(a_prize);
    }
    void LoserPrizeNotificationRead(backend::Success<>, backend::TextFailure) override {
        Record("LoserPrizeNotificationRead");
    }
    void GetMyHomePodium(backend::Success<backend::HomePodiumDTO> a_success, backend::TextFailure a_failure) override {
        Record("GetMyHomePodium");
        m_podium = {std::move(a_success), std::move(a_failure)};
    }
    void AnswerPodium(const backend::HomePodiumDTO& a_podium) const { m_podium.first(a_podium); }
    void FailPodium(const std::string& a_error) const { m_podium.second(a_error); }
    void GetMyArcadeProfile(backend::Success<backend::MyArcadeProfileDTO>, backend::TextFailure) override {
        Record("GetMyArcadeProfile");
    }
    // The three numbers are dropped along with the callbacks, so a test can tell that a level was
    // reported but not which values were sent.
    void ArcadeLevelCompleted(std::int32_t, std::int32_t, std::int32_t,
                              backend::Success<backend::ArcadeLevelCompletedDTO>, backend::TextFailure) override {
        Record("ArcadeLevelCompleted");
    }
    void ValidateInvitation(std::string, backend::Success<backend::InvitationCodeDTO>,
                            backend::ExceptionFailure) override {
        Record("ValidateInvitation");
    }
    void GetBuyLivesInfo(backend::Success<backend::BuyLivesDTO> a_success, backend::TextFailure a_failure) override {
        Record("GetBuyLivesInfo");
        // Queued like the push requests; WaitingLives grows by one here and shrinks by one with
        // each answer or failure.
        m_lives.emplace_back(std::move(a_success), std::move(a_failure));
    }

    // The profile, photo, push and removal requests: what they carried, and their answers.
    [[nodiscard]] const backend::ProfilePlayerData& SavedProfile() const noexcept { return m_savedProfile; }
    // Reads Keep until the first UpdatePlayerProfile, so a Keep here does not prove that a save
    // took place; Calls tells that.
    [[nodiscard]] CachedPhoto SavedWithCache() const noexcept { return m_cleancache; }
    [[nodiscard]] const backend::ProfilePlayerData& UploadedProfile() const noexcept { return m_uploadedProfile; }
    [[nodiscard]] const std::vector<ImageBytes>& PhotoBinaries() const noexcept { return m_photoBinaries; }
    void AnswerProfileUpdate(const backend::AuthenticatedPlayer& a_player) const { m_updateProfile.first(a_player); }
    void FailProfileUpdate(const std::string& a_error) const { m_updateProfile.second(a_error); }
    void AnswerPhoto(const backend::ProfilePlayerData& a_data) const { m_updatePhoto.first(a_data); }
    void FailPhoto(const std::string& a_error) const { m_updatePhoto.second(a_error); }
    void AnswerRemoveAccount() const { m_removeAccount.first(); }
    void FailRemoveAccount(const std::string& a_error) const { m_removeAccount.second(a_error); }
    // The push requests waiting for an answer, oldest first.
    void AnswerPush(bool a_enabled) { TakeOldest(m_push, "push").first(a_enabled); }
    void FailPush(const std::string& a_error) { TakeOldest(m_push, "push").second(a_error); }

    // The lives requests waiting for an answer, oldest first.
    [[nodiscard]] std::size_t WaitingLives() const noexcept { return m_lives.size(); }
    // The request has left the queue before its callback runs. A callback that asks for lives
    // again therefore adds a fresh entry, and WaitingLives already leaves out the one being
    // answered.
    void AnswerLives(const backend::BuyLivesDTO& a_lives) { TakeLives().first(a_lives); }
    void FailLives(const std::string& a_error) { TakeLives().second(a_error); }

private:
    void Record(std::string a_call) { m_calls.push_back(std::move(a_call)); }
    std::pair<backend::Success<backend::BuyLivesDTO>, backend::TextFailure> TakeLives() {
        return TakeOldest(m_lives, "lives");
    }
    // Serves both queues, whose entries differ in type. It hands the pair out by value, so the
    // callbacks stay valid while they run even if the queue changes meanwhile.
    template <typename Call> static Call TakeOldest(std::deque<Call>& a_waiting, const std::string& a_what) {
        // Calling front on an empty deque is undefined, so an answer without a waiting request
        // throws instead, and a_what names the kind, as in "no lives request waits for an answer".
        if (a_waiting.empty())
            throw std::logic_error("RecordingPlayerManager: no " + a_what + " request waits for an answer");
        // Moved out before pop_front, which destroys the element at the front.
        Call call = std::move(a_waiting.front());
        a_waiting.pop_front();
        return call;
    }

    std::vector<std::string> m_calls{};
    backend::Success<backend::MyProfileDTO> m_profileSuccess{};
    backend::TextFailure m_profileFailure{};
    // Written by both RateUsYes and RateUsLater.
    backend::TextFailure m_rateFailure{};
    backend::Success<std::vector<backend::StoreItemIdentifier>> m_dressedSuccess{};
    backend::TextFailure m_dressedFailure{};
    std::deque<std::pair<backend::Success<backend::BuyLivesDTO>, backend::TextFailure>> m_lives{};
    backend::ProfilePlayerData m_savedProfile{};
    CachedPhoto m_cleancache{CachedPhoto::Keep};
    std::pair<backend::Success<backend::AuthenticatedPlayer>, backend::TextFailure> m_updateProfile{};
    backend::ProfilePlayerData m_uploadedProfile{};
    std::vector<ImageBytes> m_photoBinaries{};
    std::pair<backend::Success<backend::ProfilePlayerData>, backend::TextFailure> m_updatePhoto{};
    std::deque<std::pair<backend::Success<bool>, backend::TextFailure>> m_push{};
    std::pair<backend::Success<>, backend::TextFailure> m_removeAccount{};
    std::pair<backend::Success<bool>, backend::TextFailure> m_rateWalletBack{};
    backend::Success<std::optional<backend::LoserPrizeNotificationDTO>> m_loserPrizeSuccess{};
    std::pair<backend::Success<backend::HomePodiumDTO>, backend::TextFailure> m_podium{};
};

} // namespace home::test
