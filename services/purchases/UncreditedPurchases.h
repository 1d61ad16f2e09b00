#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/FieldList.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "services/purchases/PackCredit.h"

namespace store {

// A pack the app store has been paid for and the backend has not credited yet: who bought it, the product,
// the store's transaction and what the backend is to give. The receipt is not kept: the store hands the
// purchase over again, receipt included, after every set-up until the app tells it the purchase is done.
struct UncreditedPurchase {
    std::string m_buyer;
    std::string m_productId;
    std::string m_transactionId;
    PackCredit m_credit;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("buyer", &UncreditedPurchase::m_buyer),
                                       Field("productId", &UncreditedPurchase::m_productId),
                                       Field("transactionId", &UncreditedPurchase::m_transactionId),
                                       Field("credit", &UncreditedPurchase::m_credit));
    }
    bool operator==(const UncreditedPurchase&) const = default;
};

// The paid packs still to be credited, in the preference store under "UncreditedPurchases", so that a
// credit lost with the network or the app is asked for again at the next start.
//
//   UncreditedPurchases book;
//   book.Keep({player.PlayerId(), "livespack2", purchase.TransactionId(), PackCredit::Lives(2)});
//   book.Forget(transactionId);                       // once the backend has given the pack
//
// Every write is durable when it returns. An entry that cannot be read is kept aside under its key with
// "Unreadable" appended, with a warning, rather than dropped: it names payments that are owed. Main thread.
class UncreditedPurchases {
public:
    static constexpr std::string_view KEY{"UncreditedPurchases"};

    [[nodiscard]] std::vector<UncreditedPurchase> Load();
    // Replaces the purchase of the same transaction, if any.
    void Keep(const UncreditedPurchase& a_purchase);
    void Forget(std::string_view a_transactionId);

private:
    struct Stored {
        std::vector<UncreditedPurchase> m_purchases;

        static constexpr auto Fields() {
            return engine::json::FieldList(engine::json::Field("purchases", &Stored::m_purchases));
        }
    };

    void Write(const std::vector<UncreditedPurchase>& a_purchases);

    frame::ComplexLocalStorage<Stored> m_storage;
};

} // namespace store
