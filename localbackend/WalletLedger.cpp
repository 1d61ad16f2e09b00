/*
 * Changes the account's money and records each change as a signed movement with the balance after
 * it. Credit and Pay work on the pending money, WriteOut on the money on hold. Each one updates
 * the account first and writes second, because Write computes the balance from the account as it
 * then stands.
 */
#include "localbackend/WalletLedger.h"

namespace localbackend {

void WalletLedger::Credit(Account& a_account, Cents a_cents, WalletMovementKind a_kind, std::int64_t a_nowMs) const {
    if (a_cents <= 0) return;
    a_account.m_moneyPendingCents += a_cents;
    // Only prizes raise the total won; other credits raise just the pending money.
    if (a_kind == WalletMovementKind::Prize) a_account.m_moneyWonCents += a_cents;
    Write(a_account, a_cents, a_kind, a_nowMs);
}

// Pays all or nothing: a negative amount or one above the pending money changes nothing and
// returns false.
bool WalletLedger::Pay(Account& a_account, Cents a_cents, WalletMovementKind a_kind, std::int64_t a_nowMs) const {
    if (a_cents < 0 || a_account.m_moneyPendingCents < a_cents) return false;
    a_account.m_moneyPendingCents -= a_cents;
    Write(a_account, -a_cents, a_kind, a_nowMs);
    return true;
}

void WalletLedger::WriteOut(Account& a_account, Cents a_cents, WalletMovementKind a_kind, std::int64_t a_nowMs) const {
    if (a_cents <= 0) return;
    a_account.m_moneyOnHoldCents -= a_cents;
    Write(a_account, -a_cents, a_kind, a_nowMs);
}

Json WalletLedger::HistoryPage(const Account& a_account, std::int64_t a_page) const {
    Json movements = Json::array();
    // Pages count from 0, so page 2 skips two full pages; a negative page gives an empty list.
    if (a_page >= 0)
        for (const WalletMovement& movement :
             m_store.WalletMovements(a_account.m_playerId, a_page * PAGE_SIZE, PAGE_SIZE))
            movements.push_back({{"descriptionType", movement.m_descriptionType},
                                 {"createdAt", movement.m_createdAtMs},
                                 {"amount", EurosOf(movement.m_amountCents)},
                                 {"amountTotal", EurosOf(movement.m_balanceCents)}});
    return Json{{"walletTransactions", std::move(movements)}};
}

// The balance includes money on hold, so putting 500 pending cents on hold leaves it unchanged.
void WalletLedger::Write(const Account& a_account, Cents a_signedCents, WalletMovementKind a_kind,
                         std::int64_t a_nowMs) const {
    m_store.AddWalletMovement(a_account.m_playerId, {a_nowMs, static_cast<std::int32_t>(a_kind), a_signedCents,
                                                     a_account.m_moneyPendingCents + a_account.m_moneyOnHoldCents});
}

} // namespace localbackend
