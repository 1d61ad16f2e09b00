/*
 * Answers the wallet's events and moves money through a claim in two steps. Claim shifts the whole
 * pending sum on hold and remembers the donated part; SettleTransfer later either writes both
 * parts out through the ledger or returns the sum to pending. Between the two, the account itself
 * carries the state of the transfer, so nothing is kept here.
 */
#include "localbackend/WalletEvents.h"

#include <optional>
#include <string>

#include "localbackend/FiscalDataEvents.h"
#include "localbackend/PlayerRecords.h"
#include "localbackend/WalletLedger.h"

namespace localbackend {
namespace {

// The donation the client sends is the pending money times a fraction, in single precision: it may pass the
// pending money by a rounding step.
constexpr Cents DONATION_ROUNDING_CENTS = 1;

} // namespace

// The handlers capture this object, so it must outlive the table they are added to.
void WalletEvents::AddTo(EventTable& a_table) const {
    a_table.emplace("Player_GetWallet", [this](EventCall& a_call) {
        return ScriptDataAnswer({{"myWallet", WalletJson(a_call.m_account, m_settings)}});
    });
    a_table.emplace("Player_GetMyWalletTransactionsHistory", [this](EventCall& a_call) {
        const std::optional<std::int64_t> page = IntegerAttribute(a_call.m_attributes, "page");
        if (!page || *page < 0) return PlainError("page", "a page number from 0");
        return ScriptDataAnswer({{"myWalletTransactionsHistory", m_ledger.HistoryPage(a_call.m_account, *page)}});
    });
    a_table.emplace("Player_ClaimMoney", [this](EventCall& a_call) { return Claim(a_call); });
    // No web shop makes claims here, so no identifier names one; the refusal says so instead of a silent 0.
    a_table.emplace("Player_GetWebClaimMoney", [](EventCall& a_call) {
        const std::optional<std::string> guid = TextAttribute(a_call.m_attributes, "guid");
        if (!guid || guid->empty()) return PlainError("guid", "a web claim identifier");
        return PlainError("guid", "no web claim has this identifier");
    });
}

bool WalletEvents::SettleTransfer(Account& a_account, TransferOutcome a_outcome, std::int64_t a_nowMs) const {
    if (!a_account.IsTransferInProcess()) return false;
    // Both parts are worked out before anything is written, because WriteOut lowers the money on
    // hold. With 1000 cents on hold and 200 donated, 800 leave as the withdrawal and then 200 as
    // the donation.
    const Cents donated = a_account.m_claimDonatedCents;
    const Cents withdrawn = a_account.m_moneyOnHoldCents - donated;
    if (a_outcome == TransferOutcome::Paid) {
        m_ledger.WriteOut(a_account, withdrawn, WalletMovementKind::Withdrawal, a_nowMs);
        m_ledger.WriteOut(a_account, donated, WalletMovementKind::Donation, a_nowMs);
        a_account.m_moneyDonatedCents += donated;
    } else {
        // A failed transfer writes no movement, since the money never left the wallet. It is added
        // rather than assigned, so prizes credited meanwhile are kept.
        a_account.m_moneyPendingCents += a_account.m_moneyOnHoldCents;
    }
    a_account.m_moneyOnHoldCents = 0;
    a_account.m_claimDonatedCents = 0;
    return true;
}

Json WalletEvents::Claim(EventCall& a_call) const {
    Account& account = a_call.m_account;
    if (account.m_fiscalDataStatus != FiscalDataEvents::STATUS_VALIDATED)
        return PlainError("fiscalData", "a claim needs validated fiscal data");
    if (account.IsTransferInProcess()) return PlainError("money", "a transfer is already running");
    const Cents pending = account.m_moneyPendingCents;
    // The second test refuses an empty wallet even when the configured minimum is 0.
    if (pending < m_settings.m_minimumToTransferCents || pending <= 0)
        return PlainError("money", "below the minimum to transfer");
    const std::optional<double> asked = NumberAttribute(a_call.m_attributes, "donated");
    const std::optional<Cents> donated = asked ? CentsOfEuros(*asked) : std::nullopt;
    if (!donated || *donated < 0 || *donated > pending + DONATION_ROUNDING_CENTS)
        return PlainError("donated", "between 0 and the pending money");
    // Cuts off the tolerated rounding cent: with 1000 pending, a donation of 1001 is accepted but
    // recorded as 1000, which leaves 0 claimed and never a negative withdrawal.
    account.m_claimDonatedCents = std::min(*donated, pending);
    account.m_moneyOnHoldCents = pending;
    account.m_moneyPendingCents = 0;
    return ScriptDataAnswer({{"money",
                              {{"m_moneyClaimed", EurosOf(pending - account.m_claimDonatedCents)},
                               {"m_moneyDonated", EurosOf(account.m_claimDonatedCents)}}}});
}

} // namespace localbackend
