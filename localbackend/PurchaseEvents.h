#pragma once
// The embedded backend's purchases: Dudid packs and lives packs for money, power-ups and accessories for Dudid.
//
//   PurchaseEvents purchases(store, catalogue, lives, ledger);
//   purchases.AddTo(events);
//   purchases.UseReceiptChecker(checker);     // app-store purchases are refused until one is given
//
// Events: "Store_BuyDudid" (sub-category and item of a Dudid pack; answers the Dudid the player has now),
// "Store_BuyLives" (lives pack 1 to 3 gives 1, 5 or 10 extra lives; answers the extra lives now),
// "Store_BuyPowerUp" (an amount of a power-up) and "Store_BuyAccessory" (an accessory the player's league
// unlocks and the player does not own yet), both answering the Dudid left. Money packs are paid by
// "payMode": 0 from the wallet's pending money, refused when it holds less than the price; 1 through the app
// store, with the receipt that ReceiptChecker.h describes. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "localbackend/EventTable.h"
#include "localbackend/Money.h"
#include "localbackend/WalletLedger.h"

namespace localbackend {

class BackendStore;
class Catalogue;
class LivesRule;
class ReceiptChecker;

class PurchaseEvents {
public:
    PurchaseEvents(BackendStore& a_store, const Catalogue& a_catalogue, const LivesRule& a_lives,
                   const WalletLedger& a_ledger);
    PurchaseEvents(const PurchaseEvents&) = delete;
    PurchaseEvents& operator=(const PurchaseEvents&) = delete;

    void AddTo(EventTable& a_table) const;
    // Nothing refuses every app-store purchase.
    void UseReceiptChecker(std::shared_ptr<const ReceiptChecker> a_checker) { m_receipts = std::move(a_checker); }

private:
    // A pack bought for money: what it is called at the app store, its price and what the player gets.
    struct Pack {
        std::string m_productId;
        Cents m_priceCents{};
        WalletMovementKind m_kind{};
        // Gives the player the pack and makes the answer.
        std::function<Json(Account&)> m_give;
    };

    [[nodiscard]] Json BuyDudid(EventCall& a_call) const;
    [[nodiscard]] Json BuyLives(EventCall& a_call) const;
    [[nodiscard]] Json BuyPowerUp(EventCall& a_call) const;
    [[nodiscard]] Json BuyAccessory(EventCall& a_call) const;
    // Pays the pack by the call's pay mode and gives it.
    [[nodiscard]] Json PayPack(EventCall& a_call, const Pack& a_pack) const;
    [[nodiscard]] Json PayByReceipt(EventCall& a_call, const Pack& a_pack) const;

    BackendStore& m_store;
    const Catalogue& m_catalogue;
    const LivesRule& m_lives;
    const WalletLedger& m_ledger;
    std::shared_ptr<const ReceiptChecker> m_receipts;
};

} // namespace localbackend
