#pragma once
// Test helper: a tapper gateway that sends nothing. Each home-state call waits in a queue the test keeps,
// and the test answers the oldest one when it chooses, as the backend would, later. The reads the result,
// ranking and lobby screens make when they open are counted and never answered. The other operations are not scripted:
// calling one throws std::logic_error, so that a test sees a call it did not expect.

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/gateways/ITapperGateway.h"

namespace backend::test {

class FakeTapperGateway final : public ITapperGateway {
public:
    // The calls in flight, shared with the test so that it can answer after the gateway's owner is gone.
    class Calls {
    public:
        [[nodiscard]] std::size_t Pending() const noexcept { return m_pending.size(); }
        // The result and ranking reads, which are never answered.
        [[nodiscard]] int Unanswered() const noexcept { return m_unanswered; }
        void Answer(const HomeViewDTO& a_home) { Take().first(a_home); }
        void Fail(const std::string& a_errors) { Take().second(a_errors); }

    private:
        friend class FakeTapperGateway;
        std::pair<HomeViewSuccess, TextFailure> Take() {
            if (m_pending.empty()) throw std::logic_error("FakeTapperGateway: no call is waiting for an answer");
            auto call = std::move(m_pending.front());
            m_pending.pop_front();
            return call;
        }
        std::deque<std::pair<HomeViewSuccess, TextFailure>> m_pending;
        int m_unanswered{};
    };

    explicit FakeTapperGateway(std::shared_ptr<Calls> a_calls) : m_calls(std::move(a_calls)) {}

    void GetCurrentTapperAndNextProgrammed(HomeViewSuccess a_success, TextFailure a_failure) override {
        m_calls->m_pending.emplace_back(std::move(a_success), std::move(a_failure));
    }

    void CanPlayToTapper(std::vector<TournamentPowerUp>, std::string, Success<bool>, TextFailure) override {
        Unscripted("CanPlayToTapper");
    }
    // The reads the result, ranking and lobby screens make when they open are left unanswered, so that the
    // screens open and wait.
    void GetPimboOponent(std::string, Success<PimboOponentDTO>, ExceptionFailure) override { ++m_calls->m_unanswered; }
    void GetActiveTapperRanking(Success<RankingDTO>, ExceptionFailure) override { ++m_calls->m_unanswered; }
    void SendParticipationReport(ParticipationReport, std::string, Success<FinishedParticipationDTO>,
                                 TextFailure) override {
        Unscripted("SendParticipationReport");
    }
    void GetLastTapperRanking(Success<RankingDTO>, TextFailure) override { ++m_calls->m_unanswered; }
    void GetConscienceRanking(Success<ConscienceRankingDTO>, TextFailure) override { ++m_calls->m_unanswered; }
    void GetTapperPendingResult(std::string, Success<std::optional<TapperResultDTO>>, TextFailure) override {
        ++m_calls->m_unanswered;
    }
    void GetPimboInfoAttackAndDefense(Success<PimboInfoAttackDefenseDTO>, TextFailure) override {
        ++m_calls->m_unanswered;
    }
    void CheckIfTapperInFirstDeathTime(Success<bool>, TextFailure) override { ++m_calls->m_unanswered; }
    void ScoreHit(TextFailure) override { Unscripted("ScoreHit"); }

private:
    [[noreturn]] static void Unscripted(std::string_view a_operation) {
        throw std::logic_error("FakeTapperGateway: " + std::string(a_operation) + " is not scripted");
    }

    std::shared_ptr<Calls> m_calls;
};

} // namespace backend::test
