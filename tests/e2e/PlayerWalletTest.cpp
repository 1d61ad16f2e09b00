// End-to-end: the prize wallet and the fiscal-data form walked on their own controls over the local backend:
// the history and the claim button's states, the form reached from a refusal's notice and filled in, and a
// claim confirmed until the transfer runs.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

const std::vector<std::string> ENGLISH{"--language", "English"};

bool HasLineWith(const PlayerRun& a_run, std::string_view a_start, std::string_view a_part) {
    return std::any_of(a_run.m_lines.begin(), a_run.m_lines.end(), [&](const std::string& a_line) {
        return a_line.find(a_start) != std::string::npos && a_line.find(a_part) != std::string::npos;
    });
}

TEST(PlayerWalletTest, ARefusedPlayerReachesTheFormFromTheNoticeFillsItInAndSendsIt) {
    const PlayerRun run = PlayerProcess::RunScript("wallet_fiscal.pimbo", ENGLISH);

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    EXPECT_TRUE(
        run.MissingInOrder(
               {"expect: ok text WalletUIView(Clone)/Main/History/Viewport/Content/WalletHistoryUIComponent(Clone)/"
                "Transaction \"+12.5€\"",
                "backend: walleter's fiscal data refused", "screen: FiscalData",
                "expect: ok text FiscalDataUIView(Clone)/PopUps/FiscalResumeViewpart(Clone)/Window/AccountPaypal "
                "\"ana@example.org\"",
                "expect: ok text FiscalDataUIView(Clone)/Container/NextBtn/Text \"UPLOADING…\"",
                "log: *** uploadFiles"})
            .empty())
        << run.Text();
}

TEST(PlayerWalletTest, AValidatedPlayerClaimsFromThePanelAndTheTransferRuns) {
    const PlayerRun run = PlayerProcess::RunScript("wallet_claim.pimbo", ENGLISH);

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    // Below the minimum the button shows its inactive look.
    EXPECT_TRUE(HasLineWith(run, "dump:     ClaimBtn [", "sprite \"CanNotContinue\"")) << run.Text();
    EXPECT_TRUE(run.MissingInOrder({"backend: claimer's fiscal data validated", "screen: Wallet",
                                    "expect: ok text WalletUIView(Clone)/ClaimPanel/Donation \"2.5€\"",
                                    "expect: ok text WalletUIView(Clone)/ClaimPanel/Withdraw \"You receive 10€\"",
                                    "expect: ok text WalletUIView(Clone)/Main/ClaimBtn/Text \"Transfer in progress\""})
                    .empty())
        << run.Text();
    EXPECT_TRUE(run.Contains("analytics: event category=\"Wallet\" action=\"TapBotonOkMoneyEnviado\" value=0"))
        << run.Text();
}

} // namespace
} // namespace tests
