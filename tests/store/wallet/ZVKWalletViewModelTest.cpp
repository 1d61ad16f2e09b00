#include "store/wallet/ZVKWalletViewModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "store/wallet/ClaimMoneyModel.h"
#include "tests/store/wallet/WalletModelServices.h"

namespace store {
namespace {

using test::ScriptedWalletGateway;

class ZVKWalletViewModelTest : public testing::Test, protected test::WalletModelServices {
protected:
    std::unique_ptr<ZVKWalletViewModel> m_model{NewModel()};
};

TEST_F(ZVKWalletViewModelTest, AsksOneHistoryPageAtATimeAndStopsAfterAFailure) {
    m_model->GetMyWalletTransactionsHistory();
    m_model->GetMyWalletTransactionsHistory();
    EXPECT_EQ(m_wallet->HistoryPages(), (std::vector<std::int32_t>{0}));

    m_wallet->AnswerHistory(ScriptedWalletGateway::Prizes(10));
    EXPECT_EQ(m_model->WalletTransactionsHistory().Value().WalletTransactions().size(), 10U);

    m_model->NextHistoryPage();
    m_model->SetCanRequestHistoryPage(true);
    m_model->GetMyWalletTransactionsHistory();
    EXPECT_EQ(m_wallet->HistoryPages(), (std::vector<std::int32_t>{0, 1}));

    const engine::LogCapture expectedErrors;
    m_wallet->FailHistory("timeout");
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "timeout"));
    m_model->GetMyWalletTransactionsHistory();
    EXPECT_EQ(m_wallet->HistoryPages().size(), 2U);
}

TEST_F(ZVKWalletViewModelTest, ReachesTheMinimumByWholeCents) {
    backend::WalletDTO wallet;
    wallet.m_minimumMoneyToTransfer = 10.0F;
    wallet.m_moneyPending = 0.03F + 8.07F + 1.90F;
    EXPECT_TRUE(ZVKWalletViewModel::HasReachedMinimum(wallet));
    wallet.m_moneyPending = 9.99F;
    EXPECT_FALSE(ZVKWalletViewModel::HasReachedMinimum(wallet));
}

TEST_F(ZVKWalletViewModelTest, TheConfirmationCarriesTheCentsOfTheSplitAndThePlayersMail) {
    m_model->SetClaimMoneyInfo(ClaimSplit::Of(10.01F, 0.333F));
    const std::shared_ptr<ClaimMoneyModel> confirmation = m_model->ClaimMoneyModel();
    EXPECT_FLOAT_EQ(confirmation->Money().Value(), 6.68F);
    EXPECT_FLOAT_EQ(confirmation->Donated().Value(), 3.33F);
    EXPECT_EQ(confirmation->Mail().Value(), "ana@example.org");

    confirmation->OnClickGreat();
    ASSERT_EQ(m_wallet->Claims().size(), 1U);
    EXPECT_FLOAT_EQ(m_wallet->Claims()[0], 3.33F);
    EXPECT_EQ(
        m_analytics.Lines(),
        (std::vector<std::string>{R"(analytics: event category="Wallet" action="TapBotonOkMoneyEnviado" value=0)"}));
}

TEST_F(ZVKWalletViewModelTest, AClaimWaitsForItsAnswerBeforeTheWalletIsRebuilt) {
    m_model->SetClaimMoneyInfo(ClaimSplit::Of(12.5F, 0.2F));
    m_model->SendClaim();
    m_model->SendClaim();
    EXPECT_EQ(m_wallet->Claims().size(), 1U);
    EXPECT_TRUE(m_model->ClaimRunning().Value());
    EXPECT_TRUE(m_navigator.Opened().empty());

    m_wallet->AnswerClaim();
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Wallet"}));
    EXPECT_EQ(m_navigator.LastWalletFrom(), frame::NavigateFrom::Home);
}

TEST_F(ZVKWalletViewModelTest, AFailedClaimIsToldAndMayBeConfirmedAgain) {
    std::vector<std::string> failures;
    m_model->SetOnClaimFailed([&failures](const std::string& a_error) { failures.push_back(a_error); });
    m_model->SetClaimMoneyInfo(ClaimSplit::Of(12.5F, 0.2F));
    m_model->SendClaim();
    {
        const engine::LogCapture expectedErrors;
        m_wallet->FailClaim("below the minimum to transfer");
        EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "below the minimum to transfer"));
    }
    EXPECT_EQ(failures, (std::vector<std::string>{"below the minimum to transfer"}));
    EXPECT_FALSE(m_model->ClaimRunning().Value());
    EXPECT_TRUE(m_navigator.Opened().empty());

    m_model->SendClaim();
    EXPECT_EQ(m_wallet->Claims().size(), 2U);
}

TEST_F(ZVKWalletViewModelTest, BackAsksWhetherToRateAndGoesHomeOnlyWhenNot) {
    m_model->Back();
    m_players->AnswerRateUsWalletBack(true);
    EXPECT_TRUE(m_model->ShowRateApp().Value());
    EXPECT_EQ(
        m_analytics.Lines(),
        (std::vector<std::string>{R"(analytics: event category="Torneo" action="VistaPantallaValoraApp" value=0)"}));
    EXPECT_TRUE(m_navigator.Opened().empty());

    m_model->Back();
    m_players->AnswerRateUsWalletBack(false);
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Home"}));
}

TEST_F(ZVKWalletViewModelTest, TheInformationPanelFlagIsKept) {
    EXPECT_FALSE(m_model->InfoWalletHasBeenWatched());
    m_model->SetInfoWalletAsWatched();
    EXPECT_TRUE(m_model->InfoWalletHasBeenWatched());
}

} // namespace
} // namespace store
