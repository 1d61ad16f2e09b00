/*
 * Drives the wallet's view model against scripted services that hold a request until the test
 * answers it, fails it or lets it time out. A test alternates calls on the model with scripted
 * replies, then reads the outcome from the recorded requests, the opened screens, the analytics
 * lines and the model's values. The claim tests share one path: choose a split, confirm, wait for
 * the reply, then either see the wallet reopened or confirm once more.
 */
#include "store/wallet/ZVKWalletViewModel.h"

#include <memory>
#include <string>
#include <string_view>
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
    // Built after the WalletModelServices base and destroyed before it, so the services are there
    // for the model's whole life.
    std::unique_ptr<ZVKWalletViewModel> m_model{NewModel()};
};

TEST_F(ZVKWalletViewModelTest, AsksOneHistoryPageAtATimeAndStopsAfterAFailure) {
    m_model->GetMyWalletTransactionsHistory();
    m_model->GetMyWalletTransactionsHistory();
    EXPECT_EQ(m_wallet->HistoryPages(), (std::vector<std::int32_t>{0}));

    m_wallet->AnswerHistory(ScriptedWalletGateway::Prizes(10));
    EXPECT_EQ(m_model->WalletTransactionsHistory().Value().WalletTransactions().size(), 10U);

    // Another page takes both steps: the page number moves from 0 to 1, and the gate is opened
    // again for the request that follows.
    m_model->NextHistoryPage();
    m_model->SetCanRequestHistoryPage(true);
    m_model->GetMyWalletTransactionsHistory();
    EXPECT_EQ(m_wallet->HistoryPages(), (std::vector<std::int32_t>{0, 1}));

    // In place before the failure, as an error line outside a test's own capture fails the test
    // (see ErrorLogGuard).
    const engine::LogCapture expectedErrors;
    m_wallet->FailHistory("timeout");
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "timeout"));
    m_model->GetMyWalletTransactionsHistory();
    EXPECT_EQ(m_wallet->HistoryPages().size(), 2U);
}

TEST_F(ZVKWalletViewModelTest, ReachesTheMinimumByWholeCents) {
    backend::WalletDTO wallet;
    wallet.m_minimumMoneyToTransfer = 10.0F;
    // In float arithmetic the sum comes to about 9.999999, one step below 10.0F, so comparing the
    // floats directly would say no. In cents both sides are 1000; 9.99 gives 999 and stays short.
    wallet.m_moneyPending = 0.03F + 8.07F + 1.90F;
    EXPECT_TRUE(ZVKWalletViewModel::HasReachedMinimum(wallet));
    wallet.m_moneyPending = 9.99F;
    EXPECT_FALSE(ZVKWalletViewModel::HasReachedMinimum(wallet));
}

TEST_F(ZVKWalletViewModelTest, TheConfirmationCarriesTheCentsOfTheSplitAndThePlayersMail) {
    // 1001 cents at a share of 0.333 give 333.33, kept as 333 donated; the remaining 668 go to the
    // player, so the two parts add up to the total again.
    m_model->SetClaimMoneyInfo(ClaimSplit::Of(10.01F, 0.333F));
    const std::shared_ptr<ClaimMoneyModel> confirmation = m_model->ClaimMoneyModel();
    EXPECT_FLOAT_EQ(confirmation->Money().Value(), 6.68F);
    EXPECT_FLOAT_EQ(confirmation->Donated().Value(), 3.33F);
    EXPECT_EQ(confirmation->Mail().Value(), "ana@example.org");

    confirmation->OnClickGreat();
    // Stops here on an empty list, since the next line reads its first element. The claim sends
    // the donated part, not the money received.
    ASSERT_EQ(m_wallet->Claims().size(), 1U);
    EXPECT_FLOAT_EQ(m_wallet->Claims()[0], 3.33F);
    EXPECT_EQ(
        m_analytics.Lines(),
        (std::vector<std::string>{R"(analytics: event category="Wallet" action="TapBotonOkMoneyEnviado" value=0)"}));
}

TEST_F(ZVKWalletViewModelTest, AClaimWaitsForItsAnswerBeforeTheWalletIsRebuilt) {
    m_model->SetClaimMoneyInfo(ClaimSplit::Of(12.5F, 0.2F));
    m_model->SendClaim();
    // Dropped, because the first claim is still running.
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
        // Kept to this block, so that an error logged by the later steps still reaches the guard
        // and fails the test.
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

TEST_F(ZVKWalletViewModelTest, ATimedOutClaimWaitsForItsReSendAndIsNotToldAsFailed) {
    std::vector<std::string> failures;
    m_model->SetOnClaimFailed([&failures](const std::string& a_error) { failures.push_back(a_error); });
    m_model->SetClaimMoneyInfo(ClaimSplit::Of(12.5F, 0.2F));
    m_model->SendClaim();
    {
        const engine::LogCapture log;
        m_wallet->TimeOutClaim();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "ZVKWalletViewModel: the claim timed out and is sent again"));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "the claim failed"));
    }
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(m_model->ClaimRunning().Value());
    // Still blocked: the running flag stays up across the timeout, so a new tap cannot add a claim
    // beside the one being sent again.
    m_model->SendClaim();
    EXPECT_EQ(m_wallet->Claims().size(), 1U);

    m_wallet->AnswerClaim();
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Wallet"}));
}

// What the next confirmation sends after a failed claim: the same claim where the server may hold it, a
// new one, of the split chosen then, where it said no.
enum class NextClaim { Same, New };

struct ClaimFailureCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    std::string_view m_name;
    std::string_view m_errors;
    NextClaim m_next;
};

class ZVKWalletViewModelClaimFailureTest : public ZVKWalletViewModelTest,
                                           public testing::WithParamInterface<ClaimFailureCase> {};

TEST_P(ZVKWalletViewModelClaimFailureTest, TheNextConfirmationSendsTheSameClaimOnlyWhenItsOutcomeIsUnknown) {
    const ClaimFailureCase& row = GetParam();
    m_model->SetClaimMoneyInfo(ClaimSplit::Of(12.5F, 0.2F));
    m_model->SendClaim();
    {
        const engine::LogCapture expectedErrors;
        m_wallet->FailClaim(std::string(row.m_errors));
        EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, std::string(row.m_errors)));
    }
    EXPECT_FALSE(m_model->ClaimRunning().Value());

    // The split changes between the attempts, so the amount tells which claim went out: 12.5 at
    // 0.2 donates 2.5, at 0.5 it donates 6.25.
    m_model->SetClaimMoneyInfo(ClaimSplit::Of(12.5F, 0.5F));
    m_model->SendClaim();
    const std::vector<std::string>& ids = m_wallet->ClaimIds();
    ASSERT_EQ(ids.size(), 2U);
    // A repeated claim keeps its id and its old 2.5, even though the player has since chosen 6.25.
    if (row.m_next == NextClaim::Same) {
        EXPECT_EQ(ids[1], ids[0]);
        EXPECT_FLOAT_EQ(m_wallet->Claims()[1], 2.5F);
    } else {
        EXPECT_NE(ids[1], ids[0]);
        EXPECT_FLOAT_EQ(m_wallet->Claims()[1], 6.25F);
    }
}

// An unreadable answer leaves the outcome open, so the claim is repeated; the other three rows are
// refusals in different shapes, after which a new claim is made.
INSTANTIATE_TEST_SUITE_P(
    Table, ZVKWalletViewModelClaimFailureTest,
    testing::Values(ClaimFailureCase{"Unreadable", R"({"error":"unreadable answer"})", NextClaim::Same},
                    ClaimFailureCase{"RefusedWithACode", R"({"error":{"code":"NotEnoughMoney"}})", NextClaim::New},
                    ClaimFailureCase{"RefusedInPlainWords", R"({"money":"a transfer is already running"})",
                                     NextClaim::New},
                    ClaimFailureCase{"NotAuthorised", R"({"authentication":"NOTAUTHORIZED"})", NextClaim::New}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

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
