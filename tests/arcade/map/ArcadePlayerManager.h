/*
 * Stands in for the player manager in arcade tests and leaves the moment of each answer to the
 * test. A request runs no callback: it only stores its success and failure callbacks and returns.
 * The test later calls an Answer method, which turns JSON into the DTO and runs the success, or a
 * Fail method, which passes on an error text. The profile and the report have separate slots, so
 * they can be answered in either order, but a slot holds just its latest request.
 */
#pragma once
// Test helper: a player manager that keeps the callbacks of its arcade requests, so that a test answers them
// when it likes, and records what each report carried. The other operations are never asked by the arcade
// screens and do nothing.
//
//   ArcadePlayerManager player;
//   player.AnswerProfile(R"({"worlds": [...]})");                 // the kept GetMyArcadeProfile success runs
//   player.Reports() == {{1, 1, 120}};  player.AnswerReport(R"({"dudid": 10, ...})");

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/dto/arcade/ArcadeLevelCompletedDTO.h"
#include "backend/dto/arcade/MyArcadeProfileDTO.h"
#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/InvitationCodeDTO.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/player/ProfilePlayerData.h"
#include "backend/dto/store/BuyLivesDTO.h"
#include "backend/dto/tapper/HomePodiumDTO.h"
#include "engine/json/Json.h"
#include "services/managers/IPlayerManager.h"

namespace arcade::test {

class ArcadePlayerManager final : public services::IPlayerManager {
public:
    // The defaulted comparison lets a test compare a whole list of reports at once; the order is
    // world, level, score.
    struct Report {
        std::int32_t m_world{};
        std::int32_t m_level{};
        std::int32_t m_score{};
        bool operator==(const Report&) const = default;
    };

    // The arcade requests and their answers
    [[nodiscard]] int ProfileRequests() const noexcept { return m_profileRequests; }
    [[nodiscard]] const std::vector<Report>& Reports() const noexcept { return m_reports; }
    // The waiting callback is looked up before the JSON is decoded, so an answer without a request
    // fails with the message from Require and not with a parsing error. The callback runs inside
    // this call, so its effects are there when it returns. It also stays stored, so a second
    // answer would run it again.
    void AnswerProfile(std::string_view a_json) const {
        Require(m_profile.first, "profile").operator()(Decode<backend::MyArcadeProfileDTO>(a_json));
    }
    // Takes the failure half of the same pair. Answering does not clear the other half, so a test
    // has to choose one outcome for each request itself.
    void FailProfile(const std::string& a_error) const { Require(m_profile.second, "profile")(a_error); }
    void AnswerReport(std::string_view a_json) const {
        Require(m_report.first, "report").operator()(Decode<backend::ArcadeLevelCompletedDTO>(a_json));
    }
    void FailReport(const std::string& a_error) const { Require(m_report.second, "report")(a_error); }

    // Counts the request and replaces the pair kept before. After two requests in a row the count
    // is 2, but only the callbacks of the second can still be run.
    void GetMyArcadeProfile(backend::Success<backend::MyArcadeProfileDTO> a_success,
                            backend::TextFailure a_failure) override {
        ++m_profileRequests;
        m_profile = {std::move(a_success), std::move(a_failure)};
    }
    // The values are added to the list at each call, even when an earlier report has not been
    // answered, so Reports shows the full history while m_report keeps only the last callbacks.
    void ArcadeLevelCompleted(std::int32_t a_world, std::int32_t a_level, std::int32_t a_score,
                              backend::Success<backend::ArcadeLevelCompletedDTO> a_success,
                              backend::TextFailure a_failure) override {
        m_reports.push_back({a_world, a_level, a_score});
        m_report = {std::move(a_success), std::move(a_failure)};
    }

    // The rest: never asked by the arcade.
    void UpdatePlayerProfile(backend::ProfilePlayerData, backend::Success<backend::AuthenticatedPlayer>,
                             backend::TextFailure, CachedPhoto) override {}
    // An empty body drops both callbacks unrun. Code that calls one of these operations gets
    // neither a success nor a failure, and anything it holds back until the answer stays held
    // back.
    void UpdatePlayerPhoto(backend::ProfilePlayerData, std::vector<ImageBytes>,
                           backend::Success<backend::ProfilePlayerData>, backend::TextFailure) override {}
    void UpdatePlayerPushNotificationsEnabled(backend::Success<bool>, backend::TextFailure) override {}
    void RemoveAccount(backend::Success<>, backend::TextFailure) override {}
    void RateUsYes(backend::Success<>, backend::TextFailure) override {}
    void RateUsLater(backend::Success<>, backend::TextFailure) override {}
    void RateUsWon(backend::Success<bool>, backend::TextFailure) override {}
    void RateUsWalletBack(backend::Success<bool>, backend::TextFailure) override {}
    void GetMyProfile(backend::Success<backend::MyProfileDTO>, backend::TextFailure) override {}
    void GetDressedAccessories(backend::Success<std::vector<backend::StoreItemIdentifier>>,
                               backend::TextFailure) override {}
    void GetLoserPrize(backend::Success<backend::LoserPrizeNotificationDTO>, backend::TextFailure) override {}
    void GetLoserPrizeNotification(backend::Success<std::optional<backend::LoserPrizeNotificationDTO>>,
                                   backend::TextFailure) override {}
    void LoserPrizeNotificationRead(backend::Success<>, backend::TextFailure) override {}
    void GetMyHomePodium(backend::Success<backend::HomePodiumDTO>, backend::TextFailure) override {}
    void ValidateInvitation(std::string, backend::Success<backend::InvitationCodeDTO>,
                            backend::ExceptionFailure) override {}
    void GetBuyLivesInfo(backend::Success<backend::BuyLivesDTO>, backend::TextFailure) override {}

private:
    // The JSON goes through FromJson for the requested DTO, so a test's text must have the form
    // that this DTO reads.
    template <typename T> static T Decode(std::string_view a_json) {
        return engine::json::FromJson<T>(engine::json::Parse(a_json));
    }
    // Returns a reference to the stored callback, not a copy, so it is valid only as long as the
    // slot is not replaced. An empty callback throws std::logic_error with the name of the
    // request; that is the case before the first request, and also when the request came with an
    // empty callback for that outcome.
    template <typename Callback> static const Callback& Require(const Callback& a_callback, const char* a_what) {
        if (!a_callback) throw std::logic_error(std::string("ArcadePlayerManager: no ") + a_what + " request waits");
        return a_callback;
    }

    int m_profileRequests{};
    std::vector<Report> m_reports{};
    // In both pairs the first element is the success and the second the failure. They start empty,
    // which is how Require can tell that no request waits.
    std::pair<backend::Success<backend::MyArcadeProfileDTO>, backend::TextFailure> m_profile{};
    std::pair<backend::Success<backend::ArcadeLevelCompletedDTO>, backend::TextFailure> m_report{};
};

} // namespace arcade::test
