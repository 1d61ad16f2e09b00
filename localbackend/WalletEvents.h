#pragma once
// The embedded backend's wallet events: the prize wallet, its history and the money claim.
//
//   WalletEvents wallet(settings.m_wallet, ledger);
//   wallet.AddTo(events);
//   wallet.SettleTransfer(account, TransferOutcome::Paid, nowMs);    // the payment service answered
//
// Events: "Player_GetWallet" (pending, on hold, won, the claim's minimum, whether a transfer runs and the
// fiscal-data status), "Player_GetMyWalletTransactionsHistory" (pages of ten movements, newest first) and
// "Player_ClaimMoney": with validated fiscal data, no transfer running and at least the minimum pending, the
// whole pending money goes on hold, "donated" of it for the charity, and its transfer starts; it is settled
// paid (the withdrawal and the donation leave the wallet) or failed (the money is pending again).
// "Player_GetWebClaimMoney" refuses every identifier: no claim is ever made on the web here. Main thread.

#include <cstdint>

#include "localbackend/EmbeddedBackendSettings.h"
#include "localbackend/EventTable.h"

namespace localbackend {

class WalletLedger;

enum class TransferOutcome { Failed, Paid };

class WalletEvents {
public:
    WalletEvents(const WalletSettings& a_settings, const WalletLedger& a_ledger)
        : m_settings(a_settings), m_ledger(a_ledger) {}
    WalletEvents(const WalletEvents&) = delete;
    WalletEvents& operator=(const WalletEvents&) = delete;

    void AddTo(EventTable& a_table) const;
    // Ends the running transfer of the account; false, and nothing changes, when none runs.
    bool SettleTransfer(Account& a_account, TransferOutcome a_outcome, std::int64_t a_nowMs) const;

private:
    [[nodiscard]] Json Claim(EventCall& a_call) const;

    const WalletSettings& m_settings;
    const WalletLedger& m_ledger;
};

} // namespace localbackend
