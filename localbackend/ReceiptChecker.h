#pragma once
// How the embedded backend tells a genuine app-store purchase from a made-up one: the app wires in a checker
// that asks the app store whether it issued this receipt, for this transaction, of this product.
//
//   backend.UseReceiptChecker(std::make_shared<MyStoreReceipts>(appStore));
//
// What the client sends to pay a pack through the app store (pay mode 1, Markets): the custom event
// "Store_BuyDudid" (attributes "subcategoryId", "itemId", "payMode" 1) or "Store_BuyLives" ("subcategoryId",
// "payMode" 1), followed, after "payMode", by two text attributes:
//   "transactionId": the transaction id the app store gave the confirmed purchase;
//   "receipt":       the receipt the app store issued for it.
// The product checked is "luxespackN" for the Dudid pack of sub-category N and "livespackN" for lives pack N.
// Each transaction id is applied once: a repeat from the same player gets the first answer again, also
// after a restart; a receipt that is not genuine, is of another product, or a transaction id another player
// used is refused. Pay mode 0 (Wallet) sends neither attribute. Without a checker every app-store purchase
// is refused.
//
// Called on the main thread, inside the backend's answer; the checker must not call back into the backend.

#include <string_view>

namespace localbackend {

class ReceiptChecker {
public:
    virtual ~ReceiptChecker() = default;

    [[nodiscard]] virtual bool IsGenuine(std::string_view a_transactionId, std::string_view a_receipt,
                                         std::string_view a_productId) const = 0;
};

} // namespace localbackend
