/*
 * Replaces the backend and the outfit loader by storing each expected request, with its arguments
 * and callbacks, instead of carrying it out. The screen's model calls the interface, the request
 * is appended to the list for its kind, and the test later reads that list and runs one of the two
 * callbacks itself. Nothing here calls back on its own, so a request stays open until the test
 * answers it. Requests outside the script are reported as test failures and get no answer.
 */
#pragma once
// Test helper: the tournament gateway of the road's screens, whose requests wait until the test answers
// them, oldest first, as the backend would, later. Requests the road's screens do not make fail the test.
//
//   ScriptedRoadGateway gateway;
//   model.PlayActualGame();                          // gateway.MayPlay().size() == 1
//   gateway.MayPlay().front().m_success(true);

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/dto/tapper/PimboOponentDTO.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/errors/ZVKException.h"
#include "backend/gateways/ITapperGateway.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/PimboOutfit.h"

namespace tournament::test {

class ScriptedRoadGateway final : public backend::ITapperGateway {
public:
    // The items and the request id are kept beside the callbacks, so a test can check what was
    // sent as well as answer it.
    struct MayPlayCall {
        std::vector<backend::TournamentPowerUp> m_items;
        std::string m_clientRequestId;
        backend::Success<bool> m_success;
        backend::TextFailure m_failure;
    };
    struct OpponentCall {
        std::string m_deviceId;
        backend::Success<backend::PimboOponentDTO> m_success;
        // This request fails with an exception object, where the others stored here fail with a
        // text.
        backend::ExceptionFailure m_failure;
    };
    // The shape for requests without arguments, where the two callbacks are all there is to keep.
    template <typename T> struct Pending {
        backend::Success<T> m_success;
        backend::TextFailure m_failure;
    };

    // The list is handed out for changing, so a test may remove the calls it has answered;
    // otherwise they stay in it. A reference to an element holds only until the next request of
    // the same kind, because appending may move the elements.
    [[nodiscard]] std::vector<MayPlayCall>& MayPlay() noexcept { return m_mayPlay; }
    [[nodiscard]] std::vector<OpponentCall>& Opponent() noexcept { return m_opponent; }
    [[nodiscard]] std::vector<Pending<backend::PimboInfoAttackDefenseDTO>>& LobbyData() noexcept { return m_lobbyData; }
    [[nodiscard]] std::vector<Pending<bool>>& FirstDeathTime() noexcept { return m_firstDeathTime; }

    void CanPlayToTapper(std::vector<backend::TournamentPowerUp> a_items, std::string a_clientRequestId,
                         backend::Success<bool> a_success, backend::TextFailure a_failure) override {
        m_mayPlay.push_back(
            {std::move(a_items), std::move(a_clientRequestId), std::move(a_success), std::move(a_failure)});
    }
    void GetPimboOponent(std::string a_deviceId, backend::Success<backend::PimboOponentDTO> a_success,
                         backend::ExceptionFailure a_failure) override {
        m_opponent.push_back({std::move(a_deviceId), std::move(a_success), std::move(a_failure)});
    }
    void GetPimboInfoAttackAndDefense(backend::Success<backend::PimboInfoAttackDefenseDTO> a_success,
                                      backend::TextFailure a_failure) override {
        m_lobbyData.push_back({std::move(a_success), std::move(a_failure)});
    }
    void CheckIfTapperInFirstDeathTime(backend::Success<bool> a_success, backend::TextFailure a_failure) override {
        m_firstDeathTime.push_back({std::move(a_success), std::move(a_failure)});
    }

    // From here on the requests are unscripted. ADD_FAILURE marks the test as failed but lets it
    // run on, and the callbacks are dropped, so the caller is left without an answer.
    void GetCurrentTapperAndNextProgrammed(HomeViewSuccess, backend::TextFailure) override {
        ADD_FAILURE() << "the road's screens ask the state listener for the home state";
    }
    void GetActiveTapperRanking(backend::Success<backend::RankingDTO>, backend::ExceptionFailure) override {
        ADD_FAILURE() << "the road's screens show no ranking";
    }
    void SendParticipationReport(backend::ParticipationReport, std::string,
                                 backend::Success<backend::FinishedParticipationDTO>, backend::TextFailure) override {
        ADD_FAILURE() << "the game sends the report, not the road's screens";
    }
    void GetLastTapperRanking(backend::Success<backend::RankingDTO>, backend::TextFailure) override {
        ADD_FAILURE() << "the road's screens show no ranking";
    }
    void GetConscienceRanking(backend::Success<backend::ConscienceRankingDTO>, backend::TextFailure) override {
        ADD_FAILURE() << "the road's screens show no ranking";
    }
    void GetTapperPendingResult(std::string, backend::Success<std::optional<backend::TapperResultDTO>>,
                                backend::TextFailure) override {
        ADD_FAILURE() << "the road's screens read no result";
    }
    void ScoreHit(backend::TextFailure) override { ADD_FAILURE() << "the game reports its score hits"; }

private:
    // One list for each kind of request. The order is kept within a kind, but the lists do not
    // tell which of two different kinds came first.
    std::vector<MayPlayCall> m_mayPlay{};
    std::vector<OpponentCall> m_opponent{};
    std::vector<Pending<backend::PimboInfoAttackDefenseDTO>> m_lobbyData{};
    std::vector<Pending<bool>> m_firstDeathTime{};
};

// A dressing manager whose loads wait until the test answers them.
class ScriptedDressingManager final : public tapgame::IDressingManager {
public:
    // The items are held as copies, since the caller's references may no longer be valid when the
    // test answers.
    struct Load {
        Item m_pet;
        Item m_top;
        Item m_bottom;
        OnLoaded m_onLoaded;
    };

    [[nodiscard]] std::vector<Load>& Loads() noexcept { return m_loads; }

    // Stays null even after a load has been answered, so the screens under test see no outfit
    // here.
    [[nodiscard]] const tapgame::PimboOutfit* MainOutfit() const override { return nullptr; }
    // Returns at once and leaves a_onLoaded waiting in Loads(), which lets a test look at the
    // screen while the outfit is still loading.
    void LoadOutfit(const Item& a_pet, const Item& a_top, const Item& a_bottom, OnLoaded a_onLoaded) override {
        m_loads.push_back({a_pet, a_top, a_bottom, std::move(a_onLoaded)});
    }
    // The overload taking assets is a separate path that these screens must not use, so reaching
    // it fails the test.
    void LoadOutfit(const Asset&, const Asset&, const Asset&, OnLoaded) override {
        ADD_FAILURE() << "the road's screens load outfits by their items";
    }
    [[nodiscard]] std::shared_ptr<services::AssetBundleQuery> LoadOutfitQuery(const Asset&, const Asset&, const Asset&,
                                                                              OnLoaded) override {
        ADD_FAILURE() << "the road's screens load outfits by their items";
        // The failure above does not end the function, so it still has to return something, and
        // there is no query to give.
        return nullptr;
    }

private:
    std::vector<Load> m_loads{};
};

} // namespace tournament::test
