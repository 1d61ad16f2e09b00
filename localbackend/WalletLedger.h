#pragma once
// Every change of a player's prize money, each written down as a movement of the wallet's history.
//
//   WalletLedger ledger(store);
//   ledger.Credit(account, 1250, WalletMovementKind::Prize, nowMs);
//   if (!ledger.Pay(account, 199, WalletMovementKind::LivesPack, nowMs)) return Refused();
//
// A movement's balance is the player's money after it, pending and on hold together: a claim only moves
// money on hold, and its settlement writes what left the wallet. Called inside the event's transaction, so
// an account and its movements land together. Main thread.

#include <cstdint>
#include <string_view>

#include "localbackend/Account.h"
#include "localbackend/BackendStore.h"
#include "localbackend/Money.h"
#include "localbackend/WireAnswers.h"

namespace localbackend {

// The movements' description types, as the client names them: only a prize is shown as money coming in.
enum class WalletMovementKind : std::int32_t { Prize = 0, Withdrawal = 1, Donation = 2, DudidPack = 3, LivesPack = 4 };

class WalletLedger {
public:
    static constexpr std::int64_t PAGE_SIZE = 10;

    explicit WalletLedger(BackendStore& a_store) : m_store(a_store) {}
    WalletLedger(const WalletLedger&) = delete;
    WalletLedger& operator=(const WalletLedger&) = delete;

    // Adds to the pending money (and to the money won, for a prize).
    void Credit(Account& a_account, Cents a_cents, WalletMovementKind a_kind, std::int64_t a_nowMs) const;
    // Takes from the pending money; false, and nothing changes, when it holds less.
    [[nodiscard]] bool Pay(Account& a_account, Cents a_cents, WalletMovementKind a_kind, std::int64_t a_nowMs) const;
    // Writes what a settled transfer paid out of the money on hold.
    void WriteOut(Account& a_account, Cents a_cents, WalletMovementKind a_kind, std::int64_t a_nowMs) const;

    // A page of the history as "Player_GetMyWalletTransactionsHistory" answers it, newest first; page 0 is the
    // newest ten.
    [[nodiscard]] Json HistoryPage(const Account& a_account, std::int64_t a_page) const;

private:
    void Write(const Account& a_account, Cents a_signedCents, WalletMovementKind a_kind, std::int64_t a_nowMs) const;

    BackendStore& m_store;
};

} // namespace localbackend
