/*
 * Handles four purchase events, each making its checks before it changes the account held by the
 * call. Power-ups and accessories take their price straight from the account's Dudid. Packs sold
 * for money are first described as a Pack, whose function gives the goods, and then go to PayPack,
 * which runs that function only after the wallet has paid or a receipt has been accepted. The
 * store is used here for app-store transactions alone, so that one transaction gives its pack
 * once.
 */
#include "localbackend/PurchaseEvents.h"

#include <utility>

#include "engine/core/Log.h"
#include "localbackend/BackendStore.h"
#include "localbackend/Catalogue.h"
#include "localbackend/Inventory.h"
#include "localbackend/LivesRule.h"
#include "localbackend/ReceiptChecker.h"

namespace localbackend {
namespace {

// PayMode: Wallet 0, Markets 1.
constexpr std::int64_t PAY_FROM_WALLET = 0;
constexpr std::int64_t PAY_AT_APP_STORE = 1;
// The most of one power-up a single purchase may ask for.
constexpr std::int32_t MAX_POWER_UPS_PER_PURCHASE = 99;

// A missing attribute and a value outside 32 bits both become 0. A plain cast would wrap
// 4294967297 round to 1 and so name a real pack; here it gives 0, which BuyLives refuses as a pack
// number and BuyPowerUp as an amount.
std::int32_t IdAttribute(const EventCall& a_call, std::string_view a_name) {
    const std::int64_t value = IntegerAttribute(a_call.m_attributes, a_name).value_or(0);
    return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<std::int32_t>(value);
}

Json DudidAnswer(const Account& a_account) {
    return ScriptDataAnswer({{"dudid", a_account.m_dudid}});
}

} // namespace

PurchaseEvents::PurchaseEvents(BackendStore& a_store, const Catalogue& a_catalogue, const LivesRule& a_lives,
                               const WalletLedger& a_ledger)
    : m_store(a_store), m_catalogue(a_catalogue), m_lives(a_lives), m_ledger(a_ledger) {}

// The handlers capture this, so the object must live as long as the table can call them.
void PurchaseEvents::AddTo(EventTable& a_table) const {
    a_table.emplace("Store_BuyDudid", [this](EventCall& a_call) { return BuyDudid(a_call); });
    a_table.emplace("Store_BuyLives", [this](EventCall& a_call) { return BuyLives(a_call); });
    a_table.emplace("Store_BuyPowerUp", [this](EventCall& a_call) { return BuyPowerUp(a_call); });
    a_table.emplace("Store_BuyAccessory", [this](EventCall& a_call) { return BuyAccessory(a_call); });
}

Json PurchaseEvents::BuyDudid(EventCall& a_call) const {
    const ItemRef asked{ItemRef::Dudid, IdAttribute(a_call, "subcategoryId"), IdAttribute(a_call, "itemId")};
    const CatalogueItem* pack = m_catalogue.Find(asked);
    // The price can be missing even when the pack exists, and both cases end in the same refusal
    // before anything is paid.
    const std::optional<Cents> price = pack ? CentsOfEuros(pack->m_price) : std::nullopt;
    if (!pack || !price) return PlainError("itemId", "no such Dudid pack");
    const std::int32_t dudid = pack->m_dudid;
    return PayPack(a_call, {"luxespack" + std::to_string(asked.m_subcategoryId), *price, WalletMovementKind::DudidPack,
                            [dudid](Account& a_account) {
                                a_account.m_dudid += dudid;
                                return DudidAnswer(a_account);
                            }});
}

Json PurchaseEvents::BuyLives(EventCall& a_call) const {
    const std::int32_t packNumber = IdAttribute(a_call, "subcategoryId");
    const LivesSettings& settings = m_lives.Settings();
    if (packNumber < 1 || packNumber > static_cast<std::int32_t>(settings.m_packLives.size()))
        return PlainError("subcategoryId", "no such lives pack");
    // Packs count from 1 and the lists from 0, so pack 3 is index 2. The check above looks at
    // m_packLives alone, so m_packPricesCents must be at least as long; at() throws if it is not.
    const auto index = static_cast<std::size_t>(packNumber - 1);
    const std::int32_t lives = settings.m_packLives.at(index);
    return PayPack(a_call, {"livespack" + std::to_string(packNumber), settings.m_packPricesCents.at(index),
                            WalletMovementKind::LivesPack, [lives](Account& a_account) {
                                a_account.m_extraLives += lives;
                                return ScriptDataAnswer({{"extraLives", a_account.m_extraLives}});
                            }});
}

Json PurchaseEvents::BuyPowerUp(EventCall& a_call) const {
    const ItemRef asked{ItemRef::PowerUps, IdAttribute(a_call, "subcategoryId"), IdAttribute(a_call, "itemId")};
    const CatalogueItem* powerUp = m_catalogue.Find(asked);
    if (!powerUp) return PlainError("itemId", "no such power-up");
    const std::int32_t amount = IdAttribute(a_call, "amount");
    // The lower limit matters as much as the upper one: a negative amount would make the cost
    // negative, and subtracting it would add Dudid.
    if (amount < 1 || amount > MAX_POWER_UPS_PER_PURCHASE)
        return PlainError("amount", "between 1 and " + std::to_string(MAX_POWER_UPS_PER_PURCHASE));
    // Multiplied in 64 bits, because a price of 50000000 times 99 is 4950000000, more than 32 bits
    // hold.
    const std::int64_t cost = static_cast<std::int64_t>(powerUp->m_price) * amount;
    Account& account = a_call.m_account;
    if (account.m_dudid < cost) return PlainError("dudid", "not enough Dudid");
    // The cost is no more than the player's Dudid by now, so the balance cannot fall below zero.
    account.m_dudid -= static_cast<std::int32_t>(cost);
    AddOwned(account, asked, amount);
    return DudidAnswer(account);
}

Json PurchaseEvents::BuyAccessory(EventCall& a_call) const {
    const ItemRef asked{ItemRef::Accessories, IdAttribute(a_call, "subcategoryId"), IdAttribute(a_call, "itemId")};
    const CatalogueItem* accessory = m_catalogue.Find(asked);
    if (!accessory) return PlainError("itemId", "no such accessory");
    Account& account = a_call.m_account;
    // The refusals run in the order owned, league, Dudid, and the first that applies is the one
    // answered. Nothing is taken until all three have passed.
    if (OwnedAmount(account, asked) > 0) return PlainError("itemId", "already owned");
    // The accessory's own league is enough: one of league 3 is refused in league 2 and sold in
    // league 3.
    if (account.m_league < accessory->m_league) return PlainError("itemId", "locked below its league");
    const auto cost = static_cast<std::int64_t>(accessory->m_price);
    if (account.m_dudid < cost) return PlainError("dudid", "not enough Dudid");
    account.m_dudid -= static_cast<std::int32_t>(cost);
    AddOwned(account, asked, 1);
    return DudidAnswer(account);
}

Json PurchaseEvents::PayPack(EventCall& a_call, const Pack& a_pack) const {
    // A missing pay mode becomes -1 and is refused, where a default of 0 would charge the wallet
    // unasked.
    switch (IntegerAttribute(a_call.m_attributes, "payMode").value_or(-1)) {
    case PAY_FROM_WALLET:
        // The payment has to succeed before m_give runs, or a player short of money would still
        // receive the pack.
        if (!m_ledger.Pay(a_call.m_account, a_pack.m_priceCents, a_pack.m_kind, a_call.m_nowMs))
            return PlainError("payMode", "not enough money in the wallet");
        return a_pack.m_give(a_call.m_account);
    case PAY_AT_APP_STORE:
        return PayByReceipt(a_call, a_pack);
    default:
        return PlainError("payMode", "0 (wallet) or 1 (app store)");
    }
}

Json PurchaseEvents::PayByReceipt(EventCall& a_call, const Pack& a_pack) const {
    const std::string transactionId = TextAttribute(a_call.m_attributes, "transactionId").value_or("");
    const std::string receipt = TextAttribute(a_call.m_attributes, "receipt").value_or("");
    if (transactionId.empty() || receipt.empty())
        return PlainError("receipt", "an app-store purchase needs its transactionId and receipt");
    const std::string& playerId = a_call.m_account.m_playerId;
    const std::string eventKey = TextAttribute(a_call.m_attributes, "eventKey").value_or("");
    // Looked up before the receipt is checked, so a repeat neither asks the checker again nor
    // gives the pack a second time.
    if (const std::optional<StoreTransaction> applied = m_store.FindStoreTransaction(transactionId)) {
        // A transaction belongs to one player and one event key; the same id under another key is
        // refused even for the same player.
        if (applied->m_playerId != playerId || applied->m_eventKey != eventKey)
            return PlainError("transactionId", "already applied to another purchase");
        // The saved answer shows the Dudid or extra lives as they stood after the first purchase,
        // even if the account has changed since.
        return Json::parse(applied->m_answerText);
    }
    if (!m_receipts || !m_receipts->IsGenuine(transactionId, receipt, a_pack.m_productId)) {
        // The receipt itself stays out of the log: it is the proof of a payment.
        engine::Log::Warning("LocalBackend: refused an app-store purchase of " + a_pack.m_productId +
                             " whose receipt the app store did not issue for it");
        return PlainError("receipt", "not a receipt of " + a_pack.m_productId);
    }
    // The pack is given first because its answer is what gets saved for repeats. Without the save,
    // the same receipt would give the pack again on the next call.
    Json answer = a_pack.m_give(a_call.m_account);
    m_store.SaveStoreTransaction(transactionId, {playerId, eventKey, CompactText(answer)});
    return answer;
}

} // namespace localbackend
