/*
 * Checks the tournament lobby's view model: its requests, the guard on entering the attack set-up,
 * the lives panel it hands out and the screens it leaves for. The fixture builds one model over a
 * scripted gateway and a navigator stub, and each test fires the gateway's stored success or
 * failure callback to play the server. The attack set-up depends on order, since it opens only
 * after GetIntroInfo has been answered.
 */
#include "tournament/lobby/TournamentIntroViewModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/lives/LivesViewpartModel.h"
#include "tests/backend/gateways/FakeTapperGateway.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/tournament/support/ScriptedStoreManager.h"
#include "tests/tournament/support/ScriptedRoadGateway.h"

namespace tournament {
namespace {

class TournamentIntroViewModelTest : public testing::Test {
protected:
    // The initialiser uses m_listener, m_gateway and m_navigator, which works because m_model is
    // declared last and so is built after them. Moving it up would hand the model objects that are
    // not constructed yet.
    TournamentIntroViewModelTest()
        : m_model(std::make_unique<TournamentIntroViewModel>(
              m_listener, 3.5f, m_gateway, std::make_unique<home::test::RecordingPlayerManager>(),
              std::make_unique<test::ScriptedStoreManager>(), std::make_unique<test::ScriptedDressingManager>(),
              m_navigator)) {}

    tests::InstalledPreferences m_preferences;
    frame::test::NavigatorStub m_navigator;
    frame::GameStateListener m_listener{std::make_shared<backend::test::FakeTapperGateway>(
        std::make_shared<backend::test::FakeTapperGateway::Calls>())};
    std::shared_ptr<test::ScriptedRoadGateway> m_gateway{std::make_shared<test::ScriptedRoadGateway>()};
    std::unique_ptr<TournamentIntroViewModel> m_model;
};

TEST_F(TournamentIntroViewModelTest, TheAttackSetUpOpensOnlyOnceTheLobbyDataHaveArrived) {
    // Asked for before any lobby data, the attack is dropped and not queued: the later list of
    // opened screens holds a single TournamentAttack, from the second call.
    m_model->GoToTournamentAttack();
    EXPECT_TRUE(m_navigator.Opened().empty());
    m_model->GetIntroInfo();
    ASSERT_EQ(m_gateway->LobbyData().size(), 1u);
    backend::PimboInfoAttackDefenseDTO info;
    info.SetLives(2);
    m_gateway->LobbyData().front().m_success(info);
    EXPECT_EQ(m_model->IntroDTO().Value(), info);
    m_model->GoToTournamentAttack();
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"TournamentAttack"});
}

TEST_F(TournamentIntroViewModelTest, AFailedRequestLeavesTheLobbyAsItWas) {
    m_model->GetIntroInfo();
    m_gateway->LobbyData().front().m_failure("no connection");
    // The DTO is an optional inside an observable value, so a failure shows as still empty and not
    // as a default lobby.
    EXPECT_FALSE(m_model->IntroDTO().Value().has_value());
}

TEST_F(TournamentIntroViewModelTest, OnlyAFirstDeathTimeAnswerOfTrueRaisesItsCallback) {
    int raised = 0;
    m_model->OnTapperIsInFirstDeathTime = [&raised] { ++raised; };
    // Two checks leave two separate requests, so each can get its own answer: false to the first
    // keeps the counter at 0, true to the second brings it to 1.
    m_model->CheckIfTapperInFirstDeathTime();
    m_model->CheckIfTapperInFirstDeathTime();
    m_gateway->FirstDeathTime()[0].m_success(false);
    EXPECT_EQ(raised, 0);
    m_gateway->FirstDeathTime()[1].m_success(true);
    EXPECT_EQ(raised, 1);
}

TEST_F(TournamentIntroViewModelTest, TheLivesPanelComesFromTheLobbyAndItsRefreshesReachTheView) {
    int freeLives = 0;
    int purchases = 0;
    m_model->OnAddNewFreeLive = [&freeLives] { ++freeLives; };
    m_model->OnBuyConfirmed = [&purchases] { ++purchases; };
    const std::shared_ptr<store::LivesViewpartModel> lives = m_model->LivesModel();
    EXPECT_EQ(lives->From(), store::FromView::TournamentIntro);
    EXPECT_FALSE(lives->HasCloseAction());
    // Calling the panel's own model must reach the lobby's callbacks: AddNewLive raises
    // OnAddNewFreeLive and NeedResetView raises OnBuyConfirmed, once each.
    lives->AddNewLive();
    lives->NeedResetView();
    EXPECT_EQ(freeLives, 1);
    EXPECT_EQ(purchases, 1);
}

TEST_F(TournamentIntroViewModelTest, TheStoreAndBackLeaveForTheirScreens) {
    m_model->Store();
    m_model->Back();
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Store", "Home"}));
    // LastFrom keeps only the latest navigation, so this speaks for Back.
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Undefined);
}

} // namespace
} // namespace tournament
