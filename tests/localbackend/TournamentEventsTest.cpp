/*
 * Plays tournaments through the client's gateways against the embedded backend, from registration
 * to prizes and rankings. One harness serves several players in turn: a test logs one out and
 * signs in the next while the backend keeps its records. Time is the harness's wall clock, set by
 * hand, which decides whether a tournament is open, in its last minutes, closed or has results.
 * Answers arrive on dispatch, which the helpers do before returning. A game has to run as entry,
 * score hits, report, because hits outside a game do not count and a report's score is limited by
 * the hits.
 */
#include "localbackend/TournamentEvents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/notification/LoserPrizeNotificationDTO.h"

#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "backend/dto/player/OtherPlayer.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/ConscienceRankingDTO.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/HomePodiumDTO.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/dto/tapper/PimboOponentDTO.h"
#include "backend/dto/tapper/RankingDTO.h"
#include "backend/dto/tapper/TapperResultDTO.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/dto/tapper/ZVKGameState.h"
#include "backend/dto/wallet/WalletDTO.h"
#include "backend/errors/ZVKError.h"
#include "engine/core/Log.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "platform/backendsdk/BackendMessages.h"
#include "services/notifications/NotificationDataText.h"

namespace localbackend {
namespace {

using backend::RegistrationMode;
using backend::StoreItemIdentifier;
using backend::TournamentPowerUp;

constexpr std::int64_t HOUR_MS{3600LL * 1000};
constexpr std::int64_t MINUTE_MS{60LL * 1000};
// The harness's first tournament opens at 0 and closes at 20 h; its results are made two minutes later.
constexpr std::int64_t CLOSE_MS{20 * HOUR_MS};
// 72,000,000 + 120,000 = 72,120,000 ms. The tests use the minute between the close and this moment
// to look at a closed tournament without results.
constexpr std::int64_t RESULTS_MS{CLOSE_MS + 2 * MINUTE_MS};

// Names one piece of the given kind: category 2, the kind as sub-category, item 1, amount 1.
TournamentPowerUp OneOf(int a_powerUp) {
    return TournamentPowerUp(2, a_powerUp, 1, 1);
}

// The client's tapper, store and player gateways against the embedded backend, on the backend's clock.
class TournamentEventsTest : public testing::Test {
protected:
    // Leaves the new player signed in, so the calls that follow are made in that player's name.
    void Register(std::string_view a_name) { m_harness.SignUp(a_name); }
    void LogIn(std::string_view a_name) {
        // The empty callbacks mean that a failed login is not reported here; it would show in the
        // assertions that follow.
        Auth().Login(backend::UnauthenticatedPlayer(std::string(a_name), "s3cret"), {}, {});
        m_harness.Dispatch();
    }
    void LogOut() {
        Auth().Logout({}, {});
        m_harness.Dispatch();
    }
    // Sets the clock outright instead of adding to it, so a test may also go back to an earlier
    // moment.
    void At(std::int64_t a_wallMs) { m_harness.WallMs() = a_wallMs; }

    // The value a gateway call hands its success callback; its failure leaves the text in m_failure.
    template <typename Value, typename Call> std::optional<Value> Ask(Call a_call) {
        return AskGateway<Value>(m_harness, m_failure, std::move(a_call));
    }
    // The code of a failure that reaches its callback as a mapped error, or "" on success.
    template <typename Value, typename Call> std::string FailedCode(Call a_call) {
        // The code also stays empty when neither callback runs. Both write or read nothing after
        // the dispatch, so the local variable may be captured by reference.
        std::string code;
        a_call([](const Value&) {}, [&code](const backend::ZVKException& a_error) { code = a_error.Code(); });
        m_harness.Dispatch();
        return code;
    }

    std::optional<backend::PimboInfoAttackDefenseDTO> Info() {
        return Ask<backend::PimboInfoAttackDefenseDTO>(
            [this](auto a_success, auto a_failure) { Tapper().GetPimboInfoAttackAndDefense(a_success, a_failure); });
    }
    // There are three outcomes to tell apart: true means the game was entered, false that the
    // backend answered no, and an empty optional that the call failed with an error code in
    // m_failure.
    std::optional<bool> Play(std::vector<TournamentPowerUp> a_powerUps = {}) {
        return Ask<bool>(
            [&](auto a_success, auto a_failure) { Tapper().CanPlayToTapper(a_powerUps, {}, a_success, a_failure); });
    }
    // The hits are sent without waiting for one another, and the one dispatch after the loop runs
    // them. They count towards the game that Play has opened.
    void Hits(int a_count) {
        for (int hit = 0; hit < a_count; ++hit)
            Tapper().ScoreHit({});
        m_harness.Dispatch();
    }
    // Sends the result of the game under way. The score is what the client claims; the backend may
    // lower it to what the hits allow.
    std::optional<backend::FinishedParticipationDTO> Report(int a_score, std::string a_deviceId = "device-1") {
        return Ask<backend::FinishedParticipationDTO>([&](auto a_success, auto a_failure) {
            Tapper().SendParticipationReport(backend::ParticipationReport(a_score, "rival", a_deviceId), "", a_success,
                                             a_failure);
        });
    }
    // A whole game: the entry, a_hits score hits and the report.
    std::optional<backend::FinishedParticipationDTO> Game(int a_hits, int a_score,
                                                          std::string a_deviceId = "device-1") {
        // Comparing with true stops on both a "no" and a failed call, so no hits or report go out
        // for a game that was not entered.
        if (Play() != true) return std::nullopt;
        Hits(a_hits);
        return Report(a_score, std::move(a_deviceId));
    }
    // Gives the error code of asking for an opponent from this device, or "" when an opponent was
    // found.
    std::string OpponentFailure(std::string a_deviceId) {
        return FailedCode<backend::PimboOponentDTO>(
            [&](auto a_success, auto a_failure) { Tapper().GetPimboOponent(a_deviceId, a_success, a_failure); });
    }
    // This call reports failure as a ZVKException, which is dropped here; the caller sees an empty
    // optional.
    std::optional<backend::PimboOponentDTO> Opponent() {
        std::optional<backend::PimboOponentDTO> opponent;
        Tapper().GetPimboOponent(
            "device-1", [&opponent](const backend::PimboOponentDTO& a_dto) { opponent = a_dto; },
            [](const backend::ZVKException&) {});
        m_harness.Dispatch();
        return opponent;
    }
    std::optional<std::vector<TournamentPowerUp>> PowerUps() {
        return Ask<std::vector<TournamentPowerUp>>(
            [this](auto a_success, auto a_failure) { Store().GetCurrentPowerUps(a_success, a_failure); });
    }
    // Gives 0 for a kind the player does not own, and also when the list could not be fetched.
    int AmountOf(int a_powerUp) {
        // value_or returns a vector of its own, which the loop keeps alive until it ends.
        for (const TournamentPowerUp& owned : PowerUps().value_or(std::vector<TournamentPowerUp>{}))
            if (owned.SubcategoryId() == a_powerUp) return owned.Amount();
        return 0;
    }
    std::optional<bool> Dress(std::vector<StoreItemIdentifier> a_outfit) {
        return Ask<bool>([&](auto a_success, auto a_failure) {
            Store().DressAccessories(backend::StoreItemIdentifierList(a_outfit), a_success, a_failure);
        });
    }
    // The outer optional is empty when the call failed; the inner one is empty when the call
    // worked but no result is waiting. Tests have to check both before reading a result.
    std::optional<std::optional<backend::TapperResultDTO>> PendingResult(std::string a_tapperId) {
        return Ask<std::optional<backend::TapperResultDTO>>(
            [&](auto a_success, auto a_failure) { Tapper().GetTapperPendingResult(a_tapperId, a_success, a_failure); });
    }
    std::optional<backend::RankingDTO> LastRanking() {
        return Ask<backend::RankingDTO>(
            [this](auto a_success, auto a_failure) { Tapper().GetLastTapperRanking(a_success, a_failure); });
    }
    std::optional<backend::WalletDTO> Wallet() {
        return Ask<backend::WalletDTO>(
            [this](auto a_success, auto a_failure) { m_harness.Run().Wallet().GetMyWalletInfo(a_success, a_failure); });
    }

    backend::AuthenticationGateway& Auth() { return m_harness.Run().Authentication(); }
    backend::TapperGateway& Tapper() { return m_harness.Run().Tapper(); }
    backend::StoreGateway& Store() { return m_harness.Run().Store(); }

    EmbeddedBackendHarness m_harness;
    std::string m_failure;
};

TEST_F(TournamentEventsTest, NewPlayerStartsInTheBottomLeagueWithFullLivesAndAFewPowerUps) {
    Register("anna");
    const std::optional<backend::PimboInfoAttackDefenseDTO> info = Info();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->TotalLives(), 3);
    EXPECT_EQ(info->League(), backend::League::bronze);
    EXPECT_EQ(info->Skill(), 0);
    EXPECT_EQ(info->MaxSkill(), 10);
    EXPECT_EQ(info->DudidByDifficulty().size(), 5U);
    EXPECT_EQ(info->TicketsNumber(), backend::TicketsNumber{});
    const std::optional<std::vector<TournamentPowerUp>> powerUps = PowerUps();
    ASSERT_TRUE(powerUps.has_value());
    // Four kinds with two pieces each; the comparisons below take the first and the last, kinds 1
    // and 4.
    ASSERT_EQ(powerUps->size(), 4U);
    EXPECT_EQ((*powerUps)[0], TournamentPowerUp(2, 1, 1, 2));
    EXPECT_EQ((*powerUps)[3], TournamentPowerUp(2, 4, 1, 2));
}

TEST_F(TournamentEventsTest, FirstDeathTimeIsTheLastFiveMinutesOfAnOpenTournament) {
    Register("anna");
    // The window includes its start and excludes the close: it opens at 19 h 55 min, still holds
    // one millisecond before 20 h, and is over once the tournament is closed.
    const std::vector<std::pair<std::int64_t, bool>> moments{{2 * HOUR_MS, false},
                                                             {CLOSE_MS - 6 * MINUTE_MS, false},
                                                             {CLOSE_MS - 5 * MINUTE_MS, true},
                                                             {CLOSE_MS - 1, true},
                                                             {CLOSE_MS + MINUTE_MS, false}};
    for (const auto& [wallMs, expected] : moments) {
        At(wallMs);
        EXPECT_EQ(Ask<bool>([this](auto a_success, auto a_failure) {
                      Tapper().CheckIfTapperInFirstDeathTime(a_success, a_failure);
                  }),
                  expected)
            << wallMs;
    }
}

TEST_F(TournamentEventsTest, OpponentIsRefusedInTheLastMinuteAfterTheCloseAndToADeviceAnotherPlayerUsed) {
    Register("bob1");
    // bob1's game ties device-1 to him, so anna is refused on it and has to use device-2.
    ASSERT_TRUE(Game(10, 100, "device-1").has_value());
    LogOut();
    Register("anna");
    EXPECT_EQ(OpponentFailure("device-1"), "PlayerCanNotPlayToTapperByDeviceAlreadyPlayed");
    EXPECT_EQ(OpponentFailure("device-2"), "");
    // Thirty seconds before the close the tournament is still open but gives out no more
    // opponents. At the close itself the code changes, so the client can tell the two cases apart.
    At(CLOSE_MS - 30 * 1000);
    EXPECT_EQ(OpponentFailure("device-2"), "TapperIsInDeathTime");
    At(CLOSE_MS);
    EXPECT_EQ(OpponentFailure("device-2"), "PlayerCanNotPlayToTapperByInactiveTapper");
}

TEST_F(TournamentEventsTest, OpponentWearsAnotherPlayersOutfitOrElseAGeneratedRivals) {
    Register("anna");
    // anna is the only player so far, so the backend has to make up a rival, dressed in all three
    // slots.
    const std::optional<backend::PimboOponentDTO> rival = Opponent();
    ASSERT_TRUE(rival.has_value());
    EXPECT_EQ(rival->UserName().rfind("Rival", 0), 0U) << rival->UserName();
    EXPECT_EQ(rival->DressedAccessories().size(), 3U);
    LogOut();

    Register("bob1");
    const std::vector<StoreItemIdentifier> outfit{{3, 1, 1}, {3, 3, 1}};
    ASSERT_EQ(Dress(outfit), true);
    LogOut();
    LogIn("anna");
    // bob1 is now the only other player, so he is the one to be drawn, and his outfit must arrive
    // with just the two slots he filled.
    const std::optional<backend::PimboOponentDTO> bob = Opponent();
    ASSERT_TRUE(bob.has_value());
    EXPECT_EQ(bob->UserName(), "bob1");
    EXPECT_EQ(bob->DressedAccessories(), outfit);
}

TEST_F(TournamentEventsTest, DressingTakesOnlyOwnedAccessoriesOnePerSlot) {
    Register("anna");
    // Three refusals with different reasons: an accessory the player does not own, the same slot
    // filled twice, and an item of category 2, which is no accessory.
    EXPECT_FALSE(Dress({{3, 1, 2}}).has_value());
    EXPECT_FALSE(Dress({{3, 1, 1}, {3, 1, 1}}).has_value());
    EXPECT_FALSE(Dress({{2, 1, 1}}).has_value());
    EXPECT_EQ(Dress({{3, 2, 1}}), true);
    const std::optional<std::vector<StoreItemIdentifier>> dressed = Ask<std::vector<StoreItemIdentifier>>(
        [this](auto a_success, auto a_failure) { m_harness.Run().Player().GetPimboCustomDress(a_success, a_failure); });
    // Only the accepted outfit is worn; none of the three refused ones left anything behind.
    EXPECT_EQ(dressed, (std::vector<StoreItemIdentifier>{{3, 2, 1}}));
}

TEST_F(TournamentEventsTest, EachTournamentAsksForItsOwnDefenceWhileTheLastOutfitStaysOn) {
    Register("anna");
    // Reads from the home view whether the player has set a defence for the current tournament. A
    // failed call counts as false.
    const auto dressed = [this] {
        const std::optional<backend::HomeViewDTO> home =
            Ask<backend::HomeViewDTO>([this](auto a_success, auto a_failure) {
                Tapper().GetCurrentTapperAndNextProgrammed(a_success, a_failure);
            });
        return home && home->CurrentTapper().PlayerHasDressedPimbo();
    };
    EXPECT_FALSE(dressed());
    ASSERT_EQ(Dress({{3, 1, 1}}), true);
    EXPECT_TRUE(dressed());

    // 24 h is past the first tournament's close at 20 h, and the next one is open by then.
    At(24 * HOUR_MS);
    EXPECT_FALSE(dressed()) << "the next tournament's first entry asks for a defence again";
    const std::optional<std::vector<StoreItemIdentifier>> worn = Ask<std::vector<StoreItemIdentifier>>(
        [this](auto a_success, auto a_failure) { m_harness.Run().Player().GetPimboCustomDress(a_success, a_failure); });
    EXPECT_EQ(worn, (std::vector<StoreItemIdentifier>{{3, 1, 1}})) << "the outfit itself stays on";
    // An empty outfit also sets the flag, so the flag cannot be worked out from whether something
    // is worn.
    ASSERT_EQ(Dress({}), true) << "sending no accessory at all is a defence too";
    EXPECT_TRUE(dressed());
}

TEST_F(TournamentEventsTest, ResentMayPlaySpendsALifeAndOneOfEachChosenPowerUpOnce) {
    Register("anna");
    // The first answer is dropped, so the gateway sends the same request again. If each send
    // counted by itself, the lives would read 1 and power-ups 1 and 3 would both be down to 0.
    m_harness.Run().Service().LoseNextAnswer("Tapper_CanPlayToTapper");
    std::vector<bool> answers;
    Tapper().CanPlayToTapper({OneOf(1), OneOf(3)}, {}, [&answers](bool a_can) { answers.push_back(a_can); }, {});
    m_harness.Dispatch();
    m_harness.Dispatch(10.0); // the time limit runs out and the gateway sends again
    m_harness.Dispatch();
    // The caller hears one answer although the request went out twice.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Info()->TotalLives(), 2);
    EXPECT_EQ(AmountOf(1), 1);
    // Kind 2 was not chosen and keeps both its pieces.
    EXPECT_EQ(AmountOf(2), 2);
    EXPECT_EQ(AmountOf(3), 1);
}

TEST_F(TournamentEventsTest, MayPlayRefusesWhatTheTournamentOrThePlayerCannotAfford) {
    Register("anna");
    // A new player has no piece of kind 7 and two of kind 1, so three of kind 1 are refused as
    // well. Both answers are false, not errors, and neither costs a life.
    EXPECT_EQ(Play({OneOf(7)}), false);
    EXPECT_EQ(Play({OneOf(1), OneOf(1), OneOf(1)}), false);
    EXPECT_EQ(Info()->TotalLives(), 3);
    At(CLOSE_MS - 30 * 1000);
    // In the last minute the answer is still a plain false; from the close on, the call fails with
    // an error code.
    EXPECT_EQ(Play(), false);
    At(CLOSE_MS);
    EXPECT_FALSE(Play().has_value());
    EXPECT_NE(m_failure.find("PlayerCanNotPlayToTapperByInactiveTapper"), std::string::npos) << m_failure;
    // Goes back into the same tournament, where the refused entries must not have used up any of
    // its three games.
    At(2 * HOUR_MS);
    for (int game = 0; game < 3; ++game)
        EXPECT_EQ(Play(), true);
    // Three games use up the tournament's tries and the three lives together; the code reported is
    // the one for the tries.
    EXPECT_FALSE(Play().has_value());
    EXPECT_NE(m_failure.find("PlayerCanNotPlayToTapperByZeroRetries"), std::string::npos) << m_failure;
    EXPECT_EQ(Info()->TotalLives(), 0);
}

TEST_F(TournamentEventsTest, InvitationRetriesAreGamesForTheInviterBeyondTheTournamentsOwn) {
    Register("anna");
    for (int game = 0; game < 3; ++game)
        ASSERT_EQ(Play(), true);
    LogOut();
    Register("bob1");
    // The same invitation is validated twice but may count once, so anna gains one extra game and
    // not two.
    for (int send = 0; send < 2; ++send) {
        m_harness.Run().Player().ValidateInvitation("anna", {}, [](const backend::ZVKException&) {});
        m_harness.Dispatch();
    }
    LogOut();
    LogIn("anna");
    const std::optional<backend::HomeViewDTO> home = Ask<backend::HomeViewDTO>(
        [this](auto a_success, auto a_failure) { Tapper().GetCurrentTapperAndNextProgrammed(a_success, a_failure); });
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(home->Dudid(), 1);
    ASSERT_TRUE(m_harness.Run().Backend().SetLives("anna", 3, 0)); // the three games took every free life
    // With the lives refilled, tries are the only limit left. The one retry from bob1 allows this
    // game, and the next is refused for want of tries, not lives.
    EXPECT_EQ(Play(), true);
    EXPECT_FALSE(Play().has_value());
    EXPECT_NE(m_failure.find("PlayerCanNotPlayToTapperByZeroRetries"), std::string::npos) << m_failure;

    // The 2 is added to what bob1's invitation gave before: that retry is already used, and
    // exactly two more games go through.
    ASSERT_TRUE(m_harness.Run().Backend().AddInvitationRetry("anna", "bob1", 2));
    m_harness.WallMs() += 2 * HOUR_MS; // lives come back
    EXPECT_EQ(Play(), true);
    EXPECT_EQ(Play(), true);
    EXPECT_FALSE(Play().has_value());
}

TEST_F(TournamentEventsTest, PlaceWithoutMoneyKeepsItsDudidAsTheConsolationPrizeUntilRead) {
    const std::vector<std::string> players{"anna", "bob1", "carl", "dora"};
    // Scores fall by ten from place to place: 100, 90, 80 and 70, which makes dora fourth. Each
    // player gets a device id of their own.
    for (std::size_t place = 0; place < players.size(); ++place) {
        Register(players[place]);
        ASSERT_TRUE(Game(10, 100 - static_cast<int>(place) * 10, "device-" + players[place]).has_value());
        LogOut();
    }
    // Has two levels like PendingResult: an empty outer optional is a failed call, an empty inner
    // one means there is nothing to tell.
    const auto notification = [this] {
        return Ask<std::optional<backend::LoserPrizeNotificationDTO>>([this](auto a_success, auto a_failure) {
            m_harness.Run().Player().GetLoserPrizeNotification(a_success, a_failure);
        });
    };
    const auto prize = [this] {
        return Ask<backend::LoserPrizeNotificationDTO>(
            [this](auto a_success, auto a_failure) { m_harness.Run().Player().GetLoserPrize(a_success, a_failure); });
    };
    // An answer that holds no notification.
    const std::optional<std::optional<backend::LoserPrizeNotificationDTO>> none{std::in_place};
    LogIn("dora");
    // The value none is a filled outer optional around an empty inner one, so a call that failed
    // would not pass as "no notification".
    EXPECT_EQ(notification(), none) << "the tournament is still open";
    At(RESULTS_MS);
    const std::optional<std::optional<backend::LoserPrizeNotificationDTO>> fourth = notification();
    ASSERT_TRUE(fourth.has_value() && fourth->has_value()) << m_failure;
    EXPECT_EQ((*fourth)->m_dudid, 10 + 50);
    // Marks the notification as read. It must not come back, while the prize it told about can
    // still be fetched.
    m_harness.Run().Player().LoserPrizeNotificationRead({}, {});
    m_harness.Dispatch();
    EXPECT_EQ(notification(), none);
    EXPECT_EQ(prize()->m_dudid, 60) << "the prize itself stays";

    LogOut();
    LogIn("anna");
    EXPECT_EQ(notification(), none) << "the winner lost nothing";
    EXPECT_FALSE(prize().has_value());
}

TEST_F(TournamentEventsTest, PlaceWithoutTicketsWinsNoMoneyItCouldNotClaimFromItsResult) {
    Register("anna");
    // Ten points make a ticket and the rest is dropped: 100 points give 10 tickets, bob1's 5
    // points give none.
    ASSERT_EQ(Game(10, 100)->TicketsNumberWin(), 10);
    LogOut();
    Register("bob1");
    ASSERT_EQ(Game(2, 5, "device-2")->TicketsNumberWin(), 0);
    // The ranking call fails with a ZVKException and not with the text that Ask collects, so the
    // second callback is left unused and the failure is dropped.
    const std::optional<backend::RankingDTO> now = Ask<backend::RankingDTO>([this](auto a_success, auto) {
        Tapper().GetActiveTapperRanking(a_success, [](const backend::ZVKException&) {});
    });
    ASSERT_TRUE(now.has_value() && now->Participations().size() == 2U);
    // A second place normally carries 30, as the whole-road test shows; without a ticket it must
    // show 0 even before the close.
    EXPECT_FLOAT_EQ(now->Participations()[1].Prize(), 0.0F) << "the open ranking shows what the place would win";

    At(RESULTS_MS);
    const std::optional<std::optional<backend::TapperResultDTO>> result = PendingResult("tapper-0");
    ASSERT_TRUE(result.has_value() && result->has_value()) << m_failure;
    EXPECT_FALSE((*result)->HasWon());
    EXPECT_FLOAT_EQ((*result)->Prize(), 0.0F);
    EXPECT_TRUE((*result)->PowerUps().empty());
    // The Dudid are paid without tickets too, and come to the same 60 as dora's fourth place in
    // the test above.
    EXPECT_EQ((*result)->Dudid(), 10 + 50);
    EXPECT_FLOAT_EQ(Wallet()->m_moneyPending, 0.0F);
}

TEST_F(TournamentEventsTest, HomeWaitsForTheResultsUntilThePlayersOwnIsFetchedThenShowsNoTournament) {
    Register("bob1");
    LogOut();
    Register("anna");
    ASSERT_TRUE(Game(10, 100).has_value());
    // A failed call becomes Undefined, which matches none of the states expected below.
    const auto status = [this] {
        const std::optional<backend::HomeViewDTO> home =
            Ask<backend::HomeViewDTO>([this](auto a_success, auto a_failure) {
                Tapper().GetCurrentTapperAndNextProgrammed(a_success, a_failure);
            });
        return home ? home->Status() : home::ZVKGameState::Undefined;
    };
    At(CLOSE_MS + MINUTE_MS);
    EXPECT_EQ(status(), home::ZVKGameState::WaitingResults) << "before the results are made";
    At(RESULTS_MS);
    EXPECT_EQ(status(), home::ZVKGameState::WaitingResults) << "the result is not fetched yet";
    // Fetching the result is the step that moves anna's home view on; without this call it would
    // go on showing WaitingResults.
    ASSERT_TRUE(PendingResult("tapper-0").has_value());
    EXPECT_EQ(status(), home::ZVKGameState::Inactive);
    LogOut();
    LogIn("bob1");
    EXPECT_EQ(status(), home::ZVKGameState::Inactive) << "a player who did not play has no result to wait for";
    At(24 * HOUR_MS);
    EXPECT_EQ(status(), home::ZVKGameState::ActiveUnplayed) << "the next tournament is open";
}

TEST_F(TournamentEventsTest, LobbyDataCountsTheBoughtLivesBesideTheFreeOnes) {
    Register("anna");
    // One free life and two bought ones: the lobby must give both numbers apart and their sum of
    // 3.
    ASSERT_TRUE(m_harness.Run().Backend().SetLives("anna", 1, 2));
    const std::optional<backend::PimboInfoAttackDefenseDTO> info = Info();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Lives(), 1);
    EXPECT_EQ(info->ExtraLives(), 2);
    EXPECT_EQ(info->TotalLives(), 3);
}

TEST_F(TournamentEventsTest, ReportTurnsTheScoreIntoTicketsSkillAndLeague) {
    Register("anna");
    // 120 points give 12 tickets. Ten of them fill the bronze league's skill of 10, and the 2 left
    // over are the skill in silver, where the maximum is 20.
    const std::optional<backend::FinishedParticipationDTO> first = Game(10, 120);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->TicketsNumberWin(), 12);
    EXPECT_EQ(first->TournamentLeague(), backend::TournamentLeague::Silver);
    EXPECT_EQ(first->Skill(), 2);
    EXPECT_EQ(first->MaxSkill(), 20);
    EXPECT_EQ(first->UserName(), "anna");
    const std::optional<backend::PimboInfoAttackDefenseDTO> info = Info();
    EXPECT_EQ(info->League(), backend::League::silver);
    EXPECT_EQ(info->Skill(), 2);
    // Climbing a league uses up none of the tickets: all 12 stay in the count.
    EXPECT_EQ(info->TicketsNumber().Bronze(), 12);
}

TEST_F(TournamentEventsTest, ScoreAboveWhatTheScoreHitsAllowIsCappedAndLogged) {
    Register("anna");
    engine::LogCapture log;
    // Two score hits allow 30 points, so the claimed 5000 become 30 and win 3 tickets. The log
    // capture above has to exist before the game to see the warning.
    const std::optional<backend::FinishedParticipationDTO> capped = Game(2, 5000);
    ASSERT_TRUE(capped.has_value());
    EXPECT_EQ(capped->TicketsNumberWin(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "from 5000 to 30 for 2 score hits"));
    // Hits outside a game count for nothing.
    Hits(20);
    // No hit falls inside this game, so its 100 points are cut to 0. Had the 20 hits sent before
    // it counted, tickets would have been won.
    EXPECT_EQ(Game(0, 100)->TicketsNumberWin(), 0);
}

TEST_F(TournamentEventsTest, ReportSentAgainGetsTheFirstAnswerAndChangesNothing) {
    Register("anna");
    const std::optional<backend::FinishedParticipationDTO> first = Game(10, 50);
    // Sent without entering a new game, so the backend has to recognise it as a repeat and return
    // the first answer unchanged.
    const std::optional<backend::FinishedParticipationDTO> again = Report(50);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(again, first);
    // 50 points gave 5 tickets and so a skill of 5; counting the repeat would have moved it on.
    EXPECT_EQ(Info()->Skill(), 5);
    LogOut();
    Register("bob1");
    // bob1 has played no game and has no earlier report to repeat, so the same data is refused for
    // him.
    EXPECT_FALSE(Report(50).has_value());
}

TEST_F(TournamentEventsTest, DailyStreakCountsCalendarDaysAndStartsAgainAfterAMissedDay) {
    Register("anna");
    struct Day {
        std::int64_t m_wallMs;
        int m_daysInARow;
        StoreItemIdentifier m_prize;
    };
    // Calendar days count, not gaps of 24 h: 49 h comes 23 h after 26 h and still adds a day. The
    // game at 3 h falls on the first day again and brings no second prize. The last row skips a
    // whole day, so the count and the prize start over at 1.
    const std::vector<Day> days{{2 * HOUR_MS, 1, {2, 1, 1}},
                                {3 * HOUR_MS, 1, {}},
                                {26 * HOUR_MS, 2, {2, 2, 1}},
                                {2 * 24 * HOUR_MS + HOUR_MS, 3, {2, 3, 1}},
                                {4 * 24 * HOUR_MS + HOUR_MS, 1, {2, 1, 1}}};
    for (const Day& day : days) {
        At(day.m_wallMs);
        const std::optional<backend::FinishedParticipationDTO> report = Game(1, 10);
        ASSERT_TRUE(report.has_value()) << day.m_wallMs;
        EXPECT_EQ(report->GetDailyParticipationPrize().DaysInARowPlaying(), day.m_daysInARow) << day.m_wallMs;
        EXPECT_EQ(report->GetDailyParticipationPrize().PowerUp(), day.m_prize) << day.m_wallMs;
    }
    // Two starters, two days of the streak and the first places of the three tournaments closed on the way.
    EXPECT_EQ(AmountOf(1), 2 + 2 + 3);
}

TEST_F(TournamentEventsTest, RankingsAnswerNoActiveTapperWhileNoneIsOpenAndRankTheBestScoreFirst) {
    Register("bob1");
    ASSERT_TRUE(Game(10, 50, "device-2").has_value());
    LogOut();
    Register("anna");
    ASSERT_TRUE(Game(10, 100).has_value());
    // The lower second game must not replace the 100 points. It adds no row to the ranking but
    // does add its 2 tickets, which makes anna's total 10 + 2 = 12.
    ASSERT_TRUE(Game(10, 20).has_value());
    std::optional<backend::RankingDTO> active;
    Tapper().GetActiveTapperRanking([&active](const backend::RankingDTO& a_ranking) { active = a_ranking; }, {});
    m_harness.Dispatch();
    ASSERT_TRUE(active.has_value());
    ASSERT_EQ(active->Participations().size(), 2U);
    EXPECT_EQ(active->Participations()[0].Player().UserName(), "anna");
    EXPECT_TRUE(active->Participations()[0].ItsMe());
    EXPECT_EQ(active->Participations()[0].TicketsNumber().Bronze(), 12);
    EXPECT_EQ(active->Participations()[1].Player().UserName(), "bob1");
    EXPECT_TRUE(active->PlayerParticipation().ItsMe());

    // From the close on there is no active ranking, even though the results are made two minutes
    // later.
    At(CLOSE_MS);
    EXPECT_EQ(FailedCode<backend::RankingDTO>(
                  [this](auto a_success, auto a_failure) { Tapper().GetActiveTapperRanking(a_success, a_failure); }),
              "NoActiveTapper");
}

TEST_F(TournamentEventsTest, OtherPlayerOfAnUnknownIdIsUserDoesntExists) {
    Register("anna");
    std::string failure;
    Auth().GetOtherPlayer("p-nobody", {}, [&failure](const std::string& a_errors) { failure = a_errors; });
    m_harness.Dispatch();
    // This call hands over its errors as JSON text, so the code is searched for inside it instead
    // of being read from an exception.
    EXPECT_NE(failure.find(R"("code":"UserDoesntExists")"), std::string::npos) << failure;
}

TEST_F(TournamentEventsTest, WholeRoadFromRegistrationToThePrizeInTheWalletAndTheLastRanking) {
    Register("bob1");
    // bob1's 40 points put him second behind anna's 100, so the results have two paid places to
    // check.
    ASSERT_TRUE(Game(10, 40, "device-2").has_value());
    LogOut();

    Register("anna");
    ASSERT_EQ(Dress({{3, 1, 1}, {3, 2, 1}, {3, 3, 1}}), true);
    ASSERT_TRUE(Opponent().has_value());
    ASSERT_EQ(Play({OneOf(2)}), true);
    Hits(10);
    ASSERT_TRUE(Report(100).has_value());

    std::vector<services::ZVKFinishedTapperEventData> finished;
    const auto listener = m_harness.Run().Sdk().AddScriptMessageListener(
        [&finished](const platform::backendsdk::ScriptMessage& a_message) {
            // Other messages on the connection are skipped. The data text has to be unmasked
            // before it can be parsed.
            if (a_message.ExtCode() == "FinishedTapper")
                finished.push_back(services::ParseNotificationData<services::ZVKFinishedTapperEventData>(
                    services::UnmaskNotificationJson(a_message.DataText())));
        });
    // One minute after the close nothing may be announced yet, and the pending result is a
    // successful call with an empty inner optional.
    At(CLOSE_MS + MINUTE_MS);
    m_harness.Run().Backend().Advance();
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(PendingResult("tapper-0"), std::make_optional(std::optional<backend::TapperResultDTO>()));
    At(RESULTS_MS);
    // Advancing twice at the same moment checks that the announcement goes out once; a second
    // message would make the size below 2.
    m_harness.Run().Backend().Advance();
    m_harness.Run().Backend().Advance();
    m_harness.Dispatch();
    ASSERT_EQ(finished.size(), 1U);
    // The message names the tournament whose result is waiting and, separately, the one that
    // follows it.
    EXPECT_EQ(finished[0].PendingTapperId(), "tapper-0");
    EXPECT_EQ(finished[0].CurrentTapperId(), "tapper-1");
    EXPECT_TRUE(finished[0].PendingResults());
    // The listener writes into the local vector, while the harness outlives the test body, so it
    // is removed before the vector is gone.
    EXPECT_TRUE(m_harness.Run().Sdk().RemoveScriptMessageListener(listener));

    const std::optional<std::optional<backend::TapperResultDTO>> result = PendingResult("tapper-0");
    ASSERT_TRUE(result.has_value() && result->has_value());
    EXPECT_TRUE((*result)->HasWon());
    EXPECT_FLOAT_EQ((*result)->Prize(), 50.0F);
    EXPECT_EQ((*result)->Dudid(), 150);
    EXPECT_EQ((*result)->PowerUps(), (std::vector<StoreItemIdentifier>{{2, 1, 1}}));
    EXPECT_EQ((*result)->TicketsNumber().Bronze(), 10);
    // The result was handed over by the first call, so asking again succeeds but finds nothing
    // waiting.
    EXPECT_EQ(PendingResult("tapper-0"), std::make_optional(std::optional<backend::TapperResultDTO>()));
    // The wallet shows the same 50 as the result, paid in once.
    EXPECT_FLOAT_EQ(Wallet()->m_moneyPending, 50.0F);

    const std::optional<backend::RankingDTO> last = LastRanking();
    ASSERT_TRUE(last.has_value());
    ASSERT_EQ(last->Participations().size(), 2U);
    EXPECT_EQ(last->Participations()[0].Player().UserName(), "anna");
    EXPECT_FLOAT_EQ(last->Participations()[0].Prize(), 50.0F);
    EXPECT_FLOAT_EQ(last->Participations()[1].Prize(), 30.0F);
    // The player's own row is also given apart from the list and must show the same prize as the
    // first place.
    EXPECT_FLOAT_EQ(last->PlayerParticipation().Prize(), 50.0F);

    const std::optional<backend::HomePodiumDTO> podium = Ask<backend::HomePodiumDTO>(
        [this](auto a_success, auto a_failure) { m_harness.Run().Player().GetMyHomePodium(a_success, a_failure); });
    ASSERT_TRUE(podium.has_value());
    // Only two people played, so the podium has two entries; anna's shows the three accessories
    // she put on before her game.
    ASSERT_EQ(podium->PodiumItems().size(), 2U);
    EXPECT_EQ(podium->PodiumItems()[0].UserName(), "anna");
    EXPECT_EQ(podium->PodiumItems()[0].Accessories().size(), 3U);

    const std::optional<backend::ConscienceRankingDTO> conscience = Ask<backend::ConscienceRankingDTO>(
        [this](auto a_success, auto a_failure) { Tapper().GetConscienceRanking(a_success, a_failure); });
    ASSERT_TRUE(conscience.has_value());
    ASSERT_EQ(conscience->Players().size(), 2U);
    EXPECT_EQ(conscience->Players()[0].UserName(), "anna");
    // Positions are counted from 1, unlike the index into the list.
    EXPECT_EQ(conscience->Players()[0].Position(), 1);
}

} // namespace
} // namespace localbackend

namespace localbackend {
namespace {

// The operator's game plays the connection's player as the client would, and is refused as the entry is.
TEST_F(TournamentEventsTest, OperatorsGameEntersHitsAndReportsForTheSignedInPlayer) {
    Register("anna");
    // One call stands for the whole game, with 40 as its score, and plays for whoever is signed in
    // on the connection.
    ASSERT_TRUE(m_harness.Run().Backend().PlayGame(40));
    const std::optional<backend::RankingDTO> now = Ask<backend::RankingDTO>([this](auto a_success, auto) {
        Tapper().GetActiveTapperRanking(a_success, [](const backend::ZVKException&) {});
    });
    ASSERT_TRUE(now.has_value());
    // The game has to appear in the open ranking just as one sent through the gateways does.
    ASSERT_EQ(now->Participations().size(), 1U);
    EXPECT_EQ(now->Participations()[0].Player().UserName(), "anna");
    EXPECT_GT(Info()->TicketsNumber().Bronze(), 0) << "the report turned the score into tickets";

    // Past the close but before the results, when an entry by the client would be turned down too.
    At(CLOSE_MS + MINUTE_MS);
    EXPECT_FALSE(m_harness.Run().Backend().PlayGame(40)) << "no tournament is open";
}

} // namespace
} // namespace localbackend
