/*
 * Scripts the services behind the result and ranking screens around one shared ScriptedCalls
 * record. A supported request first appends its name to the record and then queues its callbacks,
 * and the test later takes a call from the queue and runs one of them. Giving the same record to
 * several fakes puts their requests into one common order. Requests outside the script are treated
 * differently by each fake: the gateway throws, while the player and dressing managers ignore some
 * of them silently. The media manager stands apart, keeping its own list and failing each request
 * before returning.
 */
#pragma once
// Test helper: the services of the result and ranking screens, scripted. The tapper gateway and the
// player manager keep every callback they are given, so that a test answers when it likes, after the
// screen may be gone; the dressing and media managers only record. (The AR manager of the application's
// fakes serves as an inert one.)
//
//   auto calls = std::make_shared<ScriptedCalls>();
//   auto gateway = std::make_shared<ScriptedTapperGateway>(calls);
//   … calls->m_pendingResult.front().first(result);     // the answer arrives
//   EXPECT_EQ(calls->m_sent, (std::vector<std::string>{"GetTapperPendingResult"}));

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/dto/arcade/ArcadeLevelCompletedDTO.h"
#include "backend/dto/arcade/MyArcadeProfileDTO.h"
#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/InvitationCodeDTO.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/player/ProfilePlayerData.h"
#include "backend/dto/store/BuyLivesDTO.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/HomePodiumDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/dto/tapper/PimboOponentDTO.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/dto/player/OtherPlayer.h"
#include "backend/dto/tapper/ConscienceRankingDTO.h"
#include "backend/dto/tapper/RankingDTO.h"
#include "backend/dto/tapper/TapperResultDTO.h"
#include "backend/errors/ZVKException.h"
#include "backend/gateways/ITapperGateway.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace tournament::test {

// The first callback is for success and the second for failure. F is a parameter because not every
// request fails with a text: the active ranking fails with an exception.
template <typename T, typename F> using Call = std::pair<backend::Success<T>, F>;

// What the scripted services were asked, with the callbacks still to be answered.
struct ScriptedCalls {
    // One list for all fakes that share this record, so a test can check the order across services
    // as well as within one. Entries stay after their call has been answered.
    std::vector<std::string> m_sent{};
    // A success may carry an empty optional, which lets a test answer that there is no result
    // without using the failure callback.
    std::deque<Call<std::optional<backend::TapperResultDTO>, backend::TextFailure>> m_pendingResult{};
    // The one queue here whose failure callback takes an exception, so a test must build one to
    // make this request fail.
    std::deque<Call<backend::RankingDTO, backend::ExceptionFailure>> m_activeRanking{};
    std::deque<Call<backend::RankingDTO, backend::TextFailure>> m_lastRanking{};
    std::deque<Call<backend::ConscienceRankingDTO, backend::TextFailure>> m_conscienceRanking{};
    std::deque<Call<bool, backend::TextFailure>> m_rateUsWon{};
    std::deque<Call<std::vector<backend::StoreItemIdentifier>, backend::TextFailure>> m_dressedAccessories{};
    std::deque<Call<backend::LoserPrizeNotificationDTO, backend::TextFailure>> m_loserPrize{};

    // The oldest waiting call of a queue, taken out of it.
    template <typename Queue> static auto Take(Queue& a_queue) {
        // Works on any of the queues above. An empty queue throws here, since front() on an empty
        // deque is undefined, and the message shows that the screen has not asked yet or was
        // already answered.
        if (a_queue.empty()) throw std::logic_error("ScriptedCalls: no call is waiting for an answer");
        auto call = std::move(a_queue.front());
        // The call leaves the queue before the caller runs it, so a callback that sends the same
        // request again queues a new call behind those still waiting.
        a_queue.pop_front();
        return call;
    }

    // Answers the oldest rate question: "true", "false", or "fail" for a failure.
    void AnswerRateUsWon(std::string_view a_answer) {
        // Takes the call out whichever answer follows, so each use needs its own waiting
        // RateUsWon. Texts other than "fail" and "true" count as false: a misspelt "True" reports
        // false and raises no error.
        auto call = Take(m_rateUsWon);
        if (a_answer == "fail")
            call.second("no answer");
        else
            call.first(a_answer == "true");
    }
};

// The ranking and result requests are queued; the others throw, so a screen that starts asking for
// something else is noticed at the point where it asks.
class ScriptedTapperGateway final : public backend::ITapperGateway {
public:
    // Ownership is shared because the callbacks must stay available after the screen and this
    // gateway are destroyed. The pointer must not be null: each recorded request goes through it
    // unchecked.
    explicit ScriptedTapperGateway(std::shared_ptr<ScriptedCalls> a_calls) : m_calls(std::move(a_calls)) {}

    void GetTapperPendingResult(std::string a_tapperId, backend::Success<std::optional<backend::TapperResultDTO>> a_ok,
                                backend::TextFailure a_failure) override {
        // The tapper id is part of the entry, so a test comparing m_sent must include it: for the
        // id "7" the entry is "GetTapperPendingResult 7". The other recorded requests of this
        // gateway leave just their names.
        m_calls->m_sent.push_back("GetTapperPendingResult " + a_tapperId);
        // Nothing is answered here, so the request returns to the screen before either callback
        // runs, as with a real network call.
        m_calls->m_pendingResult.emplace_back(std::move(a_ok), std::move(a_failure));
    }
    void GetActiveTapperRanking(backend::Success<backend::RankingDTO> a_ok, backend::ExceptionFailure a_fail) override {
        m_calls->m_sent.push_back("GetActiveTapperRanking");
        m_calls->m_activeRanking.emplace_back(std::move(a_ok), std::move(a_fail));
    }
    void GetLastTapperRanking(backend::Success<backend::RankingDTO> a_ok, backend::TextFailure a_fail) override {
        m_calls->m_sent.push_back("GetLastTapperRanking");
        m_calls->m_lastRanking.emplace_back(std::move(a_ok), std::move(a_fail));
    }
    void GetConscienceRanking(backend::Success<backend::ConscienceRankingDTO> a_ok,
                              backend::TextFailure a_fail) override {
        m_calls->m_sent.push_back("GetConscienceRanking");
        m_calls->m_conscienceRanking.emplace_back(std::move(a_ok), std::move(a_fail));
    }

    // Not asked by these screens.
    void GetCurrentTapperAndNextProgrammed(HomeViewSuccess, backend::TextFailure) override { Unexpected(); }
    void CanPlayToTapper(std::vector<backend::TournamentPowerUp>, std::string, backend::Success<bool>,
                         backend::TextFailure) override {
        Unexpected();
    }
    void GetPimboOponent(std::string, backend::Success<backend::PimboOponentDTO>, backend::ExceptionFailure) override {
        Unexpected();
    }
    void SendParticipationReport(backend::ParticipationReport, std::string,
                                 backend::Success<backend::FinishedParticipationDTO>, backend::TextFailure) override {
        Unexpected();
    }
    void GetPimboInfoAttackAndDefense(backend::Success<backend::PimboInfoAttackDefenseDTO>,
                                      backend::TextFailure) override {
        Unexpected();
    }
    void CheckIfTapperInFirstDeathTime(backend::Success<bool>, backend::TextFailure) override { Unexpected(); }
    void ScoreHit(backend::TextFailure) override { Unexpected(); }

private:
    // The exception travels up through the code that made the request. Neither callback is run and
    // nothing is added to m_sent.
    [[noreturn]] static void Unexpected() { throw std::logic_error("ScriptedTapperGateway: an unexpected request"); }

    std::shared_ptr<ScriptedCalls> m_calls;
};

// The player manager's calls of the result screens, kept; the rest only leave their names.
class ScriptedPlayerManager final : public services::IPlayerManager {
public:
    explicit ScriptedPlayerManager(std::shared_ptr<ScriptedCalls> a_calls) : m_calls(std::move(a_calls)) {}

    // Queued like the gateway's requests; ScriptedCalls::AnswerRateUsWon gives the reply.
    void RateUsWon(backend::Success<bool> a_ok, backend::TextFailure a_fail) override {
        m_calls->m_sent.push_back("RateUsWon");
        m_calls->m_rateUsWon.emplace_back(std::move(a_ok), std::move(a_fail));
    }
    void GetDressedAccessories(backend::Success<std::vector<backend::StoreItemIdentifier>> a_ok,
                               backend::TextFailure a_fail) override {
        m_calls->m_sent.push_back("GetDressedAccessories");
        m_calls->m_dressedAccessories.emplace_back(std::move(a_ok), std::move(a_fail));
    }
    void GetLoserPrize(backend::Success<backend::LoserPrizeNotificationDTO> a_ok,
                       backend::TextFailure a_fail) override {
        m_calls->m_sent.push_back("GetLoserPrize");
        m_calls->m_loserPrize.emplace_back(std::move(a_ok), std::move(a_fail));
    }
    // Only the name is kept and both callbacks are dropped, so a test can check that the notice
    // was sent but cannot confirm it or make it fail. The same holds for RateUsYes and
    // RateUsLater.
    void LoserPrizeNotificationRead(backend::Success<>, backend::TextFailure) override {
        m_calls->m_sent.push_back("LoserPrizeNotificationRead");
    }
    void RateUsYes(backend::Success<>, backend::TextFailure) override { m_calls->m_sent.push_back("RateUsYes"); }
    void RateUsLater(backend::Success<>, backend::TextFailure) override { m_calls->m_sent.push_back("RateUsLater"); }

    // From here down the requests are ignored: they leave no entry in m_sent and their callbacks
    // are dropped. A test cannot see from the record that one of them was made.
    void UpdatePlayerProfile(backend::ProfilePlayerData, backend::Success<backend::AuthenticatedPlayer>,
                             backend::TextFailure, CachedPhoto) override {}
    void UpdatePlayerPhoto(backend::ProfilePlayerData, std::vector<ImageBytes>,
                           backend::Success<backend::ProfilePlayerData>, backend::TextFailure) override {}
    void UpdatePlayerPushNotificationsEnabled(backend::Success<bool>, backend::TextFailure) override {}
    void RemoveAccount(backend::Success<>, backend::TextFailure) override {}
    void RateUsWalletBack(backend::Success<bool>, backend::TextFailure) override {}
    void GetMyProfile(backend::Success<backend::MyProfileDTO>, backend::TextFailure) override {}
    void GetLoserPrizeNotification(backend::Success<std::optional<backend::LoserPrizeNotificationDTO>>,
                                   backend::TextFailure) override {}
    void GetMyHomePodium(backend::Success<backend::HomePodiumDTO>, backend::TextFailure) override {}
    void GetMyArcadeProfile(backend::Success<backend::MyArcadeProfileDTO>, backend::TextFailure) override {}
    void ArcadeLevelCompleted(std::int32_t, std::int32_t, std::int32_t,
                              backend::Success<backend::ArcadeLevelCompletedDTO>, backend::TextFailure) override {}
    void ValidateInvitation(std::string, backend::Success<backend::InvitationCodeDTO>,
                            backend::ExceptionFailure) override {}
    void GetBuyLivesInfo(backend::Success<backend::BuyLivesDTO>, backend::TextFailure) override {}

private:
    std::shared_ptr<ScriptedCalls> m_calls;
};

// Dresses nobody; records the outfits asked for by their asset names.
class RecordingDressingManager final : public tapgame::IDressingManager {
public:
    explicit RecordingDressingManager(std::shared_ptr<ScriptedCalls> a_calls) : m_calls(std::move(a_calls)) {}

    // Null means that there is no main outfit, so code under test must cope with its absence.
    [[nodiscard]] const tapgame::PimboOutfit* MainOutfit() const override { return nullptr; }
    // This overload records nothing; a test sees just the outfits asked for through the asset
    // overload below.
    void LoadOutfit(const Item&, const Item&, const Item&, OnLoaded) override {}
    void LoadOutfit(const Asset& a_top, const Asset& a_bottom, const Asset& a_pet, OnLoaded) override {
        // An empty asset is written as "-", which keeps the three positions fixed: a top "A", no
        // bottom and a pet "C" give "LoadOutfit A - C". The loaded callback is dropped, so the
        // outfit never arrives.
        const auto name = [](const Asset& a_asset) { return a_asset ? a_asset->AssetName() : std::string("-"); };
        m_calls->m_sent.push_back("LoadOutfit " + name(a_top) + " " + name(a_bottom) + " " + name(a_pet));
    }
    [[nodiscard]] std::shared_ptr<services::AssetBundleQuery> LoadOutfitQuery(const Asset&, const Asset&, const Asset&,
                                                                              OnLoaded) override {
        // No query is started and nothing is recorded; the caller has to accept a null query.
        return nullptr;
    }

private:
    std::shared_ptr<ScriptedCalls> m_calls;
};

// Downloads nothing: every request fails at once, so that avatars keep their loading look.
class FailingMediaManager final : public services::IMediaManager {
public:
    void GetResourceFromCacheOrDownload(const std::string&, const std::string& a_uploadId, ResourceSuccess,
                                        ResourceFailure a_failure, backend::SaveIntoCache,
                                        backend::ForceDownload) override {
        // Recorded before the failure runs, so if that callback asks for another picture, the ids
        // still stand in the order of the requests. The first text argument is not kept.
        m_asked.push_back(a_uploadId);
        // The failure arrives while the request is still on the stack, so the caller must be ready
        // for a reply before this call returns. An empty callback is allowed and skipped.
        if (a_failure) a_failure("no media here");
    }
    std::vector<std::string> m_asked{};
};

} // namespace tournament::test
